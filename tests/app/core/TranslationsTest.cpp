#include "app/core/Translations.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

fg::Translations sample() {
    return fg::Translations::fromJson(json::parse(R"({
        "Back": {"en": "Back", "es": "Atras", "de": "Zurück"},
        "Only Spanish": {"es": "Solo"},
        " years ": {"en": " years ", "fr": " ans "},
        "Odd": {"en": "Odd", "it": 7}
    })"));
}

TEST(Translations, lookupFallsBackToEnglishThenToTheKey) {
    const auto t = sample();
    struct Case {
        const char* key;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"Back", "de", "Zurück"},                // the language's own text
        {"Back", "pt", "Back"},                  // language missing: English
        {"Back", "ja", "Back"},                  // a code outside the six: English
        {" years ", "fr", " ans "},              // blanks of joined keys kept
        {"Only Spanish", "fr", "Only Spanish"},  // neither language nor English: the key
        {"Absent key", "en", "Absent key"},
        {"Odd", "it", "Odd"},  // a text that is not a string counts as missing
    };
    for (const Case& c : cases) EXPECT_EQ(t.get(c.key, c.lang), c.expected) << c.key << " / " << c.lang;
    EXPECT_TRUE(t.has("Back", "es"));
    EXPECT_FALSE(t.has("Back", "pt"));
    EXPECT_FALSE(t.has("Odd", "it"));
    EXPECT_EQ(t.size(), 4u);
}

