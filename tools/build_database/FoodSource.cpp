/*
 * Reads the food source tables into SourceFood records and checks what can be judged from one row
 * alone. loadFoodSources walks the files in name order and passes each row to readRow, which
 * either returns a complete food or records one error and drops the row. The measure column is
 * parsed apart, into a metric basis and household measures with their sizes. Icons are checked
 * twice, against the shipped list and against the kind of food. referenceRounding stands apart
 * from the loading and works out how far a food's stored points lie from the exact ones.
 */
#include "tools/build_database/FoodSource.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>

#include "app/core/LabelFgs.h"
#include "tools/build_database/Catalogue.h"
#include "tools/build_database/MeasureRules.h"
#include "tools/build_database/NumberText.h"
#include "tools/build_database/TsvFile.h"

namespace fg::tools {
namespace {

// Together with the metric basis this makes the four measures named in the error message.
constexpr size_t kMaxHouseholdMeasures = 3;

// The match is exact, including case. The pointer leads into the constant table, so it stays
// valid; null means an unknown key.
const Subcategory* findSubcategory(const std::string& key) {
    const auto it = std::find_if(kSubcategories.begin(), kSubcategories.end(),
                                 [&](const Subcategory& s) { return s.key == key; });
    return it == kSubcategories.end() ? nullptr : &*it;
}

// The icons a kind of food may use, as asset paths.
std::vector<std::string> iconsOfKind(std::string_view kind) {
    std::vector<std::string> paths;
    for (const auto& entry : kFoodKinds) {
        if (entry.name != kind) continue;
        size_t start = 0;
        // In "oil candy spoon" the blanks are at 3 and 9, and the end, 15, stands in for a last
        // one. The start then becomes 16, which ends the loop.
        while (start < entry.icons.size()) {
            size_t blank = entry.icons.find(' ', start);
            if (blank == std::string_view::npos) blank = entry.icons.size();
            paths.push_back("assets/icons/food/" + std::string(entry.icons.substr(start, blank - start)) +
                            ".png");
            start = blank + 1;
        }
    }
    // A kind with no entry in kFoodKinds gives an empty list, and readRow then refuses every icon
    // for it.
    return paths;
}

std::string joinedIconNames(const std::vector<std::string>& paths) {
    std::string out;
    for (const auto& path : paths) {
        const auto name = std::filesystem::path(path).stem().string();
        out += (out.empty() ? "" : ", ") + name;
    }
    return out;
}

// The casts matter for UTF-8 names: isspace is undefined for the negative values a plain char may
// hold.
bool hasOuterBlank(const std::string& text) {
    return !text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) ||
                             std::isspace(static_cast<unsigned char>(text.back())));
}

// "gr", "gr,unit:60", "ml,glass:200,can:330": the basis first, then household measures with their size.
std::string parseMeasures(const std::string& text, const MeasureWords& words, SourceFood& food) {
    // Returns an empty string on success and the problem otherwise. On a problem the food may be
    // half filled, so the caller must drop it. "ml,glass:200,can:330" gives the basis ml and two
    // households, kept in the written order because the first one follows a looser rule when the
    // quantities are made.
    std::vector<std::string> tokens;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // For the last token comma is npos, and substr cuts the oversized length at the end of the
        // text. Even an empty text gives one token, so front() below has something to read.
        tokens.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (!isMetricMeasure(tokens.front())) return "measures must start with gr or ml: '" + text + "'";
    food.basis = tokens.front();
    if (tokens.size() - 1 > kMaxHouseholdMeasures) return "more than 4 measures: '" + text + "'";
    for (size_t i = 1; i < tokens.size(); ++i) {
        const auto colon = tokens[i].find(':');
        if (colon == std::string::npos)
            return "household measure '" + tokens[i] + "' needs its size, as unit:60";
        HouseholdMeasure measure{tokens[i].substr(0, colon), 0};
        if (!words.has(measure.code)) return "unknown household measure '" + measure.code + "'";
        const auto amount = parsePlainDecimal(tokens[i].substr(colon + 1));
        // The size must be above zero because the reference amount is later divided by it.
        if (!amount || *amount <= 0) return "household measure '" + tokens[i] + "' needs a size above 0";
        for (const auto& earlier : food.households) {
            if (earlier.code == measure.code) return "household measure '" + measure.code + "' given twice";
        }
        measure.amount = *amount;
        food.households.push_back(measure);
    }
    return {};
}

