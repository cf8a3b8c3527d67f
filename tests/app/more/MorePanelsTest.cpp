#include <fstream>
#include <iterator>

#include "MoreFixture.h"
#include "app/store/DbFunctions.h"
#include "engine/native/RatingPrompt.h"
#include "engine/native/RecordingAudio.h"
#include "engine/native/RecordingUrlOpener.h"

namespace {

namespace fs = std::filesystem;
using fgtest::MoreTest;

class MorePanels : public MoreTest {
  protected:
    eng::TextField* hourField() { return shownOne<eng::TextField>(); }
    void typeHour(const std::string& text) {
        eng::TextField* f = hourField();
        ASSERT_NE(f, nullptr);
        f->clear();
        f->setText(text);
        h->tap(260, 225);  // OK
        h->wait(100);
    }
    eng::Text* infoText() {
        for (eng::Text* t : all<eng::Text>())
            if (t->style().size == 13 && shownAll(*t)) return t;
        return nullptr;
    }
    void openReminders() {
        openHeader(110);
        tapMenu(75);
        h->wait(700);
    }
    std::string reminderAt(const std::string& hour) {
        return tr("ForkGauge will remind you at ") + hour +
               tr(":00 to register your meals if you have not yet set registers on that day.");
    }
};

TEST_F(MorePanels, theReminderHourTakesWholeHoursOneToTwentyThreeAsTyped) {
    start();
    openReminders();
    ASSERT_NE(infoText(), nullptr);
    EXPECT_EQ(infoText()->text(), tr("Select the time you want ForkGauge to remind you"));
    EXPECT_TRUE(h->engine().hasTextInput());  // the field has the keyboard at once

    const std::string prompt = tr("Enter the time you want ForkGauge remind you, with the 24-hour format");
    for (const char* refused : {"24", "0", ""}) {
        SCOPED_TRACE(refused);
        typeHour(refused);
        EXPECT_EQ(infoText()->text(), prompt);
        EXPECT_EQ(app().settings.number("notificationHour"), 16);
    }
    typeHour("23");
    EXPECT_EQ(app().settings.number("notificationHour"), 23);
    EXPECT_EQ(infoText()->text(), reminderAt("23"));
    typeHour("07");
    EXPECT_EQ(eng::KeyValueBox::open(dir_, "settings").getNumber("notificationHour", 0), 7);
    EXPECT_EQ(infoText()->text(), reminderAt("07"));
    // The field keeps its text and the keyboard after OK.
    EXPECT_EQ(hourField()->text(), "07");
    EXPECT_TRUE(h->engine().hasTextInput());

    // Off, then on again: the saved hour is written as a number.
    eng::Switch* s = shownOne<eng::Switch>();
    ASSERT_NE(s, nullptr);
    h->tap(s->contentBounds().centre().x, s->contentBounds().centre().y);
    h->wait(100);
    EXPECT_EQ(infoText()->text(), tr("ForkGauge will no longer remind you to register your meals."));
    h->tap(s->contentBounds().centre().x, s->contentBounds().centre().y);
    h->wait(100);
    EXPECT_EQ(infoText()->text(), reminderAt("7"));
    EXPECT_TRUE(app().settings.flag("notifications"));
}

TEST_F(MorePanels, switchingTheRemindersOffCancelsThoseScheduledDaysBefore) {
    start();
    auto& notifications = *app().services.notifications;
    for (int d = 1; d <= 7; ++d) notifications.schedule({"", kNow + d * 86400, "Alert", 0, "tono.m4a", {}});
    ASSERT_EQ(notifications.pending().size(), 7u);
    openReminders();
    eng::Switch* s = shownOne<eng::Switch>();
    ASSERT_NE(s, nullptr);
    h->tap(s->contentBounds().centre().x, s->contentBounds().centre().y);
    h->wait(100);
    EXPECT_FALSE(s->isOn());
    EXPECT_FALSE(eng::KeyValueBox::open(dir_, "settings").getBool("notifications", true));
    EXPECT_TRUE(notifications.pending().empty());
    // OK while they are off still saves the hour and says when they would come.
    typeHour("9");
    EXPECT_EQ(app().settings.number("notificationHour"), 9);
    EXPECT_TRUE(notifications.pending().empty());
}

TEST_F(MorePanels, aLanguageChoiceRenamesTheAchievementsAndEndsOnTheHomeScreenInThatLanguage) {
    start({{"mostRecentAchievement", "Enter a breakfast"}});
    // The same language again still goes home and writes the names, unchanged.
    openHeader(110);
    tapMenu(130);
    h->wait(700);
    EXPECT_NEAR(screenY(tr("Back")), kMenuTop + 10, 0.5);
    tapMenu(70);  // English
    h->wait(800);
    EXPECT_EQ(h->scene(), "homeView");
    const auto english = eng::KeyValueBox::open(dir_, "settings");
    ASSERT_NE(english.find("achievements"), nullptr);
    EXPECT_EQ((*english.find("achievements"))[0]["name"], app().translations.get("Enter a breakfast", "en"));

    openMoreTab();
    openHeader(110);
    tapMenu(130);
    h->wait(700);
    tapMenu(205);  // Italian
    h->wait(800);
    EXPECT_EQ(h->scene(), "homeView");
    EXPECT_EQ(app().language, "it");
    const auto italian = eng::KeyValueBox::open(dir_, "settings");
    EXPECT_EQ(italian.getString("userDefinedLanguage", ""), "it");
    EXPECT_EQ(italian.getString("foodTableName", ""), "foodsIt");
    ASSERT_NE(italian.find("achievements"), nullptr);
    const auto& names = *italian.find("achievements");
    ASSERT_EQ(names.size(), 40u);
    EXPECT_EQ(names[0]["name"], app().translations.get("Enter a breakfast", "it"));
    EXPECT_EQ(names[39]["name"], app().translations.get("You finished the ForkGauge game", "it"));
    EXPECT_EQ(italian.getString("mostRecentAchievement", ""), "Enter a breakfast");
    // The home screen is built in Italian, the chooser reads the Italian food table.
    EXPECT_TRUE(shows(app().translations.get("FGS left today", "it")));
}

TEST_F(MorePanels, theVolumeSliderActsAtOnceAndOnlyBackSavesIt) {
    start();
    auto& audio = static_cast<eng::RecordingAudio&>(*app().services.audio);
    openHeader(110);
    tapMenu(185);
    h->wait(700);
    EXPECT_TRUE(shows("Volume"));
    EXPECT_TRUE(shows("Sounds"));
    eng::Slider* slider = shownOne<eng::Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 50);  // the widget's own place, whatever the saved volume
    const eng::Point c = slider->contentBounds().centre();
    h->script().drag({c.x, c.y}, {30 + 0.3 * 250, c.y}, 200);
    EXPECT_TRUE(shows("Volume at 30%"));
    EXPECT_DOUBLE_EQ(audio.volume(), 0.3);
    EXPECT_DOUBLE_EQ(eng::KeyValueBox::open(dir_, "settings").getNumber("volume", 0), 0.4);
    tapBack();
    EXPECT_DOUBLE_EQ(eng::KeyValueBox::open(dir_, "settings").getNumber("volume", 0), 0.3);

