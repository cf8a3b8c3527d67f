/*
 * Drives the recent-item lists of the meals and the exercise in a running app with taps, swipes
 * and drags. It then checks the diary rows, the list's order in memory and on disk, and the
 * screens that follow. `openList` fills a period's list and opens its screen, and `rowY` turns a
 * row number into a place to touch. Every test starts at `kNow`, so stored times can be compared
 * with it.
 */
#include "../logging/HomeFixture.h"
#include "app/core/Format.h"
#include "app/ui/Routes.h"

namespace fs = std::filesystem;

namespace {
constexpr int64_t kNow = 1772443800;  // 2026-03-02 09:30 UTC
constexpr double kListTop = 177, kRowHeight = 50;
// The middle of a row counted from one, for a list that has not been scrolled: row 1 is at 202 and
// row 5 at 402.
double rowY(int position) {
    return kListTop + kRowHeight * (position - 1) + kRowHeight / 2;
}

std::vector<std::string> labels(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back("food " + std::to_string(i));
    return out;
}
// Positions count from one as in `rowY`: {3, 1, 4} picks "food 3", "food 1" and "food 4".
std::vector<std::string> pick(const std::vector<std::string>& from, std::initializer_list<int> positions) {
    std::vector<std::string> out;
    for (int p : positions) out.push_back(from[static_cast<size_t>(p - 1)]);
    return out;
}
}  // namespace

class RecentRows : public fgtest::HomeFixture {
  protected:
    // The scene's name is the period with "View" added, so `period` must be spelled as the scenes
    // spell it. The wait lets the change of screen finish before a test touches a row.
    void openList(const std::string& period, const std::vector<std::string>& items, double fgs = 5) {
        setRecent(period, items, fgs);
        app().gotoScene(period + "View");
        h().wait(700);
        ASSERT_EQ(h().scene(), period + "View");
    }
    // Reads the list from the folder, not from the running app, to show that a change was saved; a
    // period with no list gives an empty result.
    std::vector<std::string> savedLabels(const std::string& period) {
        const auto box = eng::KeyValueBox::open(dir_, "foods");
        std::vector<std::string> out;
        if (const nlohmann::json* list = box.find(period))
            for (const auto& v : *list) out.push_back(fg::recentItemFromJson(v)->label);
        return out;
    }
};

TEST_F(RecentRows, ATapLogsTheItemAndMovesItToTheFrontOfTheSavedList) {
    struct Case {
        int tapped;
        std::initializer_list<int> after;
    };
    // The tapped item goes first and those above it move down one, while those below keep their
    // place. Tapping the first row leaves the order as it was.
    const Case cases[] = {
        {5, {5, 1, 2, 3, 4, 6, 7, 8}}, {1, {1, 2, 3, 4, 5, 6, 7, 8}}, {7, {7, 1, 2, 3, 4, 5, 6, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        start(kNow);
        const auto items = labels(8);
        openList("breakfast", items);
        h().tap(160, rowY(c.tapped));
        h().wait(100);
        const auto stored = rows("breakfast");
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].name, items[static_cast<size_t>(c.tapped - 1)]);
        // 5 is the value `openList` gives the items when none is passed.
        EXPECT_EQ(stored[0].FGS, 5);
        EXPECT_EQ(stored[0].image, "assets/icons/food/apple.png");
        EXPECT_EQ(stored[0].introDate, kNow + 1);  // the harness's clock after its waits
        EXPECT_EQ(recentLabels("breakfast"), pick(items, c.after));
        // The same order in memory and in a box opened anew shows that the move was written at
        // once.
        EXPECT_EQ(savedLabels("breakfast"), pick(items, c.after));
        EXPECT_EQ(visits_.count("diaryView"), 1);
        h_.reset();
    }
}

