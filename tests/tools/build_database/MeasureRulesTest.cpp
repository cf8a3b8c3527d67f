/*
 * Feeds the measure columns of a food row to checkMeasureColumns and checks both outcomes: parsed
 * quantities for a well-formed row, or an error text and no quantities for a broken one. The
 * columns depend on each other, since the count must match the names and also decides which number
 * format is allowed. Both tests are tables of cases, so a new rule needs a row in each.
 */
#include "tools/build_database/MeasureRules.h"

#include <gtest/gtest.h>

using fg::tools::checkMeasureColumns;
using fg::tools::MeasureColumns;

namespace {

struct GoodCase {
    MeasureColumns columns;
    std::vector<double> quantities;
};

struct BadCase {
    MeasureColumns columns;
    const char* reason;  // a part of the message that names the fault
};

}  // namespace

TEST(MeasureRules, AcceptsEveryFormAndReadsTheReferenceQuantities) {
    // A lone quantity may be whole or decimal. With two or more, the first is whole, the second
    // has a decimal point and the rest are whole, as in 300,3.0,1,2. A second metric measure may
    // follow the first if a household measure ends the list.
    const GoodCase cases[] = {
        {{1, "gr", "100"}, {100}},
        {{1, "ml", "12.5"}, {12.5}},
        {{1, "gr", "0.25"}, {0.25}},
        {{2, "gr,ud", "100,1.0"}, {100, 1.0}},
        {{2, "ml,glass", "330,1.65"}, {330, 1.65}},
        {{3, "ml,Glas,Dose", "330,1.65,1"}, {330, 1.65, 1}},
        {{3, "gr,ml,taza", "200,200.0,1"}, {200, 200, 1}},
        {{4, "gr,slice,pz,Stk", "300,3.0,1,2"}, {300, 3, 1, 2}},
    };
    for (const auto& c : cases) {
        const auto check = checkMeasureColumns(c.columns);
        EXPECT_TRUE(check.ok()) << c.columns.measure << " / " << c.columns.quantity << ": " << check.error;
        // Exact comparison: 1.65 must be read as the same double as the literal.
        EXPECT_EQ(check.quantities, c.quantities) << c.columns.measure << " / " << c.columns.quantity;
    }
}

TEST(MeasureRules, RefusesEveryBrokenFormWithItsReason) {
    // Some rows break two rules: gr,gr repeats a measure and also ends on a metric one. The reason
    // fixes which rule the message has to name, so changing the order of the checks can fail a
    // case.
    const BadCase cases[] = {
        {{0, "", ""}, "not from 1 to 4"},
        {{5, "gr,a,b,c,d", "1,1.0,1,1,1"}, "not from 1 to 4"},
        {{2, "gr", "100,1.0"}, "names 1 measures"},
        {{1, "gr,ud", "100"}, "names 2 measures"},
        {{2, "gr,", "100,1.0"}, "not a run of ASCII letters"},
        {{2, "gr,taça", "100,1.0"}, "not a run of ASCII letters"},
        {{2, "gr,half cup", "100,1.0"}, "not a run of ASCII letters"},
        {{2, "gr,ud2", "100,1.0"}, "not a run of ASCII letters"},
        {{1, "g", "100"}, "must be written gr or ml"},
        {{1, "Gr", "100"}, "must be written gr or ml"},
        {{1, "ML", "100"}, "must be written gr or ml"},
        {{2, "gr,grams", "100,100.0"}, "must be written gr or ml"},
        {{2, "gr,gr", "100,100.0"}, "given twice"},
        {{1, "ud", "1"}, "first measure must be gr or ml"},
        {{2, "ud,gr", "1,100.0"}, "metric measure 'gr' after a household measure"},
        {{2, "gr,ml", "100,100.0"}, "last measure must be a household measure"},
        {{1, "gr", ""}, "does not have the form"},
        {{1, "gr", "1,5"}, "does not have the form"},
        {{1, "gr", ".5"}, "does not have the form"},
        {{1, "gr", "100 "}, "does not have the form"},
        {{1, "gr", "-5"}, "does not have the form"},
        {{2, "gr,ud", "100,1"}, "does not have the form"},
        {{2, "gr,ud", "100.0,1.0"}, "does not have the form"},
        {{2, "gr,ud", "100,1."}, "does not have the form"},
        {{2, "gr,ud", "100,1.0,1"}, "does not have the form"},
        {{3, "gr,ud,taza", "100,1.0,1.5"}, "does not have the form"},
        {{3, "gr,ud,taza", "100,1.0"}, "does not have the form"},
        {{4, "gr,a,b,c", "100,1.0,2"}, "does not have the form"},
        {{1, "gr", "0"}, "reference quantity of 0"},
        {{1, "gr", "0.0"}, "reference quantity of 0"},
        {{2, "gr,ud", "100,0.0"}, "reference quantity of 0"},
        {{4, "gr,a,b,c", "100,1.0,2,0"}, "reference quantity of 0"},
    };
    for (const auto& c : cases) {
        const auto check = checkMeasureColumns(c.columns);
        EXPECT_FALSE(check.ok()) << c.columns.measure << " / " << c.columns.quantity;
        EXPECT_NE(check.error.find(c.reason), std::string::npos)
            << c.columns.measure << " / " << c.columns.quantity << " gave: " << check.error;
        // Callers never get half-read numbers: even 100,0.0, which has the right form, yields
        // none.
        EXPECT_TRUE(check.quantities.empty());
    }
}
