/*
 * Checks the translation table in two passes and collects messages instead of stopping at the
 * first problem. The first pass walks the caller's keys, which loadKeyList can supply, and reports
 * missing rows, wrong types and empty texts. The second goes language by language over the fixed
 * label sets and compares texts inside each set. It reads them through textOf and skips absent or
 * empty ones, so it relies on the key list to have those reported. Broken rules in the table come
 * back as messages, whereas a bad key list file throws.
 */
#include "tools/check_translations/TranslationRules.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "app/core/Translations.h"

namespace fg {

namespace {

// Literal restaurant labels shown unchanged in every language beside the translated subcategories.
const std::vector<std::string> kRestaurantLabels = {"Burger King", "KFC", "McDonalds"};
// Used twice: as a member of the category set and as a text the subcategories may not take. One
// constant keeps both uses on the same row.
const char* const kOwnFoodsKey = "Entered by the user";
const char* const kDishMeasureKey = "se";

// Compares ASCII blanks only, whatever the locale. No byte of a multi-byte UTF-8 character
// matches, so a no-break space does not count as blank.
bool isBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The empty test has to come first, as front() and back() are undefined on an empty string. Inner
// blanks pass: "Baked in salt" is fine, "Baked " is not.
bool hasOuterBlanks(const std::string& text) {
    return !text.empty() && (isBlank(static_cast<unsigned char>(text.front())) ||
                             isBlank(static_cast<unsigned char>(text.back())));
}

// Explicit ranges keep the result independent of the locale. An accented letter is made of bytes
// above 127 in UTF-8 and fails, as do digits, blanks and the empty string.
bool isAsciiWord(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return true;
}

// The text of key in lang, or nullptr when the table lacks it (reported elsewhere).
const std::string* textOf(const nlohmann::json& table, const std::string& key, const std::string& lang) {
    auto row = table.find(key);
    if (row == table.end() || !row->is_object()) return nullptr;
    auto text = row->find(lang);
    if (text == row->end() || !text->is_string()) return nullptr;
    // Points into the table itself, so it is valid only while the table lives unchanged.
    return text->get_ptr<const std::string*>();
}

// Reports texts of a label set that collide, in one language; `reserved` holds texts that no
// member may take (with a description of where each comes from).
void checkDistinct(const nlohmann::json& table, const std::string& lang, const std::string& setName,
                   const std::vector<std::string>& keys, const std::map<std::string, std::string>& reserved,
                   std::vector<std::string>& problems) {
    // Works on a copy, so reserved texts and members compete in one map while the caller's map
    // stays as it was.
    std::map<std::string, std::string> seen = reserved;
    for (const std::string& key : keys) {
        const std::string* text = textOf(table, key, lang);
        // Without the empty test, two empty texts would also be reported as equal to each other.
        if (!text || text->empty()) continue;
        if (hasOuterBlanks(*text)) {
            problems.push_back(lang + ": the " + setName + " text of '" + key +
                               "' has leading or trailing blanks");
        }
        // emplace keeps the first holder of a text. If three keys share one text, the second and
        // third are each reported against the first. The comparison is byte for byte, so case
        // counts.
        auto [it, fresh] = seen.emplace(*text, "'" + key + "'");
        if (!fresh) {
            problems.push_back(lang + ": the " + setName + " text '" + *text + "' of '" + key +
                               "' is the same as " + it->second);
        }
    }
}

}  // namespace

const std::vector<std::string>& categoryKeys() {
    static const std::vector<std::string> keys = {
        "Meat",  "Fish",       "Pasta",     "Condiments",     "Dairy products", "Bread",
        "Fruit", "Vegetables", "Beverages", "Prepared meals", "Eat out",        kOwnFoodsKey};
    return keys;
}

// Some of these keys, such as "Fish" and "Bread", are category keys too and read the same row.
// That is no collision, because each set is compared in a map of its own.
const std::vector<std::string>& subcategoryKeys() {
    static const std::vector<std::string> keys = {"Pork",
                                                  "Lamb",
                                                  "Veal",
                                                  "Chicken",
                                                  "Turkey",
                                                  "Cooked pork meat",
                                                  "Fish",
                                                  "Seafood",
                                                  "Pasta",
                                                  "Eggs",
                                                  "Cereals",
                                                  "Condiments",
                                                  "Sauces",
                                                  "Milk",
                                                  "Cheese",
                                                  "Yogurt",
                                                  "Bread",
                                                  "Desserts",
                                                  "Sweets",
                                                  "Fruit",
                                                  "Nuts",
                                                  "Vegetables",
                                                  "Legumes",
                                                  "Beverages",
                                                  "Juices",
                                                  "Coffee",
                                                  "Alcoholic drinks",
                                                  "Meat meals",
                                                  "Fish meals",
                                                  "Rice meals",
                                                  "Pasta meals",
                                                  "Other kind of meals",
                                                  "Chinese food",
                                                  "Mexican food"};
    return keys;
}

const std::vector<std::string>& cookingKeys() {
    static const std::vector<std::string> keys = {"Raw",     "Roasted",       "Fried",   "Baked",
                                                  "Steamed", "Baked in salt", "Grilled", "Battered",
                                                  "Cooked",  "Boiled",        "Smoked",  "Canned"};
    return keys;
}

std::vector<std::string> loadKeyList(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the key list " + file.string());
    std::vector<std::string> keys;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before empty lines are skipped, so the number in the error is the real line of
        // the file.
        ++number;
        if (line.empty()) continue;
        // With exceptions off, malformed JSON yields a discarded value, which is not a string. The
        // one test below therefore catches both a broken line and a valid non-string such as 42.
        nlohmann::json key = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (!key.is_string()) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": not a JSON string");
        }
        keys.push_back(key.get<std::string>());
    }
    return keys;
}

