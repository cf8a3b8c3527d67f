/*
 * Checks when the rating prompt shows, what each answer leads to, and which store address it
 * builds. The test plays the user: ask() passes the dialog to a recording presenter, choose()
 * answers it, and the outcome arrives as a phase name in the fixture's list and possibly an
 * address in the recording opener. The last test covers the recording alerts, which queue their
 * open dialogs.
 */
#include <gtest/gtest.h>

#include "engine/native/Alerts.h"
#include "engine/native/RatingPrompt.h"
#include "engine/native/RecordingUrlOpener.h"

namespace eng {
namespace {

class RatingPromptTest : public ::testing::Test {
  protected:
    // With the default count of 1 the first ask already shows the prompt. The callback writes into
    // the fixture, so phases collects the answers of every prompt a test builds.
    RatingPrompt::Config config(int launchCount = 1) {
        return {"com.forkgauge.app",
                AppStore::googlePlay,
                launchCount,
                "Rate app?",
                "Would you like to rate the app?",
                {"Yes", "Not yet", "Never"},
                [this](const std::string& phase) { phases.push_back(phase); }};
    }
    RecordingRatingPresenter presenter;
    RecordingUrlOpener urls;
    std::vector<std::string> phases;
};

TEST_F(RatingPromptTest, eachAnswerNamesItsPhaseAndOnlyYesOpensTheStore) {
    // The number is the position in the button list; no value means the dialog was closed without
    // a choice.
    const std::vector<std::pair<std::optional<size_t>, std::string>> cases = {
        {0, "rated"}, {1, "later"}, {2, "neverRate"}, {std::nullopt, "dismissed"}};
    for (const auto& [button, phase] : cases) {
        // The recordings belong to the fixture and outlive the prompt of one round, so they are
        // emptied before the next.
        phases.clear();
        urls.opened.clear();
        RatingPrompt prompt(config(), presenter, urls);
        prompt.reset();
        ASSERT_TRUE(prompt.ask());
        ASSERT_TRUE(presenter.showing());
        EXPECT_EQ(presenter.shown.back().title, "Rate app?");
        EXPECT_EQ(presenter.shown.back().caption, "Would you like to rate the app?");
        EXPECT_EQ(presenter.shown.back().buttons, (std::vector<std::string>{"Yes", "Not yet", "Never"}));
        presenter.choose(button);
        // Comparing the whole list also proves that one answer reports exactly one phase.
        EXPECT_EQ(phases, std::vector<std::string>{phase});
        const std::vector<std::string> expectedUrls =
            phase == "rated"
                ? std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.forkgauge.app"}
                : std::vector<std::string>{};
        EXPECT_EQ(urls.opened, expectedUrls) << phase;
    }
}

TEST_F(RatingPromptTest, anAnsweredPromptAsksAgainOnlyAfterAReset) {
    RatingPrompt prompt(config(), presenter, urls);
    ASSERT_TRUE(prompt.ask());
    EXPECT_FALSE(prompt.ask()) << "never two modals at once";
    presenter.choose(1);
    // Even "Not yet" keeps the prompt quiet until reset() is called.
    EXPECT_FALSE(prompt.ask());
    prompt.reset();
    EXPECT_TRUE(prompt.ask());
    // Two dialogs for four asks: the refused ones never reached the presenter.
    EXPECT_EQ(presenter.shown.size(), 2u);
}

TEST_F(RatingPromptTest, theLaunchCountIsTheNumberOfAsksBeforeItShows) {
    // With a count of 3 the first two asks return false and the third shows the dialog.
    RatingPrompt prompt(config(3), presenter, urls);
    EXPECT_FALSE(prompt.ask());
    EXPECT_FALSE(prompt.ask());
    EXPECT_TRUE(prompt.ask());
    presenter.choose(0);
    prompt.reset();
    // reset() starts the count again, so this is ask one of three and not a fourth.
    EXPECT_FALSE(prompt.ask());
}

TEST_F(RatingPromptTest, anAnswerAfterThePromptIsGoneIsHarmless) {
    {
        RatingPrompt prompt(config(), presenter, urls);
        ASSERT_TRUE(prompt.ask());
    }
    // The presenter still holds the answer callback of a destroyed prompt. Calling it must do
    // nothing, as "Yes" would otherwise report a phase and open the store.
    presenter.choose(0);
    EXPECT_TRUE(phases.empty());
    EXPECT_TRUE(urls.opened.empty());
}

TEST(RatingPromptStorePage, onlyPlainPackageNamesMakeAPage) {
    EXPECT_EQ(RatingPrompt::storePage(AppStore::googlePlay, "com.a_b.c9"),
              "https://play.google.com/store/apps/details?id=com.a_b.c9");
    // Characters such as & and # would change the meaning of the address after "id=", so such
    // names give an empty string and no page.
    for (const char* bad : {"", "com.x&y=1", "a b", "../x", "x#y"})
        EXPECT_EQ(RatingPrompt::storePage(AppStore::googlePlay, bad), "") << bad;
}

TEST(RecordingAlerts, answersTheOldestOpenAlertWithTheChosenIndex) {
    RecordingAlerts alerts;
    std::vector<std::string> heard;
    alerts.show({"Reset progress", "Are you sure?", {"Cancel", "Reset"}}, [&](std::optional<size_t> b) {
        heard.push_back(b ? "first:" + std::to_string(*b) : "first:dismissed");
    });
    alerts.show({"t", "m", {"OK"}}, [&](std::optional<size_t> b) {
        heard.push_back(b ? "second:" + std::to_string(*b) : "second:dismissed");
    });
    EXPECT_TRUE(alerts.answer(1));
    EXPECT_TRUE(alerts.answer(std::nullopt));
    // Both alerts are answered by now, so there is nothing left to take the choice.
    EXPECT_FALSE(alerts.answer(0));
    EXPECT_EQ(heard, (std::vector<std::string>{"first:1", "second:dismissed"}));
    // Answered alerts stay in shown, so their text can still be checked.
    EXPECT_EQ(alerts.shown[0].request.buttons[1], "Reset");
}

}  // namespace
}  // namespace eng
