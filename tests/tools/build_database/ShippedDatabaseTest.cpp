// Checks the database the build ships, as the app will read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "FixtureFolder.h"
#include "SqliteReader.h"
#include "app/core/Translations.h"
#include "app/logging/ChooserLists.h"
#include "tools/build_database/Catalogue.h"
#include "tools/build_database/DatabaseBuild.h"
#include "tools/build_database/FoodSource.h"
#include "tools/build_database/MeasureRules.h"

namespace {

const std::filesystem::path kShipped = std::filesystem::path(FG_RESOURCES_DIR) / "mydatabase.sqlite";
const std::filesystem::path kData = std::filesystem::path(FG_SOURCE_DIR) / "data";

// Gives the text a row's foodType must hold in this language: literal labels are the same in every
// table, the others go through the translations.
std::string subcategoryText(const fg::Translations& translations, const fg::tools::Subcategory& sub,
                            std::string_view language) {
    return sub.literal ? std::string(sub.key) : translations.get(sub.key, language);
}

}  // namespace

// Requires at least 12 foods in every subcategory and 500 in every table.
TEST(ShippedDatabase, EveryTableAndSubcategoryIsFull) {
    ASSERT_TRUE(std::filesystem::exists(kShipped)) << kShipped;
    SqliteReader db(kShipped);
    const auto translations = fg::Translations::load(kData / "translations.json");
    for (const auto& language : fg::tools::kLanguages) {
        const std::string table(language.foodTable);
        std::map<std::string, int> perType;
        for (const auto& row : db.rows("SELECT foodType, COUNT(*) FROM " + table + " GROUP BY foodType"))
            perType[row[0]] = std::stoi(row[1]);
        int total = 0;
        std::set<std::string> known;
        for (const auto& sub : fg::tools::kSubcategories) {
            const std::string text = subcategoryText(translations, sub, language.code);
            known.insert(text);
            // Indexing the map adds a zero for a subcategory without rows, so a gap is reported as
            // 0 against 12. The added entry does no harm in the last loop, because its text is
            // already in known.
            EXPECT_GE(perType[text], 12) << table << " " << sub.key << " (" << text << ")";
            total += perType[text];
        }
        EXPECT_GE(total, 500) << table;
        // Nothing else: every row sits in a subcategory the chooser offers.
        for (const auto& [text, count] : perType)
            EXPECT_TRUE(known.count(text)) << table << " has " << count << " rows of '" << text << "'";
    }
}

TEST(ShippedDatabase, EveryRowHasColumnsTheChooserCanReadAndPointsOfItsLabel) {
    SqliteReader db(kShipped);
    std::vector<std::string> errors;
    const auto icons = fg::tools::loadIconList(kData / "food_icons.txt", errors);
    // Without the icon list, every row below would be reported for its image and hide the real
    // cause.
    ASSERT_TRUE(errors.empty());
    for (const auto& language : fg::tools::kLanguages) {
        const std::string table(language.foodTable);
        // Pairs of subcategory and name: a name may return under another subcategory of the same
        // table, but not within one.
        std::set<std::pair<std::string, std::string>> seen;
        for (const auto& row :
             db.rows("SELECT name, foodType, image, nMeasure, measure, quantity, FGS FROM " + table)) {
            const std::string where = table + ": " + row[0];
            const auto check = fg::tools::checkMeasureColumns({std::stoi(row[3]), row[4], row[5]});
            EXPECT_TRUE(check.ok()) << where << ": " << check.error;
            const double fgs = std::stod(row[6]);
            EXPECT_GE(fgs, 0) << where;
            // Twice the points must be a whole number: 3.5 gives 7 and passes, 3.25 gives 6.5 and
            // fails.
            EXPECT_EQ(fgs * 2, std::floor(fgs * 2)) << where << " is not worth half points";
            EXPECT_TRUE(icons.count(row[2])) << where << ": " << row[2];
            EXPECT_TRUE(seen.emplace(row[1], row[0]).second) << where << " twice";
        }
    }
}

