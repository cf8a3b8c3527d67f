/*
 * Opens the icon picker with a name and an FGS value, releases on an icon and follows what is
 * stored: a row in the database and an item at the head of the recent list, both labelled with the
 * name and the minutes. The minutes are not handed to the picker but come from the exerciseMin
 * setting, so tests that check a label write it first or walk through the whole entry. A pick
 * leads on to the tip, whose check counts the exercise and opens the diary.
 */
#include "ExerciseFixture.h"

#include "app/diary/IEnterNewExercise.h"
#include "app/store/RecentLists.h"

namespace {

using fgtest::ExerciseTest;

class IconPickerTest : public ExerciseTest {
  protected:
    void goPicker(const std::string& name, int fgs) {
        go("iEnterNewExercise", eng::SceneParams::of(fg::IEnterNewExerciseParams{.var1 = name, .var2 = fgs}));
    }
    // The centre of icon i (row by row).
    static eng::Point icon(size_t i) {
        const double columns[] = {0.17, 0.39, 0.61, 0.83};
        const double rows[] = {0.25, 0.38, 0.51, 0.64, 0.77, 0.90};
        // The grid has 4 columns and 6 rows, so i must stay below 24. Icon 8, for example, is
        // column 0 of row 2, at (54.4, 244.8).
        return {320 * columns[i % 4], 480 * rows[i / 4]};
    }
};

// The label carries the minutes of the last exercise computed, in their shortest form.
TEST_F(IconPickerTest, APickStoresOneEntryAndOneRecentItemWithTheMinutesInTheLabel) {
    struct Case {
        double minutes;
        const char* name;
        int fgs;
        size_t icon;
        const char* label;
    };
    // 23 is the last place in the grid. The label keeps the decimal of 45.5 but adds none to 30.
    const Case cases[] = {
        {30, "Swim", 2, 8, "Swim 30 min"},
        {45.5, "Long ride", 5, 1, "Long ride 45.5 min"},
        {299, "Tour", 0, 23, "Tour 299 min"},  // 0 FGS are stored like any other
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        start();
        // Has to follow start(), which builds a new app, and precede the pick, which puts the
        // minutes in the label.
        h_->app().settingsBox.set("exerciseMin", c.minutes);
        goPicker(c.name, c.fgs);
        const eng::Point p = icon(c.icon);
        h_->tap(p.x, p.y);
        h_->tap(p.x, p.y);  // a second release before the screen has gone stores nothing more
        h_->wait(600);
        const auto rows = exerciseRows();
        ASSERT_EQ(rows.size(), 1u);
        // The tapped place and the icon table use the same index, so a table ordered differently
        // from the grid would fail here.
        const std::string iconPath =
            std::string("assets/icons/exercise/") + fg::kExerciseIcons[c.icon] + ".png";
        EXPECT_EQ(rows[0].name, c.label);
        EXPECT_DOUBLE_EQ(rows[0].FGS, c.fgs);
        EXPECT_EQ(rows[0].image, iconPath);
        EXPECT_EQ(rows[0].introDate, fgtest::kExerciseNow);
        const nlohmann::json& recent = recentExercise();
        ASSERT_EQ(recent.size(), 1u);
        const auto item = fg::recentItemFromJson(recent[0]);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->label, c.label);
        EXPECT_DOUBLE_EQ(item->FGS, c.fgs);
        EXPECT_EQ(item->icon, iconPath);
        EXPECT_EQ(item->created, fgtest::kExerciseNow);
        EXPECT_EQ(h_->scene(), "exerciseTip");
        // Without a fresh directory the next case could find this one's row beside its own, and
        // the counts of one would no longer hold.
        h_.reset();
        std::filesystem::remove_all(dir_);
    }
}

