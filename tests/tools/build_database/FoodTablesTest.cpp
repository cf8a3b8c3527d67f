/*
 * Runs fixture files through the loaders and the table builder, then checks the rows and the
 * messages that come out. Each test copies the fixture, may append rows or rewrite the
 * translations, and calls build(), which reads the files anew. Faults in the data arrive as texts
 * in one shared list, so tests search it for parts of messages instead of expecting exceptions.
 * Tables are returned beside the errors, which lets a test see what survives a bad row.
 */
#include "tools/build_database/FoodTables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "FixtureFolder.h"
#include "tools/build_database/FoodSource.h"

using fg::tools::FoodLimits;
using fg::tools::FoodRow;
using fg::tools::FoodTable;

namespace {

// Result of one run. Both members can be filled at once: an error in one row does not empty the
// tables.
struct Built {
    std::vector<FoodTable> tables;
    std::vector<std::string> errors;
};

// Measure words and icons are loaded first because the food loader checks rows against both. All
// steps append to the same error list, so an empty list means that loading and table building both
// passed. The default limits of zero ask for no minimum number of foods.
Built build(const FixtureFolder& fixture, FoodLimits limits = {0, 0, 0}) {
    Built built;
    const auto in = fixture.inputs();
    const auto words = fg::tools::MeasureWords::load(in.measureWords, built.errors);
    const auto icons = fg::tools::loadIconList(in.iconList, built.errors);
    const auto sources = fg::tools::loadFoodSources(in.foodsFolder, words, icons, built.errors);
    built.tables = fg::tools::buildFoodTables(sources, words, fg::Translations::load(in.translations), limits,
                                              built.errors);
    return built;
}

// The reference points into built, which must outlive it. A missing table throws, so the test
// fails with the table's name instead of reading past the end.
const FoodTable& table(const Built& built, const std::string& name) {
    const auto it = std::find_if(built.tables.begin(), built.tables.end(),
                                 [&](const FoodTable& t) { return t.name == name; });
    if (it == built.tables.end()) throw std::runtime_error("no table " + name);
    return *it;
}

std::vector<std::string> names(const FoodTable& t) {
    std::vector<std::string> out;
    for (const auto& row : t.rows) out.push_back(row.name);
    return out;
}

// Matches a substring of one message. Two calls in a row may be satisfied by two different
// messages, so text that must stand together has to be passed as one part.
bool mentions(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& errors) {
    std::string out;
    for (const auto& e : errors) out += e + "\n";
    return out;
}

}  // namespace

// The order is part of the contract: whole vectors are compared, so a swapped table or row fails
// even when the contents are right.
TEST(FoodTables, MakesTheSixTablesInLanguageOrderFromTheSourceRowsInFileOrder) {
    FixtureFolder fixture;
    const auto built = build(fixture);
    ASSERT_TRUE(built.errors.empty()) << joined(built.errors);
    std::vector<std::string> tableNames;
    for (const auto& t : built.tables) tableNames.push_back(t.name);
    EXPECT_EQ(tableNames,
              (std::vector<std::string>{"foodsEn", "foodsEs", "foodsDe", "foodsFr", "foodsIt", "foodsPt"}));
    // Fuet appears here and in neither of the other two lists, as the fixture names it in Spanish
    // but not in English or Portuguese.
    EXPECT_EQ(names(table(built, "foodsEs")),
              (std::vector<std::string>{"Lomo de cerdo", "Panceta fresca", "Fuet", "Whopper", "Cerveza"}));
    // A food with an empty name cell belongs only to the kitchens that name it.
    EXPECT_EQ(names(table(built, "foodsEn")),
              (std::vector<std::string>{"Pork loin", "Pork belly", "Whopper", "Beer"}));
    EXPECT_EQ(names(table(built, "foodsPt")),
              (std::vector<std::string>{"Lombo de porco", "Entremeada", "Whopper", "Cerveja"}));
}