std::optional<SourceFood> readRow(const TsvFile& file, const TsvRow& row, const MeasureWords& words,
                                  const std::set<std::string>& icons, std::vector<std::string>& errors) {
    // Cells are taken by position in the order of kFoodHeader: 0 to 5 are the names, 6 the
    // subcategory, 7 the icon, 8 the measures and 9 to 12 the numbers. The row must therefore have
    // all 13.
    SourceFood food;
    food.file = file.path;
    food.line = row.line;
    // Each use returns at once, so a row reports only the first rule it breaks here.
    const auto fail = [&](const std::string& message) {
        errors.push_back(where(file.path, row.line, message));
        return std::nullopt;
    };
    bool anyName = false;
    for (size_t lang = 0; lang < kLanguages.size(); ++lang) {
        // An empty name is allowed and keeps the food out of that language's table; only a row
        // with no name at all is refused.
        food.names[lang] = row.cells[lang];
        if (hasOuterBlank(food.names[lang]))
            return fail("the " + std::string(kLanguages[lang].code) +
                        " name has a leading or trailing blank");
        anyName = anyName || !food.names[lang].empty();
    }
    if (!anyName) return fail("the food has no name in any language");
    food.subcategory = row.cells[6];
    const Subcategory* subcategory = findSubcategory(food.subcategory);
    if (!subcategory) return fail("unknown subcategory '" + food.subcategory + "'");
    food.icon = row.cells[7];
    if (!icons.count(food.icon)) return fail("icon '" + food.icon + "' is not one the app ships");
    const auto kindIcons = iconsOfKind(subcategory->kind);
    if (std::find(kindIcons.begin(), kindIcons.end(), food.icon) == kindIcons.end())
        return fail("icon '" + food.icon + "' does not show a " + std::string(subcategory->kind) + " (" +
                    food.subcategory + "): use " + joinedIconNames(kindIcons));
    if (auto problem = parseMeasures(row.cells[8], words, food); !problem.empty()) return fail(problem);
    const char* numberColumns[] = {"ref", "per", "kcal", "fat"};
    double* numbers[] = {&food.ref, &food.per, &food.kcal, &food.fat};
    for (size_t i = 0; i < 4; ++i) {
        const auto value = parsePlainDecimal(row.cells[9 + i]);
        if (!value)
            return fail(std::string(numberColumns[i]) + " '" + row.cells[9 + i] +
                        "' is not a plain decimal number");
        *numbers[i] = *value;
    }
    // Both amounts serve as divisors later, ref for the rounding on 100 units and per for the
    // scale. In the energy check that follows, 10 g of fat need 90 kcal: 87 kcal pass, as 87 *
    // 1.03 + 1 is 90.61, but 86 give 89.58 and fail.
    if (food.ref <= 0) return fail("the reference amount is 0");
    if (food.per <= 0) return fail("the nutrition figures are for an amount of 0");
    // Fat alone holds 9 kcal a gram: more fat than the energy allows is a typing slip.
    if (food.fat * 9.0 > food.kcal * 1.03 + 1.0)
        return fail("fat " + row.cells[12] + " g is more than " + row.cells[11] + " kcal can hold");
    // Equality passes, so a pure fat with 100 g in 100 is accepted.
    if (food.fat > food.per) return fail("more grams of fat than the amount of food");
    return food;
}

}  // namespace

// Needs ref and per above zero, as readRow ensures. With ref 50, per 100, 200 kcal and 10 g of fat
// the scale is 0.5, so exact is 100 / 50 + 5 * 0.0832 = 2.416. If 2.5 is stored, the difference of
// 0.084 on 50 units makes perHundred 0.168.
ReferenceRounding referenceRounding(const SourceFood& food) {
    const double scale = food.ref / food.per;
    ReferenceRounding rounding;
    rounding.exact = food.kcal * scale / 50.0 + food.fat * scale * 0.0832;
    rounding.stored = labelFgsPerServing(food.kcal * scale, food.fat * scale);
    rounding.perHundred = std::abs(rounding.stored - rounding.exact) * 100.0 / food.ref;
    return rounding;
}

// Lines are kept as they stand, so they must equal the icon cells character for character. Empty
// lines and those starting with # are skipped.
std::set<std::string> loadIconList(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::set<std::string> icons;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return icons;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') icons.insert(line);
    }
    return icons;
}

std::vector<SourceFood> loadFoodSources(const std::filesystem::path& folder, const MeasureWords& words,
                                        const std::set<std::string>& icons,
                                        std::vector<std::string>& errors) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
    }
    if (ec || files.empty()) {
        errors.push_back(folder.string() + ": no food tables (*.tsv) found");
        return {};
    }
    // Directory order is not specified, so sorting is what keeps the row order the same from build
    // to build.
    std::sort(files.begin(), files.end());
    std::vector<SourceFood> foods;
    for (const auto& path : files) {
        const TsvFile file = readTsv(path, {kFoodHeader.begin(), kFoodHeader.end()}, errors);
        for (const auto& row : file.rows) {
            if (auto food = readRow(file, row, words, icons, errors)) foods.push_back(std::move(*food));
        }
    }
    return foods;
}

}  // namespace fg::tools
