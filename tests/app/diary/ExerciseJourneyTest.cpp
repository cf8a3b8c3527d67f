#include <fstream>
#include <iterator>
#include <sstream>

#include "../support/Journey.h"
#include "ExerciseFixture.h"

namespace fs = std::filesystem;

namespace {

class ExerciseJourney : public fgtest::TempDirTest {
  protected:
    // A first start in-process lays out the documents with their defaults; the profile is then
    // written into the settings box as the profile entry would leave it.
    void prepare(const std::string& language, double budget, const std::string& weight) {
        fgtest::AppHarness h(dir_ / "documents", fgtest::kExerciseNow, language, language);
        h.giveProfile(
            {.budget = budget, .tipsEnabled = std::nullopt, .weight = weight, .language = language});
    }
    // Runs a journey script through the app binary; its exit code.
    int run(const std::string& journey) {
        const fs::path shots = fgtest::shotPath("journey").parent_path() / "journeys";
        fs::create_directories(shots);
        return fgtest::runScript({.binary = FG_APP_BINARY, .documents = dir_ / "documents"},
                                 dir_ / (journey + ".txt"),
                                 fgtest::journeyScript(journey + ".txt", {{"SHOTS", shots.string()}}));
    }
};

TEST_F(ExerciseJourney, AnExerciseEnteredInEnglishShowsItsTipAndEndsOnTheDiary) {
    prepare("en", 26, "70.0");
    EXPECT_EQ(run("exercise_en"), 0);
    fgtest::AppHarness h(dir_ / "documents", fgtest::kExerciseNow);
    EXPECT_EQ(h.app().settings.number("nExercises"), 1);
    EXPECT_EQ(h.app().settings.number("exerciseMin"), 60);
}

TEST_F(ExerciseJourney, AnExerciseEnteredInSpanishShowsItsTipAndEndsOnTheDiary) {
    prepare("es", 26, "85.5");
    EXPECT_EQ(run("exercise_es"), 0);
}

TEST_F(ExerciseJourney, MinutesTypedWithAPointKeepTheirPoint) {
    prepare("en", 26, "85.5");
    EXPECT_EQ(run("exercise_decimal"), 0);
    fgtest::AppHarness h(dir_ / "documents", fgtest::kExerciseNow);
    EXPECT_EQ(h.app().settings.number("exerciseMin"), 12.5);
    std::vector<fg::DiaryEntry> rows;
    ASSERT_TRUE(fg::dbFunctions::loadData("exercise", rows, *h.app().db));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].FGS, 2);
}

}  // namespace