TEST_F(IconPickerTest, TheSameExerciseTwiceGivesTwoItemsAtTheHeadAndTwoRows) {
    start();
    fg::App& app = h_->app();
    app.settingsBox.set("exerciseMin", 20);
    // An older item stays behind the new ones, in its place.
    nlohmann::json& list = app.foodBox.at("exercise");
    // The creation time of 100 is far older than kExerciseNow. The item goes into the app's own
    // list through the reference, so the picks below add to it.
    list.push_back(fg::toJson(fg::RecentItem{"Walk 10 min", 1, "assets/icons/exercise/running.png", 100}));
    // Name, minutes and icon are the same both times, so equal picks must not be merged: one old
    // item and two new ones make three.
    for (int i = 0; i < 2; ++i) {
        goPicker("Row", 3);
        h_->tap(icon(6).x, icon(6).y);
        h_->wait(600);
    }
    EXPECT_EQ(exerciseRows().size(), 2u);
    const nlohmann::json& recent = recentExercise();
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(fg::recentItemFromJson(recent[0])->label, "Row 20 min");
    EXPECT_EQ(fg::recentItemFromJson(recent[1])->label, "Row 20 min");
    EXPECT_EQ(fg::recentItemFromJson(recent[2])->label, "Walk 10 min");
}

TEST_F(IconPickerTest, DuringATripTheRowIsDatedThatDayAndTheTripEnds) {
    start();
    fg::App& app = h_->app();
    const int64_t yesterday = fgtest::kExerciseNow - 86400;
    app.sceneState.timeTravelActive = true;
    app.sceneState.timeTravelDate = yesterday;
    app.settingsBox.set("exerciseMin", 15);
    goPicker("Judo", 2);
    h_->tap(icon(13).x, icon(13).y);
    h_->wait(600);
    const auto rows = exerciseRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].introDate, yesterday);
    // This wants a held false; an empty optional would not be equal to it.
    EXPECT_EQ(app.sceneState.timeTravelActive, std::optional<bool>(false));
    // The trip dates the diary row alone, while the recent item keeps the app's present time.
    EXPECT_EQ(fg::recentItemFromJson(recentExercise()[0])->created, fgtest::kExerciseNow);
}

// A release outside the icon's box plays the sound and stores nothing.
TEST_F(IconPickerTest, AReleaseOutsideTheBoxStoresNothing) {
    start();
    goPicker("Swim", 2);
    const eng::Point p = icon(0);
    // The drag runs from x 54.4 to 87.04 at the same height. That is short of icon 1, centred at
    // 124.8, so the release is not a pick of the neighbour.
    h_->run("drag " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.x * 1.6) +
            " " + std::to_string(p.y) + " 100\n");
    h_->wait(600);
    EXPECT_TRUE(exerciseRows().empty());
    EXPECT_EQ(h_->scene(), "iEnterNewExercise");
}

// From the entry's last step through the picker and the tip to the count.
TEST_F(IconPickerTest, AnExerciseEnteredEndsAtItsTipAndItsCheckCountsIt) {
    start(100, "70.0");
    enterExercise("Swim", "60", "High intensity");
    h_->tap(icon(8).x, icon(8).y);
    h_->wait(600);
    ASSERT_EQ(h_->scene(), "exerciseTip");
    // This tap at (240, 400) is the tip's check. It counts the exercise apart from the foods and
    // goes back to the diary.
    h_->tap(320 - 80, 400);
    h_->wait(300);
    EXPECT_EQ(h_->app().settings.number("nExercises"), 1);
    EXPECT_EQ(h_->app().settings.number("nFoods"), 0);
    EXPECT_EQ(h_->scene(), "diaryView");
    h_->wait(1500);
    EXPECT_TRUE(h_->showsText("Swim 60 min"));
    h_->shot(fgtest::shotPath("diary after exercise"));
    const auto rows = exerciseRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Swim 60 min");
    EXPECT_DOUBLE_EQ(rows[0].FGS, 7);
}

}  // namespace

namespace {

// However long the name, the header stays between the title bar and the first row of icons.
TEST_F(IconPickerTest, TheHeaderStaysAboveTheIcons) {
    start();
    for (const char* name :
         {"Swim", "Swimming in the lake", "Swimming in the lake by the old mill at dawn"}) {
        SCOPED_TRACE(name);
        goPicker(name, 1);
        const eng::Text* header = h_->script().findText(std::string("Selecciona un icono para ") + name);
        ASSERT_NE(header, nullptr);
        const eng::Bounds b = header->contentBounds();
        EXPECT_GE(b.y, 60.0);
        // The first row of icons is taken to begin at 120 less half of 55, which is 92.5. Counted
        // from 60, that leaves 32.5 of height for even the longest name.
        EXPECT_LE(b.y + header->measured().height, 480 * 0.25 - 55.0 / 2);
        go("enterNewExercise");  // so the next picker is built afresh
    }
}

}  // namespace