// Fails when a source file was changed without building the database again, and also when the
// build writes anything that differs from run to run.
TEST(ShippedDatabase, IsWhatTheSourcesBuildByteForByte) {
    // Used only as a temporary folder that is removed at the end; the sources below come from the
    // real data folder.
    FixtureFolder scratch;
    fg::tools::BuildInputs in;
    in.foodsFolder = kData / "foods";
    in.measureWords = kData / "food_measures.tsv";
    in.iconList = kData / "food_icons.txt";
    in.translations = kData / "translations.json";
    // Tip files are optional: the path is set only when the file exists.
    if (std::filesystem::exists(kData / "tips/foodTips.tsv")) in.foodTips = kData / "tips/foodTips.tsv";
    if (std::filesystem::exists(kData / "tips/exerciseTips.tsv"))
        in.exerciseTips = kData / "tips/exerciseTips.tsv";
    in.output = scratch.root() / "rebuilt.sqlite";
    const auto report = fg::tools::buildShippedDatabase(in);
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(FixtureFolder::read(in.output), FixtureFolder::read(kShipped));
}

// Pasta and pulses are weighed dry or cooked, at 2 to 3 times the difference: a dry staple says so in
// every language, and a cooked form sits where the chooser asks for no cooking, so no factor lands on
// a food that is already cooked.
TEST(ShippedDatabase, DryStaplesSayTheyAreDryAndCookedFormsGetNoCookingStep) {
    // Keyed by the language codes of kLanguages. A language added there needs an entry here, or
    // at() throws below.
    const std::map<std::string, std::vector<std::string>> dryWords = {
        {"en", {"dry", "uncooked"}},
        {"es", {"seco", "seca", "secos", "secas", "cruda", "crudos"}},
        {"de", {"ungekocht", "getrocknet"}},
        {"fr", {"sec", "secs", "sèches", "crues", "crus"}},
        {"it", {"crudi", "crude", "cruda", "secchi", "secche"}},
        {"pt", {"cru", "crua", "crus", "cruas", "seco", "seca", "secas"}},
    };
    // The word must close the name and follow a space, so "Lentils, dry" matches "dry" but
    // "laundry" does not, nor does the word alone.
    const auto endsWithWord = [](const std::string& name, const std::string& word) {
        return name.size() > word.size() && name.compare(name.size() - word.size(), word.size(), word) == 0 &&
               (name[name.size() - word.size() - 1] == ' ');
    };
    std::vector<std::string> errors;
    const auto words = fg::tools::MeasureWords::load(kData / "food_measures.tsv", errors);
    const auto icons = fg::tools::loadIconList(kData / "food_icons.txt", errors);
    const auto foods = fg::tools::loadFoodSources(kData / "foods", words, icons, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto translations = fg::Translations::load(kData / "translations.json");
    int dry = 0, cooked = 0;
    for (const auto& food : foods) {
        const bool staple = food.subcategory == "Pasta" || food.subcategory == "Legumes";
        // Energy per 100 tells dry from cooked: 175 kcal per 50 counts as 350 and is taken as dry,
        // while 130 per 100 is passed over.
        if (staple && food.kcal * 100 / food.per >= 250) {
            ++dry;
            // Names and kLanguages share their index, so the position picks the word list. An
            // empty name means the food is not in that table.
            for (size_t lang = 0; lang < food.names.size(); ++lang) {
                const std::string& name = food.names[lang];
                if (name.empty()) continue;
                const auto& list = dryWords.at(std::string(fg::tools::kLanguages[lang].code));
                EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                                        [&](const std::string& w) { return endsWithWord(name, w); }))
                    << food.file.filename().string() << ":" << food.line << " '" << name
                    << "' is not named dry";
            }
        }
        // ", cooked" has eight characters, so the length check asks for some name in front of it.
        if (food.names[0].size() > 8 && food.names[0].ends_with(", cooked")) {
            ++cooked;
            // needsCookingStep is given the label the chooser shows, not the key, so the key is
            // translated to English first.
            EXPECT_FALSE(fg::needsCookingStep(translations.get(food.subcategory, "en"), translations, "en"))
                << food.names[0] << " is under " << food.subcategory << ", which asks how it is cooked";
        }
    }
    // The 17 pastas and 11 pulses as bought, and the cooked rice, grains, pasta and pulses.
    EXPECT_GE(dry, 28);
    // These minimums keep the test from passing on nothing, should the energy limit or the name
    // ending stop matching any food.
    EXPECT_GE(cooked, 26);
}