std::vector<std::string> checkTranslationTable(const nlohmann::json& table,
                                               const std::vector<std::string>& keys) {
    std::vector<std::string> problems;
    if (!table.is_object()) return {"the table is not a JSON object"};

    for (const std::string& key : keys) {
        auto row = table.find(key);
        if (row == table.end()) {
            problems.push_back("key '" + key + "' is missing");
            // Moves on to the next key, so a missing row gives one message and not one more per
            // language.
            continue;
        }
        if (!row->is_object()) {
            problems.push_back("key '" + key + "' does not hold an object of texts");
            continue;
        }
        for (const char* lang : Translations::kLanguages) {
            auto text = row->find(lang);
            if (text == row->end()) {
                problems.push_back("key '" + key + "' has no text in " + lang);
            } else if (!text->is_string()) {
                problems.push_back("key '" + key + "' has a text in " + lang + " that is not a string");
            } else if (text->get_ref<const std::string&>().empty()) {
                problems.push_back("key '" + key + "' has an empty text in " + lang);
            }
        }
    }

    // Texts only have to differ within one language, so the reserved map is rebuilt on each turn.
    for (const char* langCode : Translations::kLanguages) {
        const std::string lang = langCode;
        std::map<std::string, std::string> reserved;
        for (const std::string& label : kRestaurantLabels)
            reserved.emplace(label, "the restaurant label '" + label + "'");
        const std::string* own = textOf(table, kOwnFoodsKey, lang);
        // Its blanks are checked with the categories, where it is the twelfth.
        if (own && !own->empty()) reserved.emplace(*own, std::string("the text of '") + kOwnFoodsKey + "'");
        checkDistinct(table, lang, "subcategory", subcategoryKeys(), reserved, problems);
        // No reserved texts here: kOwnFoodsKey is itself a category, and reserving its text would
        // make it collide with itself.
        checkDistinct(table, lang, "category", categoryKeys(), {}, problems);
        checkDistinct(table, lang, "cooking", cookingKeys(), {}, problems);

        const std::string* measure = textOf(table, kDishMeasureKey, lang);
        // isAsciiWord is false for an empty text, so that case is excluded first and left to the
        // key pass.
        if (measure && !measure->empty() && !isAsciiWord(*measure)) {
            problems.push_back(lang + ": the text '" + *measure + "' of '" + kDishMeasureKey +
                               "' is not one run of ASCII letters");
        }
    }
    return problems;
}

}  // namespace fg