// Points are kcal / 50 plus grams of fat times 0.0832, both for the reference amount, rounded to
// the nearest half. So 3.99 is stored as 4.0, 14.77 as 15.0, 3.45 as 3.5 and 15.7 as 15.5.
TEST(FoodTables, WritesEachColumnInTheTablesLanguage) {
    FixtureFolder fixture;
    const auto built = build(fixture);
    ASSERT_TRUE(built.errors.empty()) << joined(built.errors);
    struct Expected {
        const char* table;
        size_t row;
        FoodRow food;
    };
    // The quantity text lists the reference amount in each measure, in the order of the measure
    // text: 330 ml of beer is 330 ml, 1.65 glasses and 1 can. The second entry keeps a decimal
    // point even when whole, as in 120,1.0, while the third is written without one. The food type
    // and the household measures change with the table, but the numbers do not.
    const Expected cases[] = {
        // 120 g at 143 kcal and 5.6 g fat per 100 g: 171.6 / 50 + 6.72 * 0.0832 = 3.99
        {"foodsEs", 0, {"Lomo de cerdo", "Cerdo", "assets/icons/food/meat.png", 2, "gr,ud", "120,1.0", 4.0}},
        {"foodsDe",
         0,
         {"Schweinelende", "Schwein", "assets/icons/food/meat.png", 2, "gr,Stk", "120,1.0", 4.0}},
        // only grams: the reference amount alone; 10.36 + 4.41 = 14.77
        {"foodsFr", 1, {"Poitrine de porc", "Porc", "assets/icons/food/meat.png", 1, "gr", "100", 15.0}},
        // 30 g of 430 kcal / 35 g fat: 2.58 + 0.87 = 3.45, three units of 10 g
        {"foodsEs", 2, {"Fuet", "Embutidos", "assets/icons/food/meat.png", 2, "gr,ud", "30,3.0", 3.5}},
        // figures for the item itself: 12.7 + 3.0 = 15.7; the chain's label stays literal
        {"foodsIt",
         2,
         {"Whopper", "Burger King", "assets/icons/food/hamburger.png", 2, "gr,pz", "270,1.0", 15.5}},
        // 330 ml at 43 kcal: 2.84; a can is 1.65 glasses
        {"foodsPt",
         3,
         {"Cerveja", "Alcoholic drinks (pt)", "assets/icons/food/beer.png", 3, "ml,copo,lata", "330,1.65,1",
          3.0}},
        {"foodsEn",
         3,
         {"Beer", "Alcoholic drinks", "assets/icons/food/beer.png", 3, "ml,glass,can", "330,1.65,1", 3.0}},
    };
    for (const auto& c : cases) {
        const auto& rows = table(built, c.table).rows;
        // Stops the test before the index below could run past a table that came out too short.
        ASSERT_LT(c.row, rows.size()) << c.table;
        const FoodRow& row = rows[c.row];
        const std::string where = std::string(c.table) + " row " + std::to_string(c.row);
        EXPECT_EQ(row.name, c.food.name) << where;
        EXPECT_EQ(row.foodType, c.food.foodType) << where;
        EXPECT_EQ(row.image, c.food.image) << where;
        EXPECT_EQ(row.nMeasure, c.food.nMeasure) << where;
        EXPECT_EQ(row.measure, c.food.measure) << where;
        EXPECT_EQ(row.quantity, c.food.quantity) << where;
        // Halves are exact in binary, so a difference here means another rounding step and not
        // floating-point noise.
        EXPECT_DOUBLE_EQ(row.fgs, c.food.fgs) << where;
    }
}

