#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/core/WeightHistory.h"
#include "app/core/WeightUnit.h"
#include "engine/charts/ChartOptions.h"
#include "engine/charts/DataTable.h"

namespace fg {

class Settings;
class Translations;

// The weight chart's arithmetic, apart from its screen.

struct WeightChartPlace {
    double chartHeight = 240;
    double buttonRowY = 440;
};
// The 640 x 1136 screen uses its extra height: a taller chart and a lower button row.
WeightChartPlace weightChartPlace(int pixelWidth, int pixelHeight);

// The unit of the chart: pounds when `typeWeight` is "libras", kilograms otherwise.
WeightUnit chartUnit(const Settings& settings);

// Two columns, ("string", "Events") and ("number", `weightLabel`), one row per history entry in
// stored order. In pounds the rows hold a copy of each weight times 2.2046; the history itself
// is not touched.
eng::charts::DataTable weightTable(const std::vector<WeightEntry>& history, WeightUnit unit,
                                   const std::string& weightLabel);

// The chart's options: 0.7 x the visible width, the given height, the date and weight titles,
// the purple canvas; everything else the module's defaults.
eng::charts::ChartOptions weightChartOptions(double visibleWidth, double height, WeightUnit unit,
                                             const std::string& dateTitle, const std::string& weightTitle);

// The three lines below the chart: the current weight in the chart's unit, the BMI with its
// class, the ideal weight. A stored value that is missing or unreadable shows as "-".
std::array<std::string, 3> weightLines(const Settings& settings, const Translations& t,
                                       const std::string& language, WeightUnit unit);

}  // namespace fg
