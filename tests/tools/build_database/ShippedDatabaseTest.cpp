// Checks the database the build ships, as the app will read it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "FixtureFolder.h"
#include "SqliteReader.h"
#include "app/core/Translations.h"
#include "tools/build_database/Catalogue.h"
#include "tools/build_database/DatabaseBuild.h"
#include "tools/build_database/FoodSource.h"
#include "tools/build_database/MeasureRules.h"

namespace {

const std::filesystem::path kShipped = std::filesystem::path(FG_RESOURCES_DIR) / "mydatabase.sqlite";
const std::filesystem::path kData = std::filesystem::path(FG_SOURCE_DIR) / "data";

std::string subcategoryText(const fg::Translations& translations, const fg::tools::Subcategory& sub,
                            std::string_view language) {
    return sub.literal ? std::string(sub.key) : translations.get(sub.key, language);
}

}  // namespace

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
    ASSERT_TRUE(errors.empty());
    for (const auto& language : fg::tools::kLanguages) {
        const std::string table(language.foodTable);
        std::set<std::pair<std::string, std::string>> seen;
        for (const auto& row :
             db.rows("SELECT name, foodType, image, nMeasure, measure, quantity, FGS FROM " + table)) {
            const std::string where = table + ": " + row[0];
            const auto check = fg::tools::checkMeasureColumns({std::stoi(row[3]), row[4], row[5]});
            EXPECT_TRUE(check.ok()) << where << ": " << check.error;
            const double fgs = std::stod(row[6]);
            EXPECT_GE(fgs, 0) << where;
            EXPECT_EQ(fgs * 2, std::floor(fgs * 2)) << where << " is not worth half points";
            EXPECT_TRUE(icons.count(row[2])) << where << ": " << row[2];
            EXPECT_TRUE(seen.emplace(row[1], row[0]).second) << where << " twice";
        }
    }
}

TEST(ShippedDatabase, IsWhatTheSourcesBuildByteForByte) {
    FixtureFolder scratch;
    fg::tools::BuildInputs in;
    in.foodsFolder = kData / "foods";
    in.measureWords = kData / "food_measures.tsv";
    in.iconList = kData / "food_icons.txt";
    in.translations = kData / "translations.json";
    if (std::filesystem::exists(kData / "tips/foodTips.tsv")) in.foodTips = kData / "tips/foodTips.tsv";
    if (std::filesystem::exists(kData / "tips/exerciseTips.tsv"))
        in.exerciseTips = kData / "tips/exerciseTips.tsv";
    in.output = scratch.root() / "rebuilt.sqlite";
    const auto report = fg::tools::buildShippedDatabase(in);
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(FixtureFolder::read(in.output), FixtureFolder::read(kShipped));
}
