/*
 * Checks how a text of measure names and a matching text of reference quantities are split into
 * measures, how the shown measure is cycled, and how a typed quantity is read. Parsed measures sit
 * in a vector indexed from 0, while the cycling functions number them from 1.
 */
#include "app/logging/MeasureParser.h"

#include <gtest/gtest.h>

namespace fg {
namespace {

TEST(MeasureParser, theFormsOfOneToFourMeasures) {
    struct Case {
        int n;
        const char* measure;
        const char* quantity;
        std::vector<std::string> names;
        std::vector<std::string> texts;
        std::vector<double> refs;
    };
    // In the rows with two or more measures that parse, the second quantity has a decimal point:
    // "100,1.0" gives 100 and 1, but "100,1" gives 1 and 1.
    const Case cases[] = {
        {1, "gr", "100", {"gr"}, {"100"}, {100}},
        {1, "ud", "12.5", {"ud"}, {"12.5"}, {12.5}},
        {2, "gr,ud", "100,1.0", {"gr", "ud"}, {"100", "1.0"}, {100, 1}},
        {3, "gr,ud,cup", "100,2.5,250", {"gr", "ud", "cup"}, {"100", "2.5", "250"}, {100, 2.5, 250}},
        {4,
         "gr,ud,cup,spoon",
         "100,1.0,200,15",
         {"gr", "ud", "cup", "spoon"},
         {"100", "1.0", "200", "15"},
         {100, 1, 200, 15}},
        // Looked for at its first place, with nothing required around it.
        {2, " gr , ud ", "x 100,1.5 y", {"gr", "ud"}, {"100", "1.5"}, {100, 1.5}},
        // A reference of 0 counts as 1.
        {2, "gr,ud", "0,0.0", {"gr", "ud"}, {"0", "0.0"}, {1, 1}},
        // Lacking its form: every reference counts as 1.
        {2, "gr,ud", "100,1", {"gr", "ud"}, {"1", "1"}, {1, 1}},
        {1, "gr", "", {"gr"}, {"1"}, {1}},
        // A count outside 1 to 4 is held within it; missing names stay empty.
        {7, "a,b", "1,2.0,3,4", {"a", "b", "", ""}, {"1", "2.0", "3", "4"}, {1, 2, 3, 4}},
        {0, "gr", "50", {"gr"}, {"50"}, {50}},
    };
    for (const auto& c : cases) {
        auto m = parseMeasures(c.n, c.measure, c.quantity);
        // The loop below indexes the expected lists by the size of the result, so a wrong size has
        // to end the test here.
        ASSERT_EQ(m.size(), c.names.size()) << c.measure << " " << c.quantity;
        for (size_t i = 0; i < m.size(); ++i) {
            EXPECT_EQ(m[i].name, c.names[i]) << c.quantity << " #" << i;
            EXPECT_EQ(m[i].referenceText, c.texts[i]) << c.quantity << " #" << i;
            EXPECT_DOUBLE_EQ(m[i].reference, c.refs[i]) << c.quantity << " #" << i;
        }
    }
}

TEST(MeasureParser, cyclingStartsOnTheLastAndWrapsAround) {
    EXPECT_EQ(firstMeasureShown(2), 2);
    std::vector<int> shown{firstMeasureShown(4)};
    // Four steps from 4 visit 1, 2, 3 and 4, ending where they began.
    for (int i = 0; i < 4; ++i) shown.push_back(nextMeasure(shown.back(), 4));
    EXPECT_EQ(shown, (std::vector<int>{4, 1, 2, 3, 4}));
    EXPECT_EQ(nextMeasure(1, 1), 1);
    EXPECT_EQ(nextMeasure(2, 2), 1);
    EXPECT_EQ(nextMeasure(1, 2), 2);
}

TEST(MeasureParser, quantityField) {
    const std::optional<double> no;
    struct Case {
        const char* text;
        std::optional<double> q;
    };
    // A comma takes one decimal digit, a point may take two. "0,3" is expected as 3 * 0.1 because
    // the comparison is exact and that product differs from the literal 0.3 in its last bit.
    for (auto c : {Case{"2,5", 2.5},
                   {"2,55", no},
                   {"2.55", 2.55},
                   {"0", 0},
                   {".5", 0.5},
                   {"12", 12},
                   {"0,3", 0 + 3 * 0.1},
                   {"-1", no},
                   {"", no},
                   {"x", no},
                   {"1e3", no},
                   {"10000", 10000},
                   {"10000,5", no}})
        EXPECT_EQ(readQuantity(c.text), c.q) << c.text;
}

}  // namespace
}  // namespace fg