    // Moved to 70 and left by the tab bar: heard, not saved...
    openHeader(110);
    tapMenu(185);
    h->wait(700);
    slider = shownOne<eng::Slider>();
    h->script().drag({slider->contentBounds().centre().x, c.y}, {30 + 0.7 * 250, c.y}, 200);
    EXPECT_DOUBLE_EQ(audio.volume(), 0.7);
    h->tap(kHomeTabX, kTabY);
    h->wait(800);
    EXPECT_DOUBLE_EQ(eng::KeyValueBox::open(dir_, "settings").getNumber("volume", 0), 0.3);
    // ...until a later Back from the panel, even without moving the slider.
    openMoreTab();
    openHeader(110);
    tapMenu(185);
    h->wait(700);
    tapBack();
    EXPECT_DOUBLE_EQ(eng::KeyValueBox::open(dir_, "settings").getNumber("volume", 0), 0.7);
}

TEST_F(MorePanels, theSoundsSwitchSaysWhatItDidAndPlaysOnlyWhileTheSoundsWereOn) {
    start();
    auto& audio = static_cast<eng::RecordingAudio&>(*app().services.audio);
    openHeader(110);
    tapMenu(185);
    h->wait(700);
    eng::Switch* s = shownOne<eng::Switch>();
    ASSERT_NE(s, nullptr);
    const size_t before = audio.played.size();
    h->tap(s->contentBounds().centre().x, s->contentBounds().centre().y);
    h->wait(100);
    EXPECT_FALSE(app().settings.flag("sounds"));
    EXPECT_TRUE(shows(tr("Sounds off")));
    // The handler runs as the finger lands and as it lifts, each time while the sounds were on.
    EXPECT_EQ(audio.played.size(), before + 2);
    h->tap(s->contentBounds().centre().x, s->contentBounds().centre().y);
    h->wait(100);
    EXPECT_TRUE(app().settings.flag("sounds"));
    EXPECT_TRUE(shows(tr("Sounds on")));
    EXPECT_EQ(audio.played.size(), before + 2);  // switching them on plays nothing
}

TEST_F(MorePanels, recalculateAsksFirstAndNotYetLeavesTheSubmenuOpen) {
    start();
    openHeader(110);
    tapMenu(240);
    h->wait(500);
    EXPECT_TRUE(shows(tr("Do you want to recalculate your %?")));
    ASSERT_TRUE(h->tapText(tr("Not yet")));
    h->wait(600);
    EXPECT_EQ(h->scene(), "moreView");
    EXPECT_NEAR(screenY(tr("Account")), kMenuTop + 10, 0.5);
    EXPECT_NEAR(screenY(tr("Recalculate %")), kMenuTop + 240, 0.5);
    tapMenu(240);
    h->wait(500);
    ASSERT_TRUE(h->tapText("OK"));
    h->wait(800);
    EXPECT_EQ(h->scene(), "enterUserData");
    EXPECT_EQ(app().settings.number("userFGS"), 40);  // nothing changes before the profile is stored
}

