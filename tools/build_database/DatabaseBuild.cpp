/*
 * Runs the whole build: loads the sources, turns the foods into one table per language, adds the
 * two tip tables and hands everything to writeDatabase. The steps share one error list, so a
 * single run can report faults from several sources. Any entry in that list stops the build before
 * the writer is called.
 */
#include "tools/build_database/DatabaseBuild.h"

#include <stdexcept>

#include "tools/build_database/DatabaseWriter.h"
#include "tools/build_database/FoodSource.h"
#include "tools/build_database/MeasureWords.h"
#include "tools/build_database/TipTables.h"

namespace fg::tools {
namespace {

// An absent file gives a warning and a table with its name but no rows, so the writer still
// creates it.
TipTable tipTable(const std::string& name, const std::optional<std::filesystem::path>& file,
                  BuildReport& report) {
    if (!file) {
        report.warnings.push_back("no source for " + name + ": the table is shipped empty");
        return {name, {}};
    }
    return loadTipTable(name, *file, report.errors);
}

}  // namespace

BuildReport buildShippedDatabase(const BuildInputs& inputs) {
    BuildReport report;
    Translations translations;
    // Translations report failure by throwing, and the build ends here because the food tables
    // cannot be made without them. The loaders below add to the error list and let the build go
    // on.
    try {
        translations = Translations::load(inputs.translations);
    } catch (const std::exception& e) {
        report.errors.push_back(e.what());
        return report;
    }
    const MeasureWords words = MeasureWords::load(inputs.measureWords, report.errors);
    const auto icons = loadIconList(inputs.iconList, report.errors);
    const auto sources = loadFoodSources(inputs.foodsFolder, words, icons, report.errors);
    report.foodTables = buildFoodTables(sources, words, translations, inputs.limits, report.errors);
    std::vector<TipTable> tips;
    tips.push_back(tipTable("foodTips", inputs.foodTips, report));
    tips.push_back(tipTable("exerciseTips", inputs.exerciseTips, report));
    if (!report.errors.empty()) return report;
    try {
        writeDatabase(inputs.output, report.foodTables, tips);
    } catch (const std::exception& e) {
        // A writer failure joins the same list, so callers need to look only at errors.
        report.errors.push_back(e.what());
    }
    return report;
}

}  // namespace fg::tools