// Each case appends one bad row to an otherwise good fixture and expects two things: a message
// that points to file and line, and a part of the text that names the broken rule.
TEST(FoodTables, RefusesRowsThatBreakTheRulesAndSaysWhere) {
    struct BadRow {
        const char* row;
        const char* reason;
    };
    // A row has 13 tab-separated cells: six names in the order en, es, de, fr, it, pt, then
    // subcategory, icon, measures, reference amount, the amount the figures are for, kcal and fat.
    // Keep that count when adding a case, or the cell-count message comes up instead of the
    // intended one. For the sizes: 100 g in units of 60 g is 1.666..., which two decimals cannot
    // hold, and 120 g is 2.0 units but 2.4 glasses of 50 g, where the third measure must be whole.
    const BadRow cases[] = {
        {"\t\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr\t100\t100\t100\t1\n", "no name in any language"},
        {" Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr\t100\t100\t100\t1\n",
         "leading or trailing blank"},
        {"Pork\tCerdo\t\t\t\t\tBeef\tassets/icons/food/meat.png\tgr\t100\t100\t100\t1\n",
         "unknown subcategory 'Beef'"},
        {"Pork\tCerdo\t\t\t\t\tEntered by the user\tassets/icons/food/meat.png\tgr\t100\t100\t100\t1\n",
         "unknown subcategory"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/egg.png\tgr\t100\t100\t100\t1\n",
         "icon 'assets/icons/food/egg.png'"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tunit:60\t60\t100\t100\t1\n",
         "must start with gr or ml"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tg,unit:60\t60\t100\t100\t1\n",
         "must start with gr or ml"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr,unit\t60\t100\t100\t1\n",
         "needs its size"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr,cup:60\t60\t100\t100\t1\n",
         "unknown household measure 'cup'"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr,unit:0\t60\t100\t100\t1\n",
         "size above 0"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr,unit:60,unit:30\t60\t100\t100\t1\n",
         "given twice"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/"
         "meat.png\tgr,unit:1,glass:1,can:1,unit:2\t2\t100\t100\t1\n",
         "more than 4 measures"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr\t0\t100\t100\t1\n",
         "reference amount is 0"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr\t100\t0\t100\t1\n", "amount of 0"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr\t100\t100\t1,5\t1\n",
         "kcal '1,5' is not a plain decimal"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr\t100\t100\t100\t-1\n",
         "fat '-1' is not a plain decimal"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr\t100\t100\t100\t50\n",
         "more than 100 kcal can hold"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr\t100\t100\t100\n",
         "has 12 cells, the header 13"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr\t100\t100\t100\t1\r\n",
         "carriage return"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr\t100\t100\t100\t1\xff\n",
         "not valid UTF-8"},
        // household sizes must divide the reference amount as the quantity forms allow
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr,unit:60\t100\t100\t100\t1\n",
         "at most two decimals of unit"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr,unit:60,glass:50\t120\t100\t100\t1\n",
         "not a whole number of glass"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr,unit:60\t60.5\t100\t100\t1\n",
         "must be whole"},
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr\t0.125\t100\t100\t1\n",
         "more than two decimals"},
        // a shipped icon that shows another kind of food: a drink for a cut of meat
        {"Pork\tCerdo\t\t\t\t\tPork\tassets/icons/food/beer.png\tgr\t100\t100\t100\t1\n",
         "icon 'assets/icons/food/beer.png' does not show a meat (Pork): use meat"},
        {"Bread\tPan\t\t\t\t\tBread\tassets/icons/food/beer.png\tgr\t100\t100\t265\t1.6\n",
         "icon 'assets/icons/food/beer.png' does not show a bread (Bread): use bread"},
        // 10 g of mustard: 0.16 FGS stored as 0, so every amount of it would log nothing
        {"Mustard\tMostaza\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr,unit:10\t10\t100\t66\t3.3\n",
         "the reference amount 10 gr rounds 0.16 FGS to 0.0 (-100 %)"},
        // 80 g of lettuce: 0.25 stored as 0.5, twice its worth
        {"Lettuce\tLechuga\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr,unit:80\t80\t100\t15\t0.2\n",
         "rounds 0.25 FGS to 0.5 (+97 %): choose a reference amount whose rounding stays within 10 % or "
         "0.05 FGS on 100 gr"},
    };
    for (const auto& c : cases) {
        FixtureFolder fixture;
        fixture.append("foods/01-meat.tsv", c.row);
        const auto built = build(fixture);
        // The fixture file holds a header, a note and three rows: the appended row is line 6.
        EXPECT_TRUE(mentions(built.errors, "01-meat.tsv:6: ")) << c.row << joined(built.errors);
        EXPECT_TRUE(mentions(built.errors, c.reason)) << c.row << joined(built.errors);
        // The appended rows leave the German cell empty, so these four are the fixture's own
        // foods: one refused row must not take the rest of the build with it.
        EXPECT_EQ(names(table(built, "foodsDe")).size(), 4u) << "the sound rows are still built";
    }
}

// Names are compared within one table and one subcategory, so the same text is a duplicate or not
// depending on where it stands.
TEST(FoodTables, RefusesTheSameNameTwiceInOneSubcategoryOfOneTable) {
    FixtureFolder fixture;
    // Same Spanish name as the loin, different food in every other language.
    fixture.append(
        "foods/02-out.tsv",
        "Pork fillet\tLomo de cerdo\tSchweinefilet\tFilet de porc\tFiletto di maiale\tLombinho\tPork\t"
        "assets/icons/food/meat.png\tgr\t100\t100\t120\t3\n"
        // A name may repeat in another subcategory.
        "Whopper meal\tLomo de cerdo\t\t\t\t\tCooked pork "
        "meat\tassets/icons/food/meat.png\tgr\t100\t100\t120\t3\n");
    const auto built = build(fixture);
    ASSERT_EQ(built.errors.size(), 1u) << joined(built.errors);
    EXPECT_NE(built.errors[0].find("02-out.tsv:4: foodsEs: 'Lomo de cerdo' is already in subcategory 'Pork'"),
              std::string::npos)
        << built.errors[0];
}

