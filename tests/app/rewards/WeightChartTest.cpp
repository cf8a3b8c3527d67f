/*
 * Tests the weight chart's parts without running the app. Weight entries become a table in the
 * chosen unit, the table and the options become a layout, and separate functions give the chart's
 * place on the screen and the text lines. The tests of the lines and the unit read their values
 * from a settings box in a temporary folder.
 */
#include "app/rewards/WeightChart.h"

#include <gtest/gtest.h>

#include "app/core/Settings.h"
#include "app/core/Translations.h"
#include "engine/charts/ChartLayout.h"
#include "engine/native/KeyValueBox.h"
#include "tests/app/support/TempDir.h"

namespace fg {
namespace {

// Holds just the three labels that the lines need, in two languages, so these tests don't depend
// on the app's translation file.
Translations texts() {
    return Translations::fromJson(nlohmann::json::parse(R"({
        "Your current weight": {"en": "Your current weight", "de": "Dein aktuelles Gewicht"},
        "BMI": {"en": "BMI", "de": "BMI"},
        "Your ideal weight": {"en": "Your ideal weight", "de": "Dein Idealgewicht"}
    })"));
}

using WeightChart = fgtest::TempDirTest;

TEST(WeightChartTable, PoundsPlotACopyTimesTwoPointTwoAndTheHistoryKeepsItsKilograms) {
    const std::vector<WeightEntry> history{{"1/3", 70}, {"8/3", 71.5}};
    const auto lb = weightTable(history, WeightUnit::pounds, "WEIGHT");
    ASSERT_EQ(lb.rows().size(), 2u);
    EXPECT_EQ(std::get<std::string>(lb.rows()[0][0]), "1/3");
    // 70 kg is plotted as 154.322 lb, without rounding.
    EXPECT_DOUBLE_EQ(std::get<double>(lb.rows()[0][1]), 70 * 2.2046);
    EXPECT_DOUBLE_EQ(history[0].weightKg, 70);
    const auto kg = weightTable(history, WeightUnit::kilos, "WEIGHT");
    EXPECT_DOUBLE_EQ(std::get<double>(kg.rows()[1][1]), 71.5);
    EXPECT_TRUE(kg.isCategorical());
    EXPECT_EQ(kg.cols()[1].label, "WEIGHT");
}

TEST(WeightChartTable, FiveEntriesSpanTheCanvasAndThreeGiveLabelsSeventyFourToSeventy) {
    const auto options = weightChartOptions(320, 240, WeightUnit::kilos, "DATE", "WEIGHT");
    // 224 is seven tenths of the 320 passed in.
    EXPECT_DOUBLE_EQ(options.width, 224);
    EXPECT_EQ(options.vAxis.title, "WEIGHT (KG)");
    EXPECT_EQ(weightChartOptions(320, 240, WeightUnit::pounds, "DATE", "PESO").vAxis.title, "PESO (LB)");
    const auto five = eng::charts::layoutChart(
        weightTable({{"1/3", 72}, {"2/3", 71}, {"3/3", 71}, {"4/3", 70.5}, {"5/3", 70}}, WeightUnit::kilos,
                    "W"),
        options);
    ASSERT_EQ(five.series[0].size(), 5u);
    // The first entry sits on the left edge and the last on the right edge, with no margin at
    // either end.
    EXPECT_DOUBLE_EQ(five.series[0].front().x, 0);
    EXPECT_DOUBLE_EQ(five.series[0].back().x, 224);
    EXPECT_EQ(five.h.labels[4].text, "5/3");
    EXPECT_DOUBLE_EQ(five.h.labels[4].at.y, 240 + 20);  // the date labels' tops 20 below the canvas
    const auto three = eng::charts::layoutChart(
        weightTable({{"1/3", 70.4}, {"2/3", 72.0}, {"3/3", 73.6}}, WeightUnit::kilos, "W"), options);
    std::vector<std::string> labels;
    for (const auto& l : three.v.labels) labels.push_back(l.text);
    // The values 70.4 to 73.6 are widened to whole numbers, 70 to 74, and the labels are listed
    // from the top down.
    EXPECT_EQ(labels, (std::vector<std::string>{"74", "73", "72", "71", "70"}));
    EXPECT_DOUBLE_EQ(three.v.labels[0].at.x, 0);  // right edges against the axis
}

TEST(WeightChartPlace, TheTallScreenGetsATallerChartAndALowerButtonRow) {
    EXPECT_DOUBLE_EQ(weightChartPlace(640, 1136).chartHeight, 280);
    EXPECT_DOUBLE_EQ(weightChartPlace(640, 1136).buttonRowY, 480);
    // 1080x1920 has almost the same shape as 640x1136 and still gets the lower chart, so the
    // proportions alone don't make a screen tall.
    for (auto [w, h] : {std::pair{640, 960}, {1080, 1920}, {320, 480}}) {
        EXPECT_DOUBLE_EQ(weightChartPlace(w, h).chartHeight, 240);
        EXPECT_DOUBLE_EQ(weightChartPlace(w, h).buttonRowY, 440);
    }
}

TEST_F(WeightChart, TheLinesGiveTheWeightInTheChartsUnitTheBmiWithOneDecimalAndTheIdealRange) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    // The kilogram weight is stored as text and the pound weight as a number, and the lines have
    // to cope with both.
    box.set("userPeso", "70.5");
    box.set("userPesoLibras", 155.4);
    // A number is rounded to one decimal, so 25.894 is shown as 25.9.
    box.set("userBMI", 25.894);
    box.set("rangoUserBMI", "overweight");
    box.set("userPesoIdeal", "50.4 kg - 67.8 kg");
    const Settings s(box);
    auto lines = weightLines(s, texts(), "en", WeightUnit::kilos);
    EXPECT_EQ(lines[0], "Your current weight: 70.5kg");
    EXPECT_EQ(lines[1], "BMI = 25.9 (overweight)");
    EXPECT_EQ(lines[2], "Your ideal weight: 50.4 kg - 67.8 kg");
    EXPECT_EQ(weightLines(s, texts(), "de", WeightUnit::pounds)[0], "Dein aktuelles Gewicht: 155.4lb");
    // The profile writes the BMI as its text.
    box.set("userBMI", "22.8");
    // The Settings object made earlier already sees the new value, so it reads through to the box
    // rather than keeping a copy.
    EXPECT_EQ(weightLines(s, texts(), "en", WeightUnit::kilos)[1], "BMI = 22.8 (overweight)");
    // Nothing stored shows no made-up figure.
    auto empty = eng::KeyValueBox::open(dir_ / "none", "settings");
    // This box has no values. A dash takes the place of each missing figure while the unit and the
    // brackets around the range stay.
    lines = weightLines(Settings(empty), texts(), "en", WeightUnit::kilos);
    EXPECT_EQ(lines[0], "Your current weight: -kg");
    EXPECT_EQ(lines[1], "BMI = - ()");
}

TEST_F(WeightChart, TheUnitIsPoundsOnlyForLibras) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    // The key isn't set yet, so this covers the default: a profile without a unit is charted in
    // kilograms.
    EXPECT_EQ(chartUnit(Settings(box)), WeightUnit::kilos);
    box.set("typeWeight", "libras");
    EXPECT_EQ(chartUnit(Settings(box)), WeightUnit::pounds);
    box.set("typeWeight", "kilos");
    EXPECT_EQ(chartUnit(Settings(box)), WeightUnit::kilos);
}

}  // namespace
}  // namespace fg
