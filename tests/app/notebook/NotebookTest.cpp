#include "NotebookFixture.h"

#include <cmath>
#include <random>

#include "app/notebook/CurlGeometry.h"
#include "app/notebook/FlipbookRules.h"
#include "app/ui/Chrome.h"

namespace {

using fgtest::NotebookTest;

constexpr double kRowY = 300;

std::string joined(const std::vector<fg::TipRecord>& tips, int first, int last,
                   std::string fg::TipRecord::*column) {
    std::string s;
    for (int k = first; k <= last; ++k)
        s += (k == first ? "" : "\n\n") + tips[static_cast<size_t>(k) - 1].*column;
    return s;
}

class NotebookScene : public NotebookTest {
  protected:
    void drag(double from, double to, double y = kRowY) {
        finger().drag({from, y}, {to, y}, 160);
        h_->wait(50);
    }
    // Turns `count` pages with leftward drags.
    void turn(int count) {
        for (int i = 0; i < count; ++i) drag(280, 150);
    }
    int topPage() { return book() ? book()->currentPage() : 0; }
    double backButtonY() { return app().sceneState.backButton->y(); }
};

// Page 1 holds tips 1 to 4 and page 2 tips 5 to 8 of the chosen table, page 1 on top.
TEST_F(NotebookScene, EachBookOpensOnPage1WithTheFirstEightTipsOfItsTable) {
    start();
    for (const char* kind : {"food", "exercise"}) {
        SCOPED_TRACE(kind);
        const auto list = tips(std::string(kind) == "food" ? "foodTips" : "exerciseTips");
        ASSERT_GE(list.size(), 200u);
        open(kind);
        auto pages = pagesShown();
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pageText(*pages[0]), joined(list, 1, 4, &fg::TipRecord::english));
        EXPECT_EQ(pageText(*pages[1]), joined(list, 5, 8, &fg::TipRecord::english));
        EXPECT_EQ(pageNumber(*pages[0]), "1");
        EXPECT_EQ(pageNumber(*pages[1]), "2");
        // Page 1 lies on top of page 2.
        eng::Group& group = *module()->flipbook.displayGroup.get();
        EXPECT_GT(group.indexOf(*pages[0]), group.indexOf(*pages[1]));
        EXPECT_EQ(topPage(), 1);
        EXPECT_TRUE(h_->showsText(list[0].english));
        EXPECT_EQ(app().chrome.titleText->text(), "Notebook");
        EXPECT_FALSE(app().chrome.tabBar->isVisible());
        EXPECT_DOUBLE_EQ(backButtonY(), fg::kTitleBarCentreY - 15);
        app().gotoScene("homeView");
        h_->wait(600);
    }
}

TEST_F(NotebookScene, TipsAreInTheUsersLanguageAndInEnglishForAnUnknownCode) {
    struct Case {
        const char* language;
        std::string fg::TipRecord::*column;
    };
    for (const Case& c : {Case{"it", &fg::TipRecord::italian}, Case{"pt", &fg::TipRecord::portuguese},
                          Case{"xx", &fg::TipRecord::english}}) {
        SCOPED_TRACE(c.language);
        start(c.language);
        const auto list = tips("exerciseTips");
        open("exercise");
        turn(1);  // the page the book makes itself follows the same column
        auto pages = pagesShown();
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pageText(*pages[0]), joined(list, 5, 8, c.column));
        EXPECT_EQ(pageText(*pages[1]), joined(list, 9, 12, c.column));
        h_.reset();
        std::filesystem::remove_all(dir_);
    }
}

// The drags of the edge cases, each on a fresh visit at page 1.
TEST_F(NotebookScene, ADragSoundsAndTurnsByHowFarItWent) {
    struct Case {
        double from, to;
        bool sound, turn;
    };
    const Case cases[] = {
        {250, 215, false, false}, {250, 212, true, false}, {250, 205, true, true},
        {210, 260, false, true},  {280, 100, true, true},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        open("food");
        const int sounds = pageSounds();
        drag(c.from, c.to);
        EXPECT_EQ(pageSounds() - sounds, c.sound ? 1 : 0);
        EXPECT_EQ(topPage(), c.turn ? 2 : 1);
        EXPECT_EQ(pagesShown().size(), 2u);
        EXPECT_FALSE(book()->isFocus());
        app().gotoScene("homeView");
        h_->wait(600);
    }
}