// The three limits are, in order, the fewest foods per subcategory, the fewest per table, and the
// fewest named in the table's language alone. Each build below sets the ones it tests and leaves
// the others at zero.
TEST(FoodTables, RefusesTablesBelowTheLimits) {
    FixtureFolder fixture;
    const auto built = build(fixture, {1, 5, 0});
    // Every table misses most subcategories; the Spanish one holds five foods, the others four.
    EXPECT_TRUE(mentions(built.errors, "foodsEn: subcategory 'Lamb' has 0 foods, at least 1 needed"));
    EXPECT_TRUE(mentions(built.errors, "foodsEn: subcategory 'Cooked pork meat' has 0 foods"));
    // Fuet is in this subcategory and has a Spanish name only, so the Spanish table meets the
    // minimum of one where the English one does not.
    EXPECT_FALSE(mentions(built.errors, "foodsEs: subcategory 'Cooked pork meat'"));
    // No table name in the searched text, so this covers all six tables at once.
    EXPECT_FALSE(mentions(built.errors, "subcategory 'Pork'"));
    EXPECT_FALSE(mentions(built.errors, "subcategory 'Burger King'"));
    EXPECT_TRUE(mentions(built.errors, "foodsEn: subcategory 'KFC' has 0 foods"));
    EXPECT_TRUE(mentions(built.errors, "foodsDe: 4 foods, at least 5 needed"));
    // A minimum is met by an equal count: five foods pass a limit of 5, as four pass a limit of 4
    // in the next build.
    EXPECT_FALSE(mentions(built.errors, "foodsEs: 5 foods"));

    const auto enough = build(fixture, {0, 4, 0});
    EXPECT_TRUE(enough.errors.empty()) << joined(enough.errors);

    // Each table needs foods of its own country: rows named in its language alone. Fuet is the only
    // one; the loin, named in every language, counts for none.
    const auto local = build(fixture, {0, 0, 1});
    EXPECT_TRUE(mentions(local.errors, "foodsDe: 0 foods named only in de, at least 1 of its own country's"))
        << joined(local.errors);
    EXPECT_TRUE(mentions(local.errors, "foodsEn: 0 foods named only in en"));
    EXPECT_FALSE(mentions(local.errors, "foodsEs:")) << joined(local.errors);
    // The only name stands in the third cell, the German one, so this row counts as the German
    // table's own food. The build after it reads the changed file again and must no longer
    // complain about foodsDe.
    fixture.append(
        "foods/01-meat.tsv",
        "\t\tLeberkäse\t\t\t\tCooked pork meat\tassets/icons/food/meat.png\tgr\t100\t100\t297\t27\n");
    EXPECT_FALSE(mentions(build(fixture, {0, 0, 1}).errors, "foodsDe:"));
}

// Rows carry their subcategory as translated text, so two subcategories with one text in a
// language could not be told apart in that table. Labels that are never translated, such as KFC,
// and the label for the user's own foods take part in the comparison too.
TEST(FoodTables, NeedsADistinctTextOfEverySubcategoryInEveryLanguage) {
    // The edit is a keyword that the chain of ifs below turns into a change of the JSON. A keyword
    // without a branch leaves the table as it was, and the expected message then fails to appear.
    struct Case {
        const char* edit;  // applied to the fixture's translation table
        const char* reason;
    };
    const Case cases[] = {
        {"drop", "subcategory 'Pork' has no de text"},
        {"empty", "subcategory 'Pork' has no de text"},
        {"blank", "the de text of 'Pork' has a leading or trailing blank"},
        {"clash", "'Lamb' and 'Pork' share the de text 'Schwein'"},
        {"literal", "'KFC' and 'Pork' share the de text 'KFC'"},
        {"own", "'Pork' and 'Entered by the user' share the de text 'Meine Lebensmittel'"},
    };
    for (const auto& c : cases) {
        FixtureFolder fixture;
        // This local name hides the helper table() for the rest of the loop body.
        auto table = nlohmann::json::parse(FixtureFolder::read(fixture.root() / "translations.json"));
        const std::string edit = c.edit;
        if (edit == "drop") table["Pork"].erase("de");
        if (edit == "empty") table["Pork"]["de"] = "";
        if (edit == "blank") table["Pork"]["de"] = "Schwein ";
        if (edit == "clash") table["Lamb"]["de"] = "Schwein";
        if (edit == "literal") table["Pork"]["de"] = "KFC";
        if (edit == "own") table["Pork"]["de"] = "Meine Lebensmittel";
        // The edited table has to be on disk before build(), which loads the translations from the
        // file and not from this object.
        fixture.write("translations.json", table.dump());
        const auto built = build(fixture);
        EXPECT_TRUE(mentions(built.errors, c.reason)) << c.edit << "\n" << joined(built.errors);
    }
}
