/*
 * Measures wrapped text in the app's fonts and checks translated texts against the boxes that must
 * hold them. The tests compare sizes with each other or with loose bounds and not with exact
 * pixels. The box checks feed a table of texts per language and a list of boxes to one call and
 * read back one message per misfit. The last tests cover the shipped data and boxes whose text may
 * shrink.
 */
#include "tools/check_translations/TextFit.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// Gives n words with single blanks between them and none at the ends, so there are n - 1 places to
// wrap: words(3) is 23 characters long.
std::string words(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + std::string("healthy");
    return s;
}

TEST(TextFit, wrappingGrowsWithTextSizeAndNarrowerBoxes) {
    const auto one = fg::measureWrappedText("Fork", "Bariol", 20, 300);
    EXPECT_GT(one.height, 20);  // a line is taller than the font size...
    EXPECT_LT(one.height, 40);  // ...but not two lines
    const auto many = fg::measureWrappedText(words(40), "Bariol", 20, 300);
    // The 40 words are 319 characters, which at size 20 must take at least four lines of this
    // width.
    EXPECT_GE(many.height, 4 * one.height);
    EXPECT_LE(many.width, 300);
    EXPECT_GT(fg::measureWrappedText(words(40), "Bariol", 20, 150).height, many.height);
    EXPECT_GT(fg::measureWrappedText(words(40), "Bariol", 28, 300).height, many.height);
}

TEST(TextFit, everyFontNameOfTheAppHasAFaceAndOthersAreRefused) {
    for (const char* font : {"Bariol", "bariol", "Bariol-Bold", "Bariol-Light", "alliewriting!", "nevis"}) {
        EXPECT_GT(fg::measureWrappedText("Gauge", font, 18, 200).height, 0) << font;
    }
    // The handwriting and display names get faces of their own, not the rounded sans.
    const int sans = fg::measureWrappedText("Gauge Gauge WWW mmm", "Bariol", 18, 1000).width;
    // The box of 1000 leaves the sample on one line, so the width reflects the face and not the
    // wrapping. An equal width would suggest that the name fell back to the sans.
    EXPECT_NE(fg::measureWrappedText("Gauge Gauge WWW mmm", "alliewriting!", 18, 1000).width, sans);
    EXPECT_NE(fg::measureWrappedText("Gauge Gauge WWW mmm", "nevis", 18, 1000).width, sans);
    EXPECT_THROW(fg::measureWrappedText("Gauge", "Helvetica", 18, 200), std::invalid_argument);
}

TEST(TextFit, textsThatLeaveTheirBoxesAreReported) {
    json table;
    for (const char* lang : {"en", "es", "de", "fr", "it", "pt"}) {
        table["Short"][lang] = "Thanks";
        // German alone gets 60 words, far more than a height of 60 holds at size 16; the others
        // get 5.
        table["Long"][lang] = words(lang == std::string("de") ? 60 : 5);
        // The French text is one long word with no blank to wrap at, so a tall box cannot help it.
        table["Wide"][lang] = lang == std::string("fr") ? "Nahrungsmittelunverträglichkeit" : "Fit";
    }
    // A height may be one number for all languages or an object with one per language; both forms
    // are used here.
    const json boxes = json::parse(R"([
        {"key": "Short", "font": "Bariol", "size": 18, "width": 300, "height": 30},
        {"key": "Long", "font": "Bariol", "size": 16, "width": 300, "height": {"en": 60, "es": 60, "de": 60, "fr": 60, "it": 60, "pt": 60}},
        {"key": "Wide", "font": "Bariol", "size": 16, "width": 80, "height": 100},
        {"key": "Absent", "font": "Bariol", "size": 16, "width": 80, "height": 100}
    ])");
    const auto problems = fg::checkTextBoxes(table, boxes);
    // Messages follow the order of the boxes. The absent key gives one message and not one for
    // each of the six languages.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].rfind("de: 'Long' takes", 0), 0u) << problems[0];
    EXPECT_EQ(problems[1].rfind("fr: 'Wide' takes", 0), 0u) << problems[1];
    EXPECT_NE(problems[2].find("'Absent': the table has no such key"), std::string::npos) << problems[2];
}

TEST(TextFit, theShippedLongTextsFitTheirBoxes) {
    const std::filesystem::path data = std::filesystem::path(FG_SOURCE_DIR) / "data";
    // If a file cannot be opened, parsing its empty stream throws, so missing data fails the test.
    std::ifstream table(data / "translations.json"), boxes(data / "translation_boxes.json");
    EXPECT_EQ(fg::checkTextBoxes(json::parse(table), json::parse(boxes)), std::vector<std::string>{});
}

}  // namespace

TEST(TextFit, aTextTheScreenLetsShrinkFitsAtAnySizeDownToItsFloor) {
    json table;
    for (const char* lang : {"en", "es", "de", "fr", "it", "pt"}) table["Plate"][lang] = "Heute übrig";
    const fg::TextExtent at22 = fg::measureWrappedText("Heute übrig", "Bariol", 22, 200);
    // Taken from the measured width so that the text just misses at size 22. Were it 110 wide, the
    // box would be 100, and at 18 the text would shrink to about 90 and fit.
    const int width = at22.width - 10;  // one line only a little smaller than at 22
    auto box = [&](double minSize) {
        // The explicit array call makes a list holding one object, the same shape as the parsed
        // box list.
        return json::array({{{"key", "Plate"},
                             {"font", "Bariol"},
                             {"size", 22},
                             {"width", width},
                             {"height", 30},
                             {"minSize", minSize}}});
    };
    EXPECT_EQ(fg::checkTextBoxes(table, box(22)).size(), 6u);  // no floor below its size: too wide everywhere
    EXPECT_TRUE(fg::checkTextBoxes(table, box(18)).empty());
}