TEST_F(RecentRows, ALeftSwipeRemovesTheItemOnlyAndLogsNothingThenATapLogsTheRowNowThere) {
    start(kNow);
    const auto items = labels(4);
    addEntry("lunch", items[1], 5, kNow - 3600);  // an earlier entry of the item to be removed
    openList("lunch", items);
    // A level drag of 130 to the left that stays within row 2.
    h().script().drag({250, rowY(2)}, {120, rowY(2)}, 200);
    h().wait(100);
    EXPECT_EQ(recentLabels("lunch"), pick(items, {1, 3, 4}));
    EXPECT_EQ(savedLabels("lunch"), pick(items, {1, 3, 4}));
    ASSERT_EQ(rows("lunch").size(), 1u);  // the diary keeps its entry, and the swipe logged none
    EXPECT_EQ(visits_.list.size(), 0u);
    // The rows below have moved up, so row 2 now holds "food 3".
    h().tap(160, rowY(2));
    h().wait(100);
    const auto stored = rows("lunch");
    ASSERT_EQ(stored.size(), 2u);
    // The first stored row is the entry added before the swipe, so the tap's entry is the second.
    EXPECT_EQ(stored[1].name, items[2]);
    // The tap moves its item to the front of what the swipe left: 1, 3, 4 becomes 3, 1, 4.
    EXPECT_EQ(recentLabels("lunch"), pick(items, {3, 1, 4}));
}

TEST_F(RecentRows, AVerticalDragScrollsAndLogsNothing) {
    start(kNow);
    openList("dinner", labels(12));
    // Straight up by four rows, 200 in all; it begins and ends on a row, so either end could be
    // mistaken for a tap.
    h().script().drag({160, rowY(6)}, {160, rowY(2)}, 300);
    // Long enough for the list to come to rest, so that a tap logged late would show as well.
    h().wait(1500);
    EXPECT_TRUE(rows("dinner").empty());
    EXPECT_EQ(recentLabels("dinner"), labels(12));
    EXPECT_EQ(h().scene(), "dinnerView");
}

TEST_F(RecentRows, TheListStopsReactingAfterItsFirstLoggedTap) {
    start(kNow);
    const auto items = labels(3);
    // With a tip due, the tap starts a slide to the tip: a second tap meanwhile does nothing.
    app().settingsBox.set("tipsEnabled", true);
    openList("snack", items);
    h().tap(160, rowY(2));
    // No wait comes between the gestures, so this tap and the swipe after it arrive while the
    // first tap's slide is under way.
    h().tap(160, rowY(1));
    h().script().drag({250, rowY(3)}, {100, rowY(3)}, 200);
    h().wait(700);
    ASSERT_EQ(rows("snack").size(), 1u);
    EXPECT_EQ(rows("snack")[0].name, items[1]);
    // Only the first tap has left a mark: the swipe would have removed "food 3", and another
    // logged tap would have added a second diary row.
    EXPECT_EQ(recentLabels("snack"), pick(items, {2, 1, 3}));
    EXPECT_EQ(visits_.count("foodTip"), 1);
}

TEST_F(RecentRows, DuringATripATapIsDatedOnThatDayAndEndsTheTripSoTheNextIsDatedNow) {
    start(kNow);
    // A day and ten minutes back, 09:20 UTC on 1 March, so it cannot be confused with an entry
    // dated now.
    const int64_t yesterday = kNow - 86400 - 600;
    app().sceneState.timeTravelActive = true;
    app().sceneState.timeTravelDate = yesterday;
    openList("breakfast", labels(2));
    h().tap(160, rowY(1));
    h().wait(700);
    // Compared with an optional that holds false, so a flag that was merely emptied would fail.
    EXPECT_EQ(app().sceneState.timeTravelActive, std::optional<bool>(false));
    // The list takes no more taps after its first logged one, so the screen is opened again.
    revisit("breakfastView");
    h().tap(160, rowY(1));
    h().wait(100);
    const auto stored = rows("breakfast");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].introDate, yesterday);
    // The clock has moved on with the waits, so the second entry is dated at or after `kNow`.
    EXPECT_GE(stored[1].introDate, kNow);
}

TEST_F(RecentRows, RowsShowTheCutLabelTheWeeksCountOfTheWholeLabelAndASignedShare) {
    start(kNow);
    // 20 ASCII bytes then a two-byte letter across the 21-byte cut.
    const std::string longLabel = std::string(20, 'a') + "\xC3\xA9" + " tail";
    addEntry("breakfast", longLabel, 5, kNow - 6 * 86400 - 23 * 3600);  // within 7 days
    addEntry("breakfast", longLabel, 5, kNow - 7 * 86400 - 1);          // just outside
    addEntry("breakfast", longLabel, 5, kNow - 3600);
    // This label looks the same as the cut one on the row, yet it must not be counted: the row
    // shows 2, where matching on the cut text would give 3.
    addEntry("breakfast", longLabel.substr(0, 20), 5, kNow - 3600);  // another label
    openList("breakfast", {longLabel}, 5);
    // The cut at 21 bytes would split the two-byte letter, so the whole letter is dropped and 20
    // bytes remain.
    EXPECT_EQ(textWith(std::string(20, 'a')), std::string(20, 'a'));
    EXPECT_EQ(textWith(app().tr("Times within the last 7 days")),
              "2" + app().tr("Times within the last 7 days"));
    EXPECT_EQ(textWith("-"), "-12%");  // 5 of 40 is 12.5, to the even 12
    // The sign follows the period, plus for exercise and minus for a meal; 4 of 40 is 10 percent
    // in both.
    for (const auto& [period, sign] : {std::pair{"exercise", "+"}, std::pair{"lunch", "-"}}) {
        app().gotoScene("homeView");
        h().wait(700);
        openList(period, {"walk"}, 4);
        EXPECT_NE(h().script().findText(std::string(sign) + "10%"), nullptr) << period;
    }
}