// A drag from x 200 or less is not the book's: no curl, no turn. Its end still lands on the book,
// which sounds the page as it does for any leftward end of more than 35 points.
TEST_F(NotebookScene, ADragFrom200IsDeclined) {
    start();
    open("food");
    finger().press({200, kRowY});
    finger().moveTo({120, kRowY}, 160);
    EXPECT_FALSE(book()->isFocus());
    EXPECT_FALSE(book()->backPage()->isVisible());
    EXPECT_EQ(h_->engine().touches().focus(), eng::Handle<eng::Node>());
    const int sounds = pageSounds();
    finger().release();
    EXPECT_EQ(topPage(), 1);
    EXPECT_EQ(pageSounds() - sounds, 1);
}

TEST_F(NotebookScene, ADragTheSystemCancelsAfter40PointsTurnsWithoutTheSound) {
    start();
    open("food");
    finger().press({280, kRowY});
    finger().moveTo({230, kRowY}, 160);
    finger().release(eng::TouchPhase::cancelled);
    EXPECT_EQ(topPage(), 2);
    EXPECT_EQ(pageSounds(), 0);
    EXPECT_FALSE(book()->isFocus());
    EXPECT_EQ(h_->engine().touches().focus(), eng::Handle<eng::Node>());
}

TEST_F(NotebookScene, TheSoundFollowsTheSetting) {
    start();
    app().settingsBox.set("sounds", false);
    open("food");
    drag(280, 100);
    EXPECT_EQ(topPage(), 2);
    EXPECT_EQ(pageSounds(), 0);
}

// During a drag the curl follows a point 15 left of the finger, placed as the geometry says, and
// the page on top is cut along the fold; when it ends everything is hidden again.
TEST_F(NotebookScene, TheCurlFollowsTheFingerAndHidesWhenTheDragEnds) {
    start();
    open("food");
    finger().press({280, 330});
    finger().moveTo({175, 250}, 320);
    const fg::CurlLayout want = fg::curlLayout(175 - 15, 250, 330);
    fg::Flipbook& b = *book();
    ASSERT_TRUE(b.isFocus());
    for (eng::Image* img : {b.backPage(), b.backShadow(), b.basicShadow(), b.curlShadow()})
        EXPECT_TRUE(img->isVisible());
    EXPECT_DOUBLE_EQ(b.backPage()->x(), want.fold);
    EXPECT_DOUBLE_EQ(b.backPage()->y(), 240);
    EXPECT_DOUBLE_EQ(b.backPage()->anchorX(), want.backPage.anchorX);
    EXPECT_DOUBLE_EQ(b.backPage()->rotation(), want.angle / 3);
    EXPECT_DOUBLE_EQ(b.backPage()->maskRotation(), -want.angle / 6);
    EXPECT_DOUBLE_EQ(b.backPage()->maskX(), 160 - want.fold);
    EXPECT_DOUBLE_EQ(b.backShadow()->x(), want.backShadow.x);
    EXPECT_DOUBLE_EQ(b.backShadow()->maskX(), want.backShadow.maskX);
    EXPECT_DOUBLE_EQ(b.curlShadow()->rotation(), want.angle / 6);
    EXPECT_DOUBLE_EQ(b.curlShadow()->xScale(), 1.01 - 160.0 / 320);
    EXPECT_DOUBLE_EQ(b.basicShadow()->xScale(), 1.01 - 160.0 / 960);
    EXPECT_DOUBLE_EQ(b.basicShadow()->yScale(), 115);
    eng::Group* top = pagesShown()[0];
    EXPECT_DOUBLE_EQ(top->maskRotation(), want.angle / 6);
    EXPECT_DOUBLE_EQ(top->maskX(), want.fold - 160);
    // The book has the touch: moving over the back button does not reach it.
    EXPECT_EQ(h_->engine().touches().focus(), eng::Handle<eng::Node>(module()->flipbook.displayGroup));

    // Back to the right where it began: no turn, the curl hidden, the page whole.
    finger().moveTo({282, 330}, 160);
    finger().release();
    EXPECT_EQ(topPage(), 1);
    for (eng::Image* img : {b.backPage(), b.backShadow(), b.basicShadow(), b.curlShadow()})
        EXPECT_FALSE(img->isVisible());
    EXPECT_DOUBLE_EQ(b.curlShadow()->xScale(), 0.01);
    EXPECT_DOUBLE_EQ(top->maskX(), 160);
    EXPECT_EQ(h_->engine().touches().focus(), eng::Handle<eng::Node>());
}