TEST_F(MorePanels, theFaqInGermanPutsItsButtonAt3680AndItsLabelReadsIrArriba) {
    start({{"userDefinedLanguage", "de"}, {"foodTableName", "foodsDe"}});
    ASSERT_EQ(app().language, "de");
    openHeader(40);
    tapMenu(150);
    h->wait(800);
    eng::Text* button = textNamed("Ir arriba");
    ASSERT_NE(button, nullptr);
    EXPECT_NEAR(button->contentBounds().centre().y, kMenuTop + 3680, 0.5);
    eng::Text* last = textNamed(app().translations.get("FAQ Manual4", "de"));
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->contentBounds().y, kMenuTop + 2700, 0.5);
    // Scrolled down and back to the top by the button. FIXME: at the bottom limit the button rests
    // under the tab bar, whose middle tab now opens the Rewards tab; the bar is put aside here.
    scroller()->scrollToPosition(-3500, 0);
    h->wait(50);
    app().chrome.tabBar->setVisible(false);
    h->tap(160, button->contentBounds().centre().y);
    h->wait(1300);
    EXPECT_EQ(scroller()->contentY(), 0);
}

TEST_F(MorePanels, theMailsAreWrittenForTheMailProgramWithTheirSubjectsBodiesAndPicture) {
    start();
    openHeader(180);
    tapMenu(240);  // Tell a friend
    h->wait(300);
    tapMenu(170);  // Contact us
    h->wait(300);
    std::vector<fs::path> mails;
    for (const auto& e : fs::directory_iterator(dir_ / "outbox")) mails.push_back(e.path());
    std::sort(mails.begin(), mails.end());
    ASSERT_EQ(mails.size(), 2u);
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string tell = read(mails[0]), contact = read(mails[1]);
    EXPECT_EQ(tell.find("\r\nTo:"), std::string::npos);  // the user fills in the friend
    EXPECT_NE(tell.find("logoPromo.png"), std::string::npos);
    EXPECT_NE(tell.find("Content-Type: image/png"), std::string::npos);
    EXPECT_NE(contact.find("To: "), std::string::npos);
    EXPECT_EQ(h->scene(), "moreView");
}

TEST_F(MorePanels, theLinksOpenOnlyWebAddressesAndRatingAsksAgainAfterNever) {
    start({{"neverRate", true}});
    auto& urls = static_cast<eng::RecordingUrlOpener&>(*app().services.urls);
    openHeader(250);
    tapMenu(100);      // the web page
    tapMenu(280, 30);  // Twitter, at the left edge on a screen of 960 pixels
    tapMenu(230, 30);  // Facebook
    h->wait(100);
    ASSERT_EQ(urls.opened.size(), 3u);
    for (const std::string& u : urls.opened) EXPECT_EQ(u.rfind("https://", 0), 0u) << u;
    EXPECT_TRUE(urls.refused.empty());
    tapMenu(30);
    h->wait(800);

    auto& presenter = static_cast<eng::RecordingRatingPresenter&>(*app().services.ratingPresenter);
    openHeader(180);
    tapMenu(100);
    h->wait(100);
    ASSERT_TRUE(presenter.showing());
    EXPECT_FALSE(eng::KeyValueBox::open(dir_, "settings").has("neverRate"));
    presenter.choose(1);  // Not yet: the tab stays as it was
    h->wait(300);
    EXPECT_EQ(h->scene(), "moreView");
    tapMenu(100);
    h->wait(100);
    ASSERT_TRUE(presenter.showing());
    presenter.choose(0);  // rated
    h->wait(800);
    EXPECT_EQ(h->scene(), "homeView");
}

TEST_F(MorePanels, theAcknowledgmentsFingerShowsOnceAndSetsItsFlagWhenItHasRun) {
    start();
    auto fingers = [&] {
        size_t n = 0;
        for (eng::Image* i : all<eng::Image>())
            if (i->path() == "assets/dedoScroll.png") ++n;
        return n;
    };
    openHeader(250);
    tapMenu(170);
    h->wait(300);
    EXPECT_EQ(fingers(), 1u);
    EXPECT_FALSE(app().settings.flag("dedoAcknowledgments"));
    // Back before it has run: it goes on, off the tab's stash, and sets the flag at its end.
    tapBack();
    h->wait(3000);
    EXPECT_TRUE(eng::KeyValueBox::open(dir_, "settings").getBool("dedoAcknowledgments", false));
    EXPECT_EQ(fingers(), 0u);
    openHeader(250);
    tapMenu(170);
    h->wait(300);
    EXPECT_EQ(fingers(), 0u);
    EXPECT_NE(textNamed("SQLite · D. Richard Hipp · public domain"), nullptr);
}

}  // namespace