TEST_F(RecentRows, TheWeeksCountTakesTheSingularForOneTimeInEveryLanguage) {
    struct Case {
        const char* language;
        const char* counted[3];  // the row's count for 0, 1 and 2 entries
    } cases[] = {
        {"en", {"0 times in the last 7 days", "1 time in the last 7 days", "2 times in the last 7 days"}},
        {"es",
         {"0 veces en los últimos 7 días", "1 vez en los últimos 7 días", "2 veces en los últimos 7 días"}},
        {"de",
         {"0 Mal in den letzten 7 Tagen", "1 Mal in den letzten 7 Tagen", "2 Mal in den letzten 7 Tagen"}},
        {"fr", {"0 fois ces 7 derniers jours", "1 fois ces 7 derniers jours", "2 fois ces 7 derniers jours"}},
        {"it",
         {"0 volte negli ultimi 7 giorni", "1 volta negli ultimi 7 giorni", "2 volte negli ultimi 7 giorni"}},
        {"pt", {"0 vezes nos últimos 7 dias", "1 vez nos últimos 7 dias", "2 vezes nos últimos 7 dias"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        start(kNow, 40, c.language);
        // An item's index is also the number of its entries: "none" gets 0, "once" gets 1 an hour
        // back, and "twice" gets 2, one and two hours back.
        const std::vector<std::string> items = {"none", "once", "twice"};
        for (size_t times = 0; times < items.size(); ++times)
            for (size_t k = 0; k < times; ++k)
                addEntry("breakfast", items[times], 5, kNow - 3600 * int64_t(k + 1));
        openList("breakfast", items);
        // All three rows are on one screen, so each wording has to be found there in full.
        for (const char* counted : c.counted) EXPECT_EQ(textWith(counted), counted);
        h_.reset();
    }
}

TEST_F(RecentRows, TheExerciseListSendsADueTipToTheExerciseTipAndTheMealsToTheFoodTip) {
    start(kNow);
    app().settingsBox.set("tipsEnabled", true);
    openList("exercise", {"walk 30 min"});
    h().tap(160, rowY(1));
    h().wait(700);
    ASSERT_EQ(visits_.count("exerciseTip"), 1);
    // The last visit is the one just made; its parameters are checked for null before the period
    // is read from them.
    const auto* toExerciseTip = visits_.list.back().second.get<fg::ExerciseTipParams>();
    ASSERT_NE(toExerciseTip, nullptr);
    EXPECT_EQ(toExerciseTip->var1, "exercise");
    // Going home in between lets the dinner list open as a new screen, with its own first tap
    // still to come.
    app().gotoScene("homeView");
    h().wait(700);
    openList("dinner", {"rice"});
    h().tap(160, rowY(1));
    h().wait(700);
    ASSERT_EQ(visits_.count("foodTip"), 1);
    const auto* toFoodTip = visits_.list.back().second.get<fg::FoodTipParams>();
    ASSERT_NE(toFoodTip, nullptr);
    EXPECT_EQ(toFoodTip->var3, "dinner");
}

TEST_F(RecentRows, AnEmptyListShowsNoRowsAndNewStillWorks) {
    start(kNow);
    openList("snack", {});
    // Aimed at where the first row would be if there were one.
    h().tap(160, rowY(1));
    h().wait(100);
    EXPECT_TRUE(rows("snack").empty());
    EXPECT_TRUE(h().showsText(app().tr("New")));
    // The tap on the empty space must not have used up the screen, so "New" still has to react.
    tapNew();
    h().wait(700);
    EXPECT_EQ(visits_.count("enterNewFood"), 1);
}
