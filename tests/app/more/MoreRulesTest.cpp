/*
 * Checks the rules behind the More tab as plain function calls, with no app, scene or database:
 * positions and typed text go in, a state, a decision or a layout comes out. The menu rules take
 * the resting places of the headers as their input, so the numbers here have to match where the
 * menu really puts its buttons. The later tests cover the reminder hour, the volume label and the
 * places that depend on language or screen height.
 */
#include <gtest/gtest.h>

#include "app/more/MoreRules.h"

namespace {

using namespace fg::more;

TEST(MoreMenuState, isReadFromWhereTheButtonsRest) {
    struct Case {
        // The positions are the y values of General, Account, Support and About, in that order.
        // The flag tells an open detail panel from the other states, since there all four headers
        // are out at 490.
        MenuPositions at;
        MenuState state;
    };
    // Positions are compared exactly: General at 40 is the main menu, while 39.9 already counts as
    // moving. A header rests open at 10 for the first two and at 30 for the last two.
    const Case cases[] = {
        {{40, 110, 180, 250, false}, MenuState::mainMenu},
        {{10, 490, 490, 490, false}, MenuState::generalOpen},
        {{490, 10, 490, 490, false}, MenuState::accountOpen},
        {{490, 490, 30, 490, false}, MenuState::supportOpen},
        {{490, 490, 490, 30, false}, MenuState::aboutOpen},
        {{490, 490, 490, 490, true}, MenuState::detailPanel},
        // On the way between two states none of the tests holds.
        {{25, 300, 335, 370, false}, MenuState::moving},
        {{39.9, 110, 180, 250, false}, MenuState::moving},
        {{490, 110.5, 180, 250, false}, MenuState::moving},
    };
    for (const Case& c : cases)
        EXPECT_EQ(menuState(c.at), c.state) << c.at.general << " " << c.at.account << " " << c.at.support;
}

TEST(MoreMenuState, aHeaderOpensFromTheMainMenuClosesWhereItRestsOpenAndElseDoesNothing) {
    // The first number is where General stands, the second where the tapped header stands. General
    // at 40 means the main menu is at rest, so Account at 110 opens.
    EXPECT_EQ(headerTap(Header::account, 40, 110), HeaderTap::open);
    EXPECT_EQ(headerTap(Header::general, 40, 40), HeaderTap::open);
    EXPECT_EQ(headerTap(Header::general, 10, 10), HeaderTap::close);
    EXPECT_EQ(headerTap(Header::about, 490, 30), HeaderTap::close);
    // Sliding between 40 and 10, or between 250 and 30.
    EXPECT_EQ(headerTap(Header::general, 25, 25), HeaderTap::none);
    // General is already out at 490, but About at 140 has not reached its open place at 30, so the
    // tap neither opens nor closes.
    EXPECT_EQ(headerTap(Header::about, 490, 140), HeaderTap::none);
    // Another header while General is not exactly at 40.
    EXPECT_EQ(headerTap(Header::support, 39, 180), HeaderTap::none);
}

TEST(MoreMenuState, itemsActOnlyUnderTheirGate) {
    // The numbers are the item's present y and its home y. Under this gate neither matters: 400
    // against a home of 220 still acts.
    EXPECT_TRUE(itemActs(Gate::always, false, 220, 220));
    EXPECT_TRUE(itemActs(Gate::always, true, 400, 220));
    EXPECT_TRUE(itemActs(Gate::scrollLocked, true, 80, 80));
    EXPECT_FALSE(itemActs(Gate::scrollLocked, false, 80, 80));
    EXPECT_TRUE(itemActs(Gate::atHome, true, 295, 295));
    // The Reset progress item parked at 100 by its panel, the Reminders item on its way out.
    EXPECT_FALSE(itemActs(Gate::atHome, true, 100, 295));
    EXPECT_FALSE(itemActs(Gate::atHome, true, 140.5, 75));
}

// Leading zeros are allowed at any length, so "0016" gives 16, but signs, spaces, points and
// exponents are refused rather than skipped. The eleven digits are too large for a 32-bit int and
// must give no hour instead of a wrapped one.
TEST(ReminderHour, wholeHoursOneToTwentyThreeInDigitsOnly) {
    struct Case {
        const char* typed;
        std::optional<int> hour;
    };
    const Case cases[] = {
        {"23", 23},
        {"1", 1},
        {"07", 7},
        {"0016", 16},
        {"24", std::nullopt},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"7.5", std::nullopt},
        {"1e1", std::nullopt},
        {" 7", std::nullopt},
        {"7 ", std::nullopt},
        {"-3", std::nullopt},
        {"+3", std::nullopt},
        {"seven", std::nullopt},
        {"99999999999", std::nullopt},
        {"7,0", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseReminderHour(c.typed), c.hour) << '"' << c.typed << '"';
}

TEST(MoreSounds, theSliderWorksInWholeStepsAndTheLabelSaysSo) {
    EXPECT_EQ(volumeLabel(30), "Volume at 30%");
    // 29.6 would become 29 if the fraction were cut off, so the label has to round to the nearest
    // step.
    EXPECT_EQ(volumeLabel(29.6), "Volume at 30%");
    EXPECT_EQ(volumeLabel(0), "Volume at 0%");
    EXPECT_EQ(sliderStep(100.4), 100);
}

TEST(MoreFaq, placesFollowTheLanguageAndOtherCodesTakeTheEnglishOnes) {
    EXPECT_EQ(faqPlaces("de").buttonY, 3680);
    // The outer parentheses keep the commas of the array inside one macro argument, because braces
    // and angle brackets do not do that for the preprocessor.
    EXPECT_EQ(faqPlaces("de").textTops, (std::array<double, 4>{180, 850, 1840, 2700}));
    EXPECT_EQ(faqPlaces("en").buttonY, 3270);
    EXPECT_EQ(faqPlaces("fr").buttonY, 3750);
    // An unknown code and an empty one both fall back to the English places, so a caller needs no
    // check of its own.
    EXPECT_EQ(faqPlaces("xx").textTops, faqPlaces("en").textTops);
    EXPECT_EQ(faqPlaces("").buttonY, 3270);
}

TEST(MoreLanguage, sixButtonsTopToBottomEachWithItsFoodTable) {
    const char* labels[] = {"English", "Spanish", "German", "Italian", "French", "Portuguese"};
    const char* tables[] = {"foodsEn", "foodsEs", "foodsDe", "foodsIt", "foodsFr", "foodsPt"};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_STREQ(kLanguageButtons[i].label, labels[i]);
        EXPECT_STREQ(kLanguageButtons[i].pair.foodTable, tables[i]);
        // The buttons stand 45 apart from 70 down: index 0 is at 70, index 5 at 70 + 225 = 295.
        EXPECT_EQ(kLanguageButtons[i].y, 70 + 45.0 * static_cast<double>(i));
    }
}

TEST(MoreSocial, sideBySideOnATallScreenElseAtTheLeftEdge) {
    // 1920 takes the tall layout, with both links in one row at x 100 and 220. 960 and 1000 take
    // the other, stacked at y 230 and 280, so the change comes somewhere above 1000.
    const SocialPlaces tall = socialPlaces(1920), short_ = socialPlaces(960);
    EXPECT_EQ(tall.twitterX, 100);
    EXPECT_EQ(tall.twitterY, 330);
    EXPECT_EQ(tall.facebookX, 220);
    EXPECT_EQ(short_.twitterY, 280);
    EXPECT_EQ(short_.facebookY, 230);
    EXPECT_EQ(socialPlaces(1000).twitterY, 280);
}

}  // namespace
