/*
 * Turns the checked source foods into one table per language, ready for the writer.
 * buildFoodTables first gathers the subcategory texts, then takes every food through the same
 * gates for each language that names it: measure columns, rounding and duplicates. A food that
 * fails a gate is reported and left out, and the minimum counts are checked on what remains.
 * Tables are returned even when errors were found, so the caller must look at the error list
 * before using them. Languages are handled by their index in kLanguages, which also indexes the
 * names of a food and the subcategory texts.
 */
#include "tools/build_database/FoodTables.h"

#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "app/core/LabelFgs.h"
#include "tools/build_database/Catalogue.h"
#include "tools/build_database/MeasureRules.h"
#include "tools/build_database/NumberText.h"
#include "tools/build_database/TsvFile.h"

namespace fg::tools {
namespace {

constexpr int kQuantityDecimals = 2;

// Used only in messages: an amount that does not fit six decimals is still shown, through
// to_string.
std::string amountText(double value) {
    return formatExact(value, 6).value_or(std::to_string(value));
}

// The subcategory texts per language, checked: every key translated, no blanks around the text,
// and no two subcategories (nor the user's own foods) sharing a text, since the chooser selects by text.
std::vector<std::map<std::string, std::string>> subcategoryTexts(const Translations& translations,
                                                                 std::vector<std::string>& errors) {
    std::vector<std::map<std::string, std::string>> texts(kLanguages.size());
    for (size_t lang = 0; lang < kLanguages.size(); ++lang) {
        const std::string code(kLanguages[lang].code);
        // Maps each text back to the key that took it first. The text for the user's own foods
        // goes in before the others, so a subcategory that shares it is reported as a clash.
        std::map<std::string, std::string> keyOfText;
        if (translations.has(kOwnFoodsKey, code))
            keyOfText[translations.get(kOwnFoodsKey, code)] = std::string(kOwnFoodsKey);
        for (const auto& sub : kSubcategories) {
            const std::string key(sub.key);
            std::string text = key;
            if (!sub.literal) {
                if (!translations.has(key, code) || translations.get(key, code).empty()) {
                    errors.push_back("translations: subcategory '" + key + "' has no " + code + " text");
                    // The key stays out of this language's map. Later steps take its absence as a
                    // sign that the error is already reported.
                    continue;
                }
                text = translations.get(key, code);
                // The text is known not to be empty here. For an empty one, size() - 1 would wrap
                // round to npos and match a search that found nothing.
                if (text.find_first_of(" \t\n") == 0 || text.find_last_of(" \t\n") == text.size() - 1)
                    errors.push_back("translations: the " + code + " text of '" + key +
                                     "' has a leading or trailing blank");
            }
            // emplace leaves an existing entry alone, so on a clash it->second names the earlier
            // key. The text is stored all the same, and the build goes on to look for more faults.
            const auto [it, fresh] = keyOfText.emplace(text, key);
            if (!fresh)
                errors.push_back("translations: '" + key + "' and '" + it->second + "' share the " + code +
                                 " text '" + text + "'");
            texts[lang][key] = text;
        }
    }
    return texts;
}

// The measure and quantity columns of one food in one language; nothing (and an error) when a
// household measure does not divide the reference amount as the quantity forms need.
std::optional<MeasureColumns> measureColumns(const SourceFood& food, size_t lang, const MeasureWords& words,
                                             std::vector<std::string>& errors) {
    MeasureColumns columns;
    // The basis counts as a measure too, so a food with two households has three.
    columns.nMeasure = static_cast<int>(food.households.size()) + 1;
    columns.measure = food.basis;
    for (const auto& household : food.households) columns.measure += "," + words.word(household.code, lang);
    const auto fail = [&](const std::string& message) {
        errors.push_back(where(food.file, food.line, message));
        return std::nullopt;
    };
    // Without households the quantity is the reference amount alone, which may have up to two
    // decimals. With households it must be whole.
    if (columns.nMeasure == 1) {
        const auto q1 = formatExact(food.ref, kQuantityDecimals);
        if (!q1)
            return fail("the reference amount " + amountText(food.ref) + " needs more than two decimals");
        columns.quantity = *q1;
        return columns;
    }
    const auto q1 = formatExact(food.ref, 0);
    if (!q1)
        return fail("with household measures the reference amount must be whole, not " +
                    amountText(food.ref));
    columns.quantity = *q1;
    // Only the first household may have a fractional count. With "ml,glass:200,can:330" a
    // reference of 660 ml is 3.3 glasses and 2 cans, which passes; with the cans written first,
    // the 3.3 glasses would have to be whole and the food would be refused.
    for (size_t i = 0; i < food.households.size(); ++i) {
        const auto& household = food.households[i];
        const double count = food.ref / household.amount;
        const auto text = formatExact(count, i == 0 ? kQuantityDecimals : 0);
        if (!text) {
            return fail("the reference amount " + amountText(food.ref) + " " + food.basis + " is not " +
                        (i == 0 ? "a count with at most two decimals" : "a whole number") + " of " +
                        household.code + " (" + amountText(household.amount) + " " + food.basis + " each)");
        }
        columns.quantity += "," + *text;
        // The first count always shows a decimal point, so a 2 is written as 2.0; the later ones
        // stay whole.
        if (i == 0 && text->find('.') == std::string::npos) columns.quantity += ".0";
    }
    return columns;
}

// The format must take exactly one double. Text beyond 31 characters is cut off by snprintf.
std::string fixedText(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Why the half-point rounding of the row's stored FGS moves it too far, or nothing when it keeps
// within the bound.
std::string roundingProblem(const SourceFood& food) {
    const auto rounding = referenceRounding(food);
    // Either limit is enough. Storing 0.5 for an exact 0.6 is a share of about -17 %, beyond the
    // 10 % allowed. On a reference of 100 it also moves 100 units by 0.1 and is a problem, but on
    // 250 it moves them by 0.04 and passes.
    if (rounding.withinBound()) return {};
    return "the reference amount " + amountText(food.ref) + " " + food.basis + " rounds " +
           fixedText("%.2f", rounding.exact) + " FGS to " + fixedText("%.1f", rounding.stored) + " (" +
           fixedText("%+.0f %%", rounding.share() * 100) +
           "): choose a reference amount whose rounding stays within " +
           fixedText("%.0f %%", kMaxRoundingShare * 100) + " or " +
           fixedText("%.2f", kMaxRoundingPerHundred) + " FGS on 100 " + food.basis;
}

// Marks a food as local to one language: that name is filled and the other five are empty.
bool namedOnlyIn(const SourceFood& food, size_t lang) {
    for (size_t other = 0; other < food.names.size(); ++other) {
        if (other != lang && !food.names[other].empty()) return false;
    }
    return !food.names[lang].empty();
}

// The minimums are inclusive, and they count rows that made it into the table, so a food refused
// earlier can also bring a shortage message here.
void checkCounts(const FoodTable& table, size_t localRows, const std::map<std::string, std::string>& texts,
                 const FoodLimits& limits, std::vector<std::string>& errors) {
    std::map<std::string, size_t> perText;
    for (const auto& row : table.rows) ++perText[row.foodType];
    for (const auto& sub : kSubcategories) {
        const auto text = texts.find(std::string(sub.key));
        if (text == texts.end()) continue;  // already reported as untranslated
        // Rows carry the translated text, not the key, so the count is looked up by text. A
        // subcategory without rows gets 0 from the map's operator[].
        const size_t count = perText[text->second];
        if (count < limits.minPerSubcategory)
            errors.push_back(table.name + ": subcategory '" + std::string(sub.key) + "' has " +
                             std::to_string(count) + " foods, at least " +
                             std::to_string(limits.minPerSubcategory) + " needed");
    }
    if (table.rows.size() < limits.minPerTable)
        errors.push_back(table.name + ": " + std::to_string(table.rows.size()) + " foods, at least " +
                         std::to_string(limits.minPerTable) + " needed");
    if (localRows < limits.minLocalPerTable)
        errors.push_back(table.name + ": " + std::to_string(localRows) + " foods named only in " +
                         table.language + ", at least " + std::to_string(limits.minLocalPerTable) +
                         " of its own country's foods needed");
}

}  // namespace

std::vector<FoodTable> buildFoodTables(const std::vector<SourceFood>& foods, const MeasureWords& words,
                                       const Translations& translations, const FoodLimits& limits,
                                       std::vector<std::string>& errors) {
    // Marks where this function's own errors begin, so that the clean-up at the end leaves earlier
    // entries untouched.
    const size_t firstError = errors.size();
    const auto texts = subcategoryTexts(translations, errors);
    std::vector<FoodTable> tables;
    for (size_t lang = 0; lang < kLanguages.size(); ++lang) {
        FoodTable table{std::string(kLanguages[lang].foodTable), std::string(kLanguages[lang].code), {}};
        // Pairs of subcategory text and name. The same name may appear in two subcategories, but
        // not twice in one.
        std::set<std::pair<std::string, std::string>> seen;
        size_t localRows = 0;
        for (const auto& food : foods) {
            const std::string& name = food.names[lang];
            if (name.empty()) continue;
            const auto text = texts[lang].find(food.subcategory);
            if (text == texts[lang].end()) continue;  // the missing translation is already reported
            const auto columns = measureColumns(food, lang, words, errors);
            if (!columns) continue;
            // The columns just built are checked again as text, in the form in which the table
            // will hold them.
            const auto check = checkMeasureColumns(*columns);
            if (!check.ok()) {
                errors.push_back(where(food.file, food.line, table.name + ": " + check.error));
                continue;
            }
            if (const auto problem = roundingProblem(food); !problem.empty()) {
                errors.push_back(where(food.file, food.line, problem));
                continue;
            }
            // This gate comes last because it records the pair: a food refused above does not
            // block a later one with the same name.
            if (!seen.emplace(text->second, name).second) {
                errors.push_back(where(
                    food.file, food.line,
                    table.name + ": '" + name + "' is already in subcategory '" + food.subcategory + "'"));
                continue;
            }
            if (namedOnlyIn(food, lang)) ++localRows;
            // Same scaling and same formula as in referenceRounding, so the value stored is the
            // one whose rounding was checked.
            const double scale = food.ref / food.per;
            table.rows.push_back({name, text->second, food.icon, columns->nMeasure, columns->measure,
                                  columns->quantity,
                                  labelFgsPerServing(food.kcal * scale, food.fat * scale)});
        }
        checkCounts(table, localRows, texts[lang], limits, errors);
        tables.push_back(std::move(table));
    }
    // A fault of a source row shows in every language's table; report it once.
    std::set<std::string> reported;
    // Messages are compared as whole texts. A measure or rounding fault reads the same in every
    // language and shrinks to one entry, while messages that carry the table name stay separate.
    // The order of first appearance is kept.
    std::vector<std::string> kept(errors.begin(), errors.begin() + static_cast<std::ptrdiff_t>(firstError));
    for (size_t i = firstError; i < errors.size(); ++i) {
        if (reported.insert(errors[i]).second) kept.push_back(errors[i]);
    }
    errors = std::move(kept);
    return tables;
}

}  // namespace fg::tools
