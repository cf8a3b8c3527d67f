/*
 * Turns the stored settings and weight history into what a weight chart needs: its placement, data
 * table, options and three lines of text. The functions keep no state between calls and write
 * nothing to the settings. The unit from chartUnit is meant to be passed on to the table, the
 * options and the lines alike, since each takes it as a parameter and none checks it against the
 * others.
 */
#include "app/rewards/WeightChart.h"

#include "app/core/Format.h"
#include "app/core/Settings.h"
#include "app/core/Translations.h"
#include "engine/native/KeyValueBox.h"

namespace fg {

namespace {
constexpr double kChartWidthShare = 0.7;
constexpr double kTitleSize = 24;
const eng::Color kTitleColor = eng::Color::rgb255(0, 0, 0, 255);
// The app's purple at 70 % opacity.
const eng::Color kCanvasColor = eng::Color::rgb255(97, 77, 170, 178.5);

// A number stored as a number or as its text ("70.5"); nothing when neither.
std::optional<double> storedNumber(const Settings& s, std::string_view key) {
    // The type is tested before each get, so a value of another kind, such as a boolean or null,
    // gives nothing instead of throwing.
    const nlohmann::json* v = s.box().find(key);
    if (!v) return std::nullopt;
    if (v->is_number()) return v->get<double>();
    if (v->is_string()) return parseNumber(v->get<std::string>(), Sign::allowMinus);
    return std::nullopt;
}

// The test is for presence, not for zero: a stored 0 is formatted as a number.
std::string fixed1OrDash(std::optional<double> v) {
    return v ? formatFixed1(*v) : "-";
}
}  // namespace

WeightChartPlace weightChartPlace(int pixelWidth, int pixelHeight) {
    // Both sides must match exactly; every other size, 1136 x 640 included, gets the struct's
    // defaults, 240 and 440.
    if (pixelWidth == 640 && pixelHeight == 1136) return {280, 480};
    return {};
}

WeightUnit chartUnit(const Settings& s) {
    // Any text other than the pounds value, like an absent one, ends as kilograms.
    return s.text("typeWeight", kTypeWeightKilos) == kTypeWeightPounds ? WeightUnit::pounds
                                                                       : WeightUnit::kilos;
}

eng::charts::DataTable weightTable(const std::vector<WeightEntry>& history, WeightUnit unit,
                                   const std::string& weightLabel) {
    using namespace eng::charts;
    DataTable t = newDataTable();
    t.addColumn(ColumnType::string, "Events");
    t.addColumn(ColumnType::number, weightLabel);
    std::vector<Row> rows;
    // Cells follow the column order above, label then number. The history is in kilograms, so 70
    // becomes 154.322 in pounds.
    for (const WeightEntry& e : history)
        rows.push_back({e.dateLabel, unit == WeightUnit::pounds ? e.weightKg * kPoundsPerKg : e.weightKg});
    t.addRows(std::move(rows));
    return t;
}

eng::charts::ChartOptions weightChartOptions(double visibleWidth, double height, WeightUnit unit,
                                             const std::string& dateTitle, const std::string& weightTitle) {
    eng::charts::ChartOptions o;
    // A visible width of 320 gives a chart 224 wide.
    o.width = kChartWidthShare * visibleWidth;
    o.height = height;
    o.canvasColor = kCanvasColor;
    o.hAxis.textOffset = 20;
    o.hAxis.title = dateTitle;
    o.hAxis.titleTextStyle = {kTitleColor, "Bariol-Light", kTitleSize};
    o.vAxis.textOffset = 0;
    o.vAxis.title = weightTitle + (unit == WeightUnit::pounds ? " (LB)" : " (KG)");
    o.vAxis.titleOffset = 10;
    o.vAxis.titleTextStyle = {kTitleColor, "Bariol-Light", kTitleSize};
    return o;
}

std::array<std::string, 3> weightLines(const Settings& s, const Translations& t, const std::string& language,
                                       WeightUnit unit) {
    auto tr = [&](std::string_view key) { return t.get(key, language); };
    // Pounds come from their own stored key, not from converting userPeso, so both keys must be
    // kept in step.
    const std::string weight = unit == WeightUnit::pounds
                                   ? fixed1OrDash(storedNumber(s, "userPesoLibras")) + "lb"
                                   : fixed1OrDash(storedNumber(s, "userPeso")) + "kg";
    return {tr("Your current weight") + ": " + weight,
            tr("BMI") + " = " + fixed1OrDash(storedNumber(s, "userBMI")) + " (" + s.text("rangoUserBMI", "") +
                ")",
            tr("Your ideal weight") + ": " + s.text("userPesoIdeal", "")};
}

}  // namespace fg