TEST(Translations, aMalformedTableIsRefused) {
    EXPECT_THROW(fg::Translations::fromJson(json::array()), std::runtime_error);
    EXPECT_THROW(fg::Translations::fromJson(json::parse(R"({"Back": "Back"})")), std::runtime_error);

    const auto dir = std::filesystem::temp_directory_path() / ("fg_tr_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "broken.json") << "{\"Back\": {\"en\": ";
    EXPECT_THROW(fg::Translations::load(dir / "broken.json"), std::runtime_error);
    EXPECT_THROW(fg::Translations::load(dir / "absent.json"), std::runtime_error);
    // A file is read by the same rules as a parsed table: each of these is refused too.
    for (const char* text :
         {"[]", "7", "{\"Back\": \"Back\"}", "{\"Back\": [\"Back\"]}", "{\"Back\": {}, \"Home\": 1}", ""}) {
        std::ofstream(dir / "bad.json") << text;
        EXPECT_THROW(fg::Translations::load(dir / "bad.json"), std::runtime_error) << text;
    }
    std::filesystem::remove_all(dir);
}

// Read from a file, a table keeps what fromJson keeps: every string text, nothing else, even
// where a text is an object or a list.
TEST(Translations, aFileReadsAsTheParsedTable) {
    const auto dir = std::filesystem::temp_directory_path() / ("fg_tr2_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const char* text = R"({"Back": {"en": "Back", "es": "Atras", "de": {"x": ["y"]}, "fr": [1, {"a": 2}]},
                           "Odd": {"en": "Odd", "it": 7, "pt": null}, "Empty": {}})";
    std::ofstream(dir / "t.json") << text;
    const auto read = fg::Translations::load(dir / "t.json");
    const auto parsed = fg::Translations::fromJson(json::parse(text));
    EXPECT_EQ(read.size(), parsed.size());
    for (const char* key : {"Back", "Odd", "Empty"})
        for (const char* lang : fg::Translations::kLanguages) {
            EXPECT_EQ(read.has(key, lang), parsed.has(key, lang)) << key << " / " << lang;
            EXPECT_EQ(read.get(key, lang), parsed.get(key, lang)) << key << " / " << lang;
        }
    std::filesystem::remove_all(dir);

    const auto shipped = std::filesystem::path(FG_RESOURCES_DIR) / "translations.json";
    std::ifstream in(shipped);
    const json table = json::parse(in);
    const auto a = fg::Translations::load(shipped);
    const auto b = fg::Translations::fromJson(table);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [key, texts] : table.items())
        for (const char* lang : fg::Translations::kLanguages)
            ASSERT_EQ(a.get(key, lang), b.get(key, lang)) << key;
}

// Escapes, characters beyond ASCII and blanks anywhere JSON allows them read as JSON reads them;
// a text JSON refuses (a lone surrogate, a byte that is not UTF-8, a raw control character,
// anything after the table) is refused too.
TEST(Translations, textsReadAsJsonReadsThemAndWhatJsonRefusesIsRefused) {
    const auto dir = std::filesystem::temp_directory_path() / ("fg_tr3_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const char* good[] = {
        R"({"a": {"en": "q\" b\\ s\/ \b\f\n\r\t"}})",
        R"({"a": {"en": "\u00e9\u00C9 \u20ac \ud83d\ude00 \u0000x"}})",
        "{\"caf\xc3\xa9\": {\"fr\": \"\xe2\x82\xac \xf0\x9f\x98\x80\"}}",
        " \n\t{ \"a\" :\r{ \"en\" : \"A\" , \"es\":\"B\" } ,\"b\":{} } \n",
        "{}",
    };
    for (const char* text : good) {
        std::ofstream(dir / "t.json", std::ios::trunc) << text;
        const auto read = fg::Translations::load(dir / "t.json");
        const json parsed = json::parse(text);
        const auto expected = fg::Translations::fromJson(parsed);
        EXPECT_EQ(read.size(), expected.size()) << text;
        for (const auto& [key, texts] : parsed.items())
            for (const char* lang : fg::Translations::kLanguages) {
                EXPECT_EQ(read.has(key, lang), expected.has(key, lang)) << text;
                EXPECT_EQ(read.get(key, lang), expected.get(key, lang)) << text;
            }
    }
    const char* bad[] = {
        R"({"a": {"en": "\ud83d"}})",
        R"({"a": {"en": "\ude00"}})",
        R"({"a": {"en": "\u12"}})",
        R"({"a": {"en": "\x"}})",
        "{\"a\": {\"en\": \"\xff\"}}",
        "{\"a\": {\"en\": \"\xc0\xaf\"}}",
        "{\"a\": {\"en\": \"\xed\xa0\x80\"}}",
        "{\"a\": {\"en\": \"a\nb\"}}",
        R"({"a": {"en": "A"}} x)",
        R"({"a": {"en": "A"},})",
        R"({"a": {"en": "A"})",
        R"({"a": {"en" "A"}})",
    };
    for (const char* text : bad) {
        std::ofstream(dir / "t.json", std::ios::trunc) << text;
        EXPECT_THROW(fg::Translations::load(dir / "t.json"), std::runtime_error) << text;
        EXPECT_THROW((void)json::parse(text), json::parse_error) << text;
    }
    std::filesystem::remove_all(dir);
}

// The copy the build ships must be the table the app reads, with its fixed texts.
TEST(Translations, theShippedTableLoadsWithItsFixedTexts) {
    const auto t = fg::Translations::load(std::filesystem::path(FG_RESOURCES_DIR) / "translations.json");
    // The 398 keys the screens look up, and the app's own messages about failures.
    EXPECT_GE(t.size(), 398u);
    struct Case {
        const char* key;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"Back", "es", "Atrás"},
        {"Home", "pt", "Início"},
        {"Rewards", "fr", "Récompenses"},
        {"Icon breakfast", "de", "assets/breakfastIconDe.png"},
        {"Icon lunch down", "en", "assets/lunchIconDown.png"},
        {"Icon dinner", "it", "assets/dinnerIconEs.png"},  // Italian shares the Spanish dinner picture
        {"Icon dinner", "es", "assets/dinnerIconEs.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(t.get(c.key, c.lang), c.expected) << c.key << " / " << c.lang;
    for (const char* lang : fg::Translations::kLanguages)
        EXPECT_TRUE(t.has("Start guide text 1", lang)) << lang;
}

}  // namespace
