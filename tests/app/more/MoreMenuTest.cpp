#include "MoreFixture.h"

namespace {

using fgtest::MoreTest;

class MoreMenu : public MoreTest {};

TEST_F(MoreMenu, aHeaderOpensItsSubmenuInPlaceAndTapsOnMovingHeadersDoNothing) {
    start();
    expectMainMenu();
    EXPECT_FALSE(shows(tr("Manual")));

    tapMenu(40);  // General slides from 40 to 10 in 200 ms
    h->wait(100);
    const double halfway = screenY(tr("General"));
    EXPECT_GT(halfway, kMenuTop + 10);
    EXPECT_LT(halfway, kMenuTop + 40);
    h->tap(160, halfway);  // a tap on the moving header does nothing
    h->wait(700);
    EXPECT_NEAR(screenY(tr("General")), kMenuTop + 10, 0.5);
    EXPECT_NEAR(screenY(tr("Manual")), kMenuTop + 80, 0.5);
    EXPECT_NEAR(screenY(tr("Check %")), kMenuTop + 220, 0.5);
    EXPECT_FALSE(shows(tr("Account")));  // the others are hidden while General is open

    tapMenu(10);  // closes: every header slides home in the default time
    h->wait(150);
    const double accountOnItsWay = screenY(tr("Account"));
    ASSERT_GT(accountOnItsWay, 0);
    h->tap(160, accountOnItsWay);  // General is not at 40 yet: opens nothing
    h->wait(800);
    expectMainMenu();
    EXPECT_FALSE(shows(tr("Reminders")));
    EXPECT_FALSE(shows(tr("Manual")));
}

TEST_F(MoreMenu, itemsActUnderTheirGates) {
    start();
    // An Account item acts during its pop-in: it already rests at its home place.
    tapMenu(110);
    h->wait(50);
    tapMenu(75);
    h->wait(700);
    EXPECT_TRUE(shows(tr("Select the time you want ForkGauge to remind you")));
    tapBack();
    expectMainMenu();

    // The Reset progress item parked at 100 by its panel does nothing there.
    openHeader(110);
    tapMenu(295);
    h->wait(700);
    EXPECT_NEAR(screenY(tr("Reset progress")), kMenuTop + 100, 0.5);
    auto* resetSwitch = shownOne<eng::Switch>();
    ASSERT_NE(resetSwitch, nullptr);
    tapMenu(100);
    h->wait(500);
    EXPECT_FALSE(shows(tr("Are you sure?")));
    EXPECT_NEAR(screenY(tr("Reset progress")), kMenuTop + 100, 0.5);
    tapBack();
    expectMainMenu();

    // Check % opens the chooser in check-only mode.
    openHeader(40);
    tapMenu(220);
    h->wait(700);
    EXPECT_EQ(h->scene(), "v1Elements");
    EXPECT_EQ(app().sceneState.consultando, true);
    EXPECT_EQ(app().sceneState.lastMealTime, "Checking food FGS");
}

TEST_F(MoreMenu, backFromEveryPanelReturnsToTheMainMenuLockedAndAtTheTop) {
    start();
    struct Case {
        const char* name;
        double header, item, back;
    };
    const Case cases[] = {
        {"Manual", 40, 80, 30},
        {"FAQ", 40, 150, 30},
        {"Reminders", 110, 75, 30},
        {"Language", 110, 130, 10},
        {"Sounds", 110, 185, 30},
        {"Reset progress", 110, 295, 30},
        {"Acknowledgments", 250, 170, 30},
        {"Disclaimer", 250, 240, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openHeader(c.header);
        tapMenu(c.item);
        h->wait(800);
        EXPECT_TRUE(shows(tr("Back")));
        if (auto* s = scroller(); s && !s->isLocked()) {
            // The long panels scroll; Back is taken from a little way down.
            s->scrollToPosition(-20, 0);
            h->wait(50);
            tapBack(c.back - 20);
        } else {
            tapBack(c.back);
        }
        expectMainMenu();
        EXPECT_FALSE(shows("English"));
        EXPECT_FALSE(shows(tr("Volume")));
        for (eng::Switch* w : all<eng::Switch>()) EXPECT_FALSE(shownAll(*w));
        // The Account items are home again, hidden: the next opening shows them in place.
        openHeader(110);
        EXPECT_NEAR(screenY(tr("Reminders")), kMenuTop + 75, 0.5);
        EXPECT_NEAR(screenY(tr("Reset progress")), kMenuTop + 295, 0.5);
        tapMenu(10);
        h->wait(800);
    }
}

TEST_F(MoreMenu, leavingWithAPanelOpenAndComingBackShowsTheMainMenu) {
    start();
    openHeader(110);
    tapMenu(185);  // Sounds
    h->wait(700);
    EXPECT_TRUE(shows(tr("Volume")));
    h->tap(kHomeTabX, kTabY);
    h->wait(800);
    EXPECT_EQ(h->scene(), "homeView");
    EXPECT_FALSE(shows(tr("Volume")));
    openMoreTab();
    h->wait(300);
    expectMainMenu();
    EXPECT_FALSE(shows(tr("Volume")));
    EXPECT_FALSE(shows(tr("Sounds")));
}

TEST_F(MoreMenu, quickTapsAndKeysDuringEveryMoveLeaveAUsableMenu) {
    start();
    // Taps every 30 ms over the whole menu, through openings, panels and closings.
    for (int round = 0; round < 40; ++round) {
        for (double y : {40.0, 10.0, 110.0, 75.0, 130.0, 185.0, 30.0, 250.0, 170.0, 240.0}) {
            tapMenu(y);
            h->wait(30);
        }
        if (round % 7 == 3) h->run("key back\n");
        if (h->scene() != "moreView") openMoreTab();
    }
    h->wait(2000);
    if (h->scene() != "moreView") openMoreTab();
    // Everything has come to rest in one of the menu's states, never between two.
    const bool panel = shows(tr("Back"));
    const bool mainMenu = screenY(tr("General")) == kMenuTop + 40;
    const bool submenu = screenY(tr("General")) == kMenuTop + 10 || screenY(tr("Account")) == kMenuTop + 10 ||
                         screenY(tr("Support")) == kMenuTop + 30 || screenY(tr("About")) == kMenuTop + 30;
    EXPECT_TRUE(panel || mainMenu || submenu);
    h->tap(kHomeTabX, kTabY);
    h->wait(800);
    openMoreTab();
    h->wait(300);
    expectMainMenu();
}

}  // namespace