// The book stays one page ahead: turning page 1 makes page 3 with tips 9 to 12.
TEST_F(NotebookScene, TurningPage1MakesPage3WithTips9To12) {
    start();
    const auto list = tips("foodTips");
    open("food");
    turn(1);
    auto pages = pagesShown();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pageNumber(*pages[0]), "2");
    EXPECT_EQ(pageNumber(*pages[1]), "3");
    EXPECT_EQ(pageText(*pages[1]), joined(list, 9, 12, &fg::TipRecord::english));
    EXPECT_EQ(module()->flipbook.pages.size(), 3u);
    EXPECT_EQ(module()->flipbook.pages[0].get(), nullptr);  // turned: off the screen, still counted
    EXPECT_EQ(module()->flipbook.currentPage, 1);           // the book has its own page now
    EXPECT_TRUE(h_->showsText(list[4].english));
}

// To the end: page 50 holds tips 197 to 200, page 51 closes the book and cannot be turned.
TEST_F(NotebookScene, ThePageAfterTheLastOpenOneClosesTheBookAndDoesNotTurn) {
    start();
    const auto list = tips("foodTips");
    open("food");
    turn(48);
    ASSERT_EQ(topPage(), 49);
    auto pages = pagesShown();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pageText(*pages[1]), joined(list, 197, 200, &fg::TipRecord::english));
    turn(1);  // page 49 turned: page 51 is made
    pages = pagesShown();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pageNumber(*pages[1]), "51");
    EXPECT_EQ(pageText(*pages[1]), app().tr("Final page"));
    turn(1);  // page 50 turned: nothing more
    pages = pagesShown();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pageNumber(*pages[0]), "51");
    EXPECT_EQ(module()->flipbook.pages.size(), 51u);
    EXPECT_TRUE(h_->showsText(app().tr("Final page")));

    const int sounds = pageSounds();
    finger().press({280, kRowY});
    EXPECT_FALSE(book()->isFocus());
    finger().moveTo({100, kRowY}, 160);
    finger().release();
    EXPECT_EQ(topPage(), 51);
    EXPECT_EQ(pageSounds(), sounds);
    EXPECT_EQ(pagesShown().size(), 1u);
}

// A table shorter than four tips a page for every open page: no read past its end, the page that
// runs past it holds what there is, and the closing page still follows the last open page.
TEST_F(NotebookScene, AShortTipTableGivesShortPagesAndStillACloseingPage) {
    start();
    ASSERT_TRUE(app().db->sql.exec("DELETE FROM foodTips WHERE rowid > 10"));
    app().settingsBox.set("nPagesUnlocked", 4);
    const auto list = tips("foodTips");
    ASSERT_EQ(list.size(), 10u);
    open("food");
    turn(1);
    EXPECT_EQ(pageText(*pagesShown()[1]), joined(list, 9, 10, &fg::TipRecord::english));
    turn(1);
    EXPECT_EQ(pageText(*pagesShown()[1]), "");
    EXPECT_EQ(pageNumber(*pagesShown()[1]), "4");
    turn(1);
    EXPECT_EQ(pageText(*pagesShown()[1]), app().tr("Final page"));
    EXPECT_EQ(pageNumber(*pagesShown()[1]), "5");
}

// Leaving before the book is made: it is never made, and the back button goes back.
TEST_F(NotebookScene, LeavingWithin500msMakesNoBook) {
    start();
    app().gotoScene(fg::kNotebook, eng::SceneEffect::none, 0, {"food"});
    h_->wait(200);
    ASSERT_EQ(h_->scene(), "notebook");
    fg::NotebookModule* m = module();
    EXPECT_EQ(m->myFirstFlipbook, nullptr);
    const eng::Handle<eng::Group> group = m->flipbook.displayGroup;
    h_->run("key back\n");
    h_->wait(1000);
    EXPECT_EQ(h_->scene(), "homeView");
    EXPECT_DOUBLE_EQ(backButtonY(), fg::kTitleBarCentreY);
    EXPECT_TRUE(!group || group->numChildren() == 0);
}

