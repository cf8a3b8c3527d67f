/*
 * Checks how one supported language and its food table are chosen from two device codes, and how
 * that choice is stored. The first tests cover the pure choice and the table of pairs. The box
 * tests then show that the first run saves the pair and that later calls prefer a supported stored
 * code to the device's.
 */
#include "app/core/LanguageChoice.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/native/KeyValueBox.h"

namespace fg {
namespace {

// The order of the supported codes decides, not which argument holds them: fr with es and es with
// fr both give es. Region suffixes and letter case are ignored, but a longer word such as "esp" is
// no match. With no supported code the result is en.
TEST(LanguageChoice, theOrderOfTheCodesDecides) {
    struct Case {
        const char* ui;
        const char* locale;
        const char* language;
        const char* table;
    };
    const Case cases[] = {
        {"fr", "es", "es", "foodsEs"},    {"es", "fr", "es", "foodsEs"},
        {"pt", "en", "en", "foodsEn"},    {"ja", "ja", "en", "foodsEn"},
        {"de", "ja", "de", "foodsDe"},    {"ja", "it", "it", "foodsIt"},
        {"pt_BR", "ja", "pt", "foodsPt"}, {"ja", "pt-BR", "pt", "foodsPt"},
        {"FR", "", "fr", "foodsFr"},      {"", "", "en", "foodsEn"},
        {"it", "pt", "it", "foodsIt"},    {"de_AT.UTF-8", "fr", "de", "foodsDe"},
        {"esp", "ptx", "en", "foodsEn"},
    };
    for (const auto& c : cases) {
        auto pair = chooseLanguage(c.ui, c.locale);
        EXPECT_STREQ(pair.language, c.language) << c.ui << "/" << c.locale;
        EXPECT_STREQ(pair.foodTable, c.table) << c.ui << "/" << c.locale;
    }
}

// Looking up each listed code must return its own row; a code listed twice with different tables
// would fail here.
TEST(LanguageChoice, everyCodeHasItsFoodTable) {
    for (const auto& p : kLanguagePairs) {
        auto found = languagePair(p.language);
        ASSERT_TRUE(found);
        EXPECT_STREQ(found->foodTable, p.foodTable);
    }
    EXPECT_FALSE(languagePair("ja"));
}

class LanguageChoiceBox : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("fg_lang_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(LanguageChoiceBox, chosenOnceAndStoredAsAPair) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    EXPECT_EQ(firstRunLanguage(box, "fr", "es"), "es");
    // The test makes no save call, so firstRunLanguage itself must have written both keys to disk.
    auto reopened = eng::KeyValueBox::open(dir_, "settings");
    EXPECT_EQ(reopened.getString("userDefinedLanguage", ""), "es");
    EXPECT_EQ(reopened.getString("foodTableName", ""), "foodsEs");
    // The device changes: the stored choice stays.
    EXPECT_EQ(firstRunLanguage(reopened, "de", "de"), "es");
    EXPECT_EQ(reopened.getString("foodTableName", ""), "foodsEs");
}

TEST_F(LanguageChoiceBox, anUnsupportedStoredCodeIsNotMadeCurrent) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    EXPECT_EQ(currentLanguage(box, "ja", "it"), "it");  // nothing stored: the first-run rule
    box.set("userDefinedLanguage", "ja");
    // The stored ja has no language pair, so the device codes decide again.
    EXPECT_EQ(currentLanguage(box, "fr", "ja"), "fr");
    box.set("userDefinedLanguage", "de");
    // A supported stored code wins over the device's fr.
    EXPECT_EQ(currentLanguage(box, "fr", "ja"), "de");
}

}  // namespace
}  // namespace fg
