/*
 * Checks a capped list of dated weights: appendWeight adds an entry and drops the oldest beyond
 * five, weightChange judges the newest entry, and the JSON form is an array of [label, kilograms]
 * pairs.
 */
#include "app/core/WeightHistory.h"

#include <gtest/gtest.h>

namespace fg {
namespace {

TEST(WeightHistory, dateLabelHasNoLeadingZerosAndNoYear) {
    EXPECT_EQ(weightDateLabel(5, 3), "5/3");
    EXPECT_EQ(weightDateLabel(31, 12), "31/12");
}

TEST(WeightHistory, keepsAtMostFiveAndComparesWithTheEntryBefore) {
    std::vector<WeightEntry> h;
    struct Step {
        double kg;
        WeightChange change;
        size_t size;
        const char* oldest;
    };
    // The steps share one list, so their order matters: the sixth, 70 after 71.5, is a loss and
    // pushes out "1/3", leaving size 5 with "2/3" oldest.
    const Step steps[] = {
        {70, WeightChange::first, 1, "1/3"},  {69, WeightChange::lost, 2, "1/3"},
        {69, WeightChange::kept, 3, "1/3"},   {71.5, WeightChange::put, 4, "1/3"},
        {71.5, WeightChange::kept, 5, "1/3"}, {70, WeightChange::lost, 5, "2/3"},
        {72, WeightChange::put, 5, "3/3"},
    };
    // Each append gets its own day, so the front label shows how many entries were dropped.
    int day = 1;
    for (const auto& s : steps) {
        appendWeight(h, {weightDateLabel(day++, 3), s.kg});
        EXPECT_EQ(weightChange(h), s.change) << s.kg;
        EXPECT_EQ(h.size(), s.size);
        EXPECT_EQ(h.front().dateLabel, s.oldest);
        EXPECT_EQ(h.back().weightKg, s.kg);
    }
}

// Neither label nor weight acts as a key, and an equal weight reads as kept, not first.
TEST(WeightHistory, twoEntriesOnOneDayAreBothKept) {
    std::vector<WeightEntry> h;
    appendWeight(h, {"5/3", 62.5});
    appendWeight(h, {"5/3", 62.5});
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0], h[1]);
    EXPECT_EQ(weightChange(h), WeightChange::kept);
}

TEST(WeightHistory, changeKeys) {
    struct Case {
        WeightChange c;
        const char* title;
        const char* advice;
    };
    // Naming Case on the first element lets the loop deduce the list's type.
    for (auto c : {Case{WeightChange::first, "First time weight register", "First time aware"},
                   {WeightChange::lost, "You lost weight", "Lost weight aware"},
                   {WeightChange::put, "You put weight", "Put weight aware"},
                   {WeightChange::kept, "You kept weight", "Kept weight aware"}}) {
        EXPECT_STREQ(weightChangeTitleKey(c.c), c.title);
        EXPECT_STREQ(weightChangeAdviceKey(c.c), c.advice);
    }
}

TEST(WeightHistory, jsonRoundTripSkipsDamagedEntries) {
    std::vector<WeightEntry> h{{"5/3", 62.5}, {"6/3", 68.0388}};
    auto j = toJson(h);
    EXPECT_EQ(j.dump(), R"([["5/3",62.5],["6/3",68.0388]])");
    EXPECT_EQ(weightHistoryFromJson(j), h);
    // The 7, the pair without a weight and the pair with a numeric label are dropped singly; their
    // neighbours keep their order.
    auto damaged = nlohmann::json::parse(R"([["5/3",62.5], 7, ["x"], [1, 2], ["6/3", 68.0388]])");
    EXPECT_EQ(weightHistoryFromJson(damaged), h);
    EXPECT_TRUE(weightHistoryFromJson(nlohmann::json("text")).empty());
}

}  // namespace
}  // namespace fg
