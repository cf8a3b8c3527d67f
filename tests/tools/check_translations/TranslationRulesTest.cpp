/*
 * Checks the rules for the translation table by starting from a table without problems and
 * breaking it in one place at a time. The key list and the table are built from the same keys, so
 * an untouched pair gives no message. Each fault edits a fresh copy and must give exactly one
 * message, which shows that the rules do not overlap. The reading of key lists and the shipped
 * data are tested last.
 */
#include "tools/check_translations/TranslationRules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

const char* const kLangs[] = {"en", "es", "de", "fr", "it", "pt"};

// The chooser's keys, the dish measure word and one key joined to a value, each with a distinct
// text per language: a table that breaks no rule.
std::vector<std::string> fixtureKeys() {
    // Some subcategory keys may also be category keys. They are skipped here so that the list
    // names them once.
    std::vector<std::string> keys = fg::categoryKeys();
    for (const auto& k : fg::subcategoryKeys())
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    for (const auto& k : fg::cookingKeys()) keys.push_back(k);
    keys.push_back("se");
    keys.push_back(" years ");
    return keys;
}

json validTable() {
    json table = json::object();
    for (const auto& key : fixtureKeys()) {
        // The key and the language together make each text distinct, as in "Pork (es)", so no
        // duplicate rule fires by chance.
        for (const char* lang : kLangs) table[key][lang] = key + " (" + lang + ")";
    }
    for (const char* lang : kLangs) {
        // Replaces "se (en)" from the loop above, whose blank and brackets would break the rule
        // for measure words. The new text, "servingen", is one run of ASCII letters.
        table["se"][lang] = std::string("serving") + lang;
        table[" years "][lang] = std::string(" years ") + lang + " ";  // joined to a number: keeps its blanks
    }
    return table;
}

bool anyContains(const std::vector<std::string>& problems, const std::string& part) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

TEST(TranslationRules, aSoundTableHasNoProblems) {
    EXPECT_EQ(fg::checkTranslationTable(validTable(), fixtureKeys()), std::vector<std::string>{});
}

struct Fault {
    const char* name;
    // Changes the table in place; the table it receives is used for this fault alone.
    std::function<void(json&)> breakTable;
    const char* expected;  // part of the one message the fault must produce
};

TEST(TranslationRules, eachBrokenRuleIsReported) {
    // Where two keys share a text, the message names the later key first and the earlier one as
    // its match: giving Lamb the Spanish text of Pork reports Lamb. In the message for Milk, "in
    // it" holds the language code for Italian, not a pronoun.
    const Fault faults[] = {
        {"missing key", [](json& t) { t.erase(" years "); }, "key ' years ' is missing"},
        {"missing language", [](json& t) { t["Pork"].erase("pt"); }, "key 'Pork' has no text in pt"},
        {"empty text", [](json& t) { t["Raw"]["de"] = ""; }, "key 'Raw' has an empty text in de"},
        {"text not a string", [](json& t) { t["Milk"]["it"] = 3; },
         "key 'Milk' has a text in it that is not a string"},
        {"row not an object", [](json& t) { t["Nuts"] = "Nuts"; }, "key 'Nuts' does not hold an object"},
        {"duplicate subcategory", [](json& t) { t["Lamb"]["es"] = t["Pork"]["es"]; },
         "es: the subcategory text 'Pork (es)' of 'Lamb' is the same as 'Pork'"},
        {"subcategory equal to a restaurant label", [](json& t) { t["Mexican food"]["fr"] = "KFC"; },
         "is the same as the restaurant label 'KFC'"},
        {"subcategory equal to the own foods text",
         [](json& t) { t["Sweets"]["en"] = t["Entered by the user"]["en"]; },
         "is the same as the text of 'Entered by the user'"},
        {"duplicate category", [](json& t) { t["Bread"]["pt"] = t["Meat"]["pt"]; },
         "pt: the category text 'Meat (pt)' of 'Bread' is the same as 'Meat'"},
        {"duplicate cooking text", [](json& t) { t["Boiled"]["it"] = t["Cooked"]["it"]; },
         "it: the cooking text 'Cooked (it)' of 'Boiled' is the same as 'Cooked'"},
        {"blank-padded cooking text", [](json& t) { t["Fried"]["fr"] = " Fried (fr)"; },
         "fr: the cooking text of 'Fried' has leading or trailing blanks"},
        {"category with a trailing blank", [](json& t) { t["Eat out"]["de"] = "Eat out (de) "; },
         "de: the category text of 'Eat out' has leading or trailing blanks"},
        {"own foods text with a tab", [](json& t) { t["Entered by the user"]["es"] = "Mine\t"; },
         "es: the category text of 'Entered by the user' has leading or trailing blanks"},
        {"measure word with a digit", [](json& t) { t["se"]["en"] = "serving2"; },
         "en: the text 'serving2' of 'se' is not one run of ASCII letters"},
        {"measure word with a blank", [](json& t) { t["se"]["de"] = "eine Portion"; },
         "de: the text 'eine Portion' of 'se'"},
        {"measure word with an accent", [](json& t) { t["se"]["es"] = "ración"; },
         "es: the text 'ración' of 'se'"},
    };
    for (const Fault& f : faults) {
        // Built anew for each fault, so that edits do not add up.
        json table = validTable();
        f.breakTable(table);
        const auto problems = fg::checkTranslationTable(table, fixtureKeys());
        EXPECT_TRUE(anyContains(problems, f.expected))
            << f.name << ": got " << (problems.empty() ? "no problem" : problems.front());
        // The first check finds the expected message; this one makes sure that the edit set off no
        // other rule.
        EXPECT_EQ(problems.size(), 1u) << f.name;
    }
}

TEST(TranslationRules, aTableThatIsNotAnObjectIsRejected) {
    // The check gives one message for the whole table and does not go on to report every key as
    // missing.
    EXPECT_EQ(fg::checkTranslationTable(json::array(), fixtureKeys()).size(), 1u);
}

TEST(TranslationRules, theKeyListKeepsBlanksAndRejectsABadLine) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("fg_keys_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The quotes mark where a key begins and ends, so its outer blanks survive. The empty
        // third line is skipped and gives no key.
        std::ofstream(dir / "good.txt") << "\"Use \"\n\" years \"\n\n\"Back\"\n";
        std::ofstream(dir / "bad.txt") << "\"Back\"\nNot quoted\n";
    }
    EXPECT_EQ(fg::loadKeyList(dir / "good.txt"), (std::vector<std::string>{"Use ", " years ", "Back"}));
    // One bad line rejects the whole list, although the line before it is well formed.
    EXPECT_THROW(fg::loadKeyList(dir / "bad.txt"), std::runtime_error);
    EXPECT_THROW(fg::loadKeyList(dir / "absent.txt"), std::runtime_error);
    std::filesystem::remove_all(dir);
}

TEST(TranslationRules, theShippedTableKeepsEveryRule) {
    const std::filesystem::path data = std::filesystem::path(FG_SOURCE_DIR) / "data";
    const auto keys = fg::loadKeyList(data / "translation_keys.txt");
    // A lower bound, so that a list cut short cannot pass just because it has fewer keys to check.
    EXPECT_GE(keys.size(), 398u);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "a key is listed twice";
    std::ifstream in(data / "translations.json");
    const json table = json::parse(in);
    EXPECT_EQ(fg::checkTranslationTable(table, keys), std::vector<std::string>{});
    // The checks above find no listed key missing and none listed twice, so equal sizes mean that
    // the table has no key beyond the list.
    EXPECT_EQ(table.size(), keys.size()) << "the table holds keys that the app never looks up";
}

}  // namespace
