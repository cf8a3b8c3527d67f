#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "app/store/DbFunctions.h"

namespace fgtest {

// One pass through the chooser's steps: the category tile (0 to 11), the subcategory and food
// tiles by their texts, the cooking tile (none when empty), the quantity typed and how many taps
// on the measure button before OK.
struct Pass {
    int category;
    std::string subcategory;  // empty for the user's own foods
    std::string food;
    std::string cooking;
    std::string quantity;
    int measureTaps = 0;
};

// The app with a profile, on the chooser's first step for a meal.
class ChooserFixture : public HomeFixture {
  protected:
    static constexpr int64_t kNow = 1772442000;  // 2026-03-02 09:00 UTC
    static constexpr double kColumns[3] = {60, 160, 260};
    static constexpr double kRows[4] = {130, 230, 330, 430};
    static constexpr double kFieldX = 55, kMeasureX = 150, kOkX = 255, kRowY = 200;

    void startChooser(const std::string& language = "en", const std::string& meal = "lunch",
                      bool checkOnly = false) {
        start(kNow, 40, language);
        app().sceneState.consultando = checkOnly;
        app().sceneState.lastMealTime = checkOnly ? "Checking food FGS" : meal;
        app().gotoScene("v1Elements");
        h().wait(700);
        ASSERT_EQ(h().scene(), "v1Elements");
    }
    void step() { h().wait(600); }
    void shot(const std::string& name) {
        if (const char* dir = std::getenv("FG_CHOOSER_SHOTS"))
            h().shot(std::filesystem::path(dir) / (name + ".png"));
    }
    // Runs one pass up to the summary; false (with a failure) when a step did not open.
    bool pass(const Pass& p) {
        h().tap(kColumns[p.category % 3], kRows[p.category / 3]);
        step();
        step();
        shot(h().scene() + "_" + app().language + "_" + std::to_string(p.category));
        if (!p.subcategory.empty()) {
            EXPECT_EQ(h().scene(), "v2TypeFood");
            if (!h().tapText(p.subcategory)) return false;
            step();
            step();
            shot("v3ConcreteFood_" + app().language + "_" + p.subcategory);
        }
        EXPECT_EQ(h().scene(), "v3ConcreteFood");
        if (!h().tapText("% " + p.food)) return false;
        step();
        if (!p.cooking.empty()) {
            step();
            shot("v4CookingType_" + app().language);
            EXPECT_EQ(h().scene(), "v4CookingType");
            if (!h().tapText(p.cooking)) return false;
            step();
        }
        EXPECT_EQ(h().scene(), "v5ChooseQuantity");
        return quantity(p.quantity, p.measureTaps);
    }
    bool quantity(const std::string& text, int measureTaps) {
        h().tap(kFieldX, kRowY);
        EXPECT_EQ(h().run("type " + text + "\n"), "");
        for (int i = 0; i < measureTaps; ++i) h().tap(kMeasureX, kRowY);
        h().tap(kOkX, kRowY);
        step();
        return h().scene() == "v6Summary";
    }
    void oneMore() {
        ASSERT_TRUE(h().tapText(app().tr("+1 Element")));
        step();
        ASSERT_EQ(h().scene(), "v1Elements");
    }
    void thatsAll() { ASSERT_TRUE(h().tapText(app().tr("That's all"))); }
    void back() {
        h().tap(50, 30);
        step();
    }
    std::vector<fg::FoodRecord> ownFoods() {
        return fg::dbFunctions::searchFoodType(app().tr("Entered by the user"),
                                               app().settings.text("foodTableName"), *app().db);
    }
    size_t dishSize() { return app().sceneState.selectedFoods ? app().sceneState.selectedFoods->size() : 0; }
};

}  // namespace fgtest