// Leaving in the middle of a drag lets go of the touch and leaves nothing of the book above the
// next scene; the next visit starts again at page 1.
TEST_F(NotebookScene, LeavingMidDragLeavesNothingAndTheNextVisitStartsAtPage1) {
    start();
    open("food");
    turn(3);
    ASSERT_EQ(topPage(), 4);
    const eng::Handle<eng::Group> group = module()->flipbook.displayGroup;
    finger().press({280, kRowY});
    finger().moveTo({150, 260}, 240);
    ASSERT_TRUE(book()->isFocus());
    h_->run("key back\n");
    EXPECT_EQ(h_->engine().touches().focus(), eng::Handle<eng::Node>());
    finger().moveTo({120, 250}, 160);  // the finger goes on, over the next scene
    finger().release();
    h_->wait(1000);
    EXPECT_EQ(h_->scene(), "homeView");
    EXPECT_TRUE(!group || group->numChildren() == 0);
    EXPECT_DOUBLE_EQ(backButtonY(), fg::kTitleBarCentreY);
    h_->shot(fgtest::notebookShot("home after leaving mid drag"));

    open("food");
    auto pages = pagesShown();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pageNumber(*pages[0]), "1");
    EXPECT_EQ(topPage(), 1);
    EXPECT_EQ(module()->flipbook.displayGroup->numChildren(), 6u);  // two pages and four curl images
    turn(1);
    EXPECT_EQ(topPage(), 2);
}

// The finger hint glides on every visit, then fades and is removed.
TEST_F(NotebookScene, TheFingerHintRunsOnEveryVisit) {
    start();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        open("food", 1000);
        eng::Group& view = h_->engine().scenes().currentScene()->view();
        eng::Image* finger = nullptr;
        for (size_t i = 0; i < view.numChildren(); ++i)
            if (auto* img = dynamic_cast<eng::Image*>(&view.child(i));
                img && img->path() == "assets/dedoPage.png")
                finger = img;
        ASSERT_NE(finger, nullptr);
        EXPECT_LT(finger->x(), 290);
        EXPECT_GT(finger->x(), 100);
        h_->wait(1000 + eng::kDefaultTransitionMs + 100);
        bool gone = true;
        for (size_t i = 0; i < view.numChildren(); ++i)
            if (auto* img = dynamic_cast<eng::Image*>(&view.child(i));
                img && img->path() == "assets/dedoPage.png")
                gone = false;
        EXPECT_TRUE(gone);
        app().gotoScene("homeView");
        h_->wait(600);
    }
}

// Quick taps, drags and back keys while the notebook comes and goes, from fresh seeds.
TEST_F(NotebookScene, QuickInputDuringEveryChangeBreaksNothing) {
    start();
    std::mt19937 rng(std::random_device{}());
    std::printf("seed-free run of quick input; first draw %u\n", rng());
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    for (int round = 0; round < 12; ++round) {
        app().gotoScene(fg::kNotebook, eng::SceneEffect::slideLeft, 400, {round % 2 ? "food" : "exercise"});
        for (int i = 0; i < 8; ++i) {
            const int wait = static_cast<int>(uniform(0, 200));
            if (i % 3 == 0) {
                finger().drag({uniform(150, 292), uniform(30, 460)}, {uniform(0, 320), uniform(0, 480)}, 48);
            } else {
                finger().tap({uniform(0, 320), uniform(0, 480)});
            }
            h_->wait(wait);
        }
        if (round % 3 == 0) {
            finger().press({280, 300});
            finger().moveTo({150, 280}, 64);
        }
        h_->run("key back\n");
        if (finger().isPressed()) finger().release();
        h_->wait(static_cast<int>(uniform(0, 700)));
    }
    h_->wait(1500);
    EXPECT_EQ(h_->scene(), "homeView");
    EXPECT_DOUBLE_EQ(backButtonY(), fg::kTitleBarCentreY);
    EXPECT_EQ(h_->engine().touches().focus(), eng::Handle<eng::Node>());
}

// Shots of a slow drag, for a person to look at: the fold, the back of the page and the shadows.
TEST_F(NotebookScene, ShotsOfASlowDrag) {
    struct Screen {
        const char* language;
        int width, height;
    };
    for (const Screen& screen : {Screen{"en", 640, 960}, Screen{"de", 640, 960}, Screen{"fr", 1080, 1920}}) {
        start(screen.language, screen.width, screen.height);
        open("food", 2600);
        const std::string l = std::string(screen.language) + " " + std::to_string(screen.width);
        h_->shot(fgtest::notebookShot(l + " 1 rest"));
        finger().press({285, 330});
        finger().moveTo({215, 290}, 600);
        h_->shot(fgtest::notebookShot(l + " 2 drag begins"));
        finger().moveTo({130, 240}, 600);
        h_->shot(fgtest::notebookShot(l + " 3 drag half way up"));
        finger().moveTo({60, 380}, 600);
        h_->shot(fgtest::notebookShot(l + " 4 drag far down"));
        finger().release();
        h_->shot(fgtest::notebookShot(l + " 5 turned"));
        EXPECT_EQ(topPage(), 2);
        h_.reset();
        std::filesystem::remove_all(dir_);
    }
}

}  // namespace
