#include "app/notebook/FlipbookRules.h"

#include <gtest/gtest.h>

namespace {

TEST(FlipbookRules, ADragIsTakenOnlyRightOf200WithAPageBeneath) {
    EXPECT_FALSE(fg::acceptsDrag(200, 1, 2));
    EXPECT_TRUE(fg::acceptsDrag(200.5, 1, 2));
    EXPECT_TRUE(fg::acceptsDrag(290, 50, 51));
    EXPECT_FALSE(fg::acceptsDrag(290, 2, 2));    // the last page made is on top
    EXPECT_FALSE(fg::acceptsDrag(290, 51, 51));  // the closing page
}

// The drags of the edge cases: where they begin and end, whether they sound and turn.
TEST(FlipbookRules, SoundAndTurnByHowFarTheFingerWent) {
    struct Case {
        double from, to;
        bool sound, turn;
    };
    const Case cases[] = {
        {250, 215, false, false},  // 35 left
        {250, 212, true, false},   // 38 left: the sound does not wait for the turn
        {250, 210, true, false},   // 40 left: not more than 40
        {250, 205, true, true},    // 45 left
        {210, 260, false, true},   // 50 right: a turn without the sound
        {250, 250, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_EQ(fg::playsPageSound(c.from, c.to, 1, 50), c.sound);
        EXPECT_EQ(fg::turnsPage(c.from, c.to), c.turn);
    }
}

TEST(FlipbookRules, TheClosingPageNeverSounds) {
    EXPECT_TRUE(fg::playsPageSound(250, 100, 50, 50));   // page 50 is the last page of tips
    EXPECT_FALSE(fg::playsPageSound(250, 100, 51, 50));  // page 51 closes the book
    EXPECT_FALSE(fg::playsPageSound(250, 100, 3, 2));
}

TEST(FlipbookRules, AfterATurnTheBookMakesTheNextFourTipsThenTheClosingPage) {
    using Kind = fg::NextPage::Kind;
    struct Case {
        int c, unlocked;
        Kind kind;
        int first, last;
    };
    const Case cases[] = {
        {2, 50, Kind::tips, 9, 12},      // turning page 1 makes page 3
        {49, 50, Kind::tips, 197, 200},  // turning page 48 makes page 50
        {50, 50, Kind::closing, 0, 0},   // turning page 49 makes page 51, the closing page
        {51, 50, Kind::none, 0, 0},      // turning page 50 makes nothing more
        {2, 2, Kind::closing, 0, 0},    {3, 2, Kind::none, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.c << " of " << c.unlocked);
        const fg::NextPage n = fg::nextPageAfterTurn(c.c, c.unlocked);
        EXPECT_EQ(n.kind, c.kind);
        if (c.kind == Kind::tips) {
            EXPECT_EQ(n.firstTip, c.first);
            EXPECT_EQ(n.lastTip, c.last);
        }
    }
}

std::vector<fg::TipRecord> someTips(int count) {
    std::vector<fg::TipRecord> tips;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        tips.push_back({i, "en" + n, "es" + n, "fr" + n, "it" + n, "de" + n, "pt" + n});
    }
    return tips;
}

TEST(FlipbookRules, APageJoinsItsTipsInTheUsersLanguageWithABlankLine) {
    const auto tips = someTips(10);
    EXPECT_EQ(fg::pageText(tips, 1, 4, "en"), "en1\n\nen2\n\nen3\n\nen4");
    EXPECT_EQ(fg::pageText(tips, 5, 8, "it"), "it5\n\nit6\n\nit7\n\nit8");
    EXPECT_EQ(fg::pageText(tips, 1, 1, "es"), "es1");
    EXPECT_EQ(fg::pageText(tips, 1, 1, "de"), "de1");
    EXPECT_EQ(fg::pageText(tips, 1, 1, "fr"), "fr1");
    EXPECT_EQ(fg::pageText(tips, 1, 1, "pt"), "pt1");
    for (const char* other : {"ja", "", "EN", "it-IT"})
        EXPECT_EQ(fg::pageText(tips, 1, 2, other), "en1\n\nen2") << other;
}

// A table shorter than the open pages: the last page holds the tips there are, later ones none.
TEST(FlipbookRules, APagePastTheEndOfTheTableHoldsOnlyTheTipsThatExist) {
    const auto tips = someTips(10);
    EXPECT_EQ(fg::pageText(tips, 9, 12, "en"), "en9\n\nen10");
    EXPECT_EQ(fg::pageText(tips, 13, 16, "en"), "");
    EXPECT_EQ(fg::pageText({}, 1, 4, "en"), "");
    // An empty tip keeps its place between blank lines.
    auto gap = someTips(3);
    gap[1].english.clear();
    EXPECT_EQ(fg::pageText(gap, 1, 3, "en"), "en1\n\n\n\nen3");
}

}  // namespace
