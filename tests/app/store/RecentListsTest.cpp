/*
 * Checks the lists of recently used items, JSON arrays kept one per period in a key-value box with
 * the newest or last chosen item in front. The first tests reorder, extend and search lists in
 * memory, the next takes one item through its stored form, and the last covers a box written to
 * disk and opened again. Positions are counted from 1 throughout.
 */
#include "app/store/RecentLists.h"

#include <gtest/gtest.h>

#include "engine/native/KeyValueBox.h"
#include "tests/app/store/StoreFixture.h"

using nlohmann::json;

namespace {

// A list of single-letter labels, to read orders at a glance.
json labels(std::string_view letters) {
    // Starts as an array because a default json value is null, and an empty string of letters must
    // still give an empty list.
    json list = json::array();
    for (char c : letters) list.push_back(fg::toJson({std::string(1, c), 1, "assets/i.png", 0}));
    return list;
}

// Reads slot 0 of each item, where the stored form keeps the label, and joins them so an order
// compares as plain text.
std::string order(const json& list) {
    std::string out;
    for (const auto& item : list) out += item[0].get<std::string>();
    return out;
}

TEST(RecentLists, ChosenToFirstMovesItemKToTheFront) {
    const struct {
        const char* list;
        size_t k;
        const char* after;
    } cases[] = {
        {"12345678", 5, "51234678"},  // the fifth of eight: 5, 1, 2, 3, 4, 6, 7, 8
        {"12345678", 1, "12345678"},  // the first stays where it is
        {"12345678", 0, "12345678"},
        {"12345678", 2, "21345678"},
        {"12345678", 8, "81234567"},
        {"12345678", 9, "12345678"},  // no ninth item: unchanged
        {"", 1, ""},
        {"AB", 2, "BA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list << " k=" << c.k);
        json list = labels(c.list);
        // The list is changed in place and the returned reference is that same list, not a copy.
        // Positions 0 and past the end leave it as it was.
        json& same = fg::chosenToFirst(list, c.k);
        EXPECT_EQ(&same, &list);
        EXPECT_EQ(order(list), c.after);
    }
}

TEST(RecentLists, LastToFirstPutsTheLastItemFirst) {
    const struct {
        const char* list;
        // k is the position of the last item, equal to the length wherever something moves; 0 and
        // 1 change nothing.
        size_t k;
        const char* after;
    } cases[] = {
        {"ABC", 3, "CAB"}, {"A", 1, "A"},     {"", 0, ""},
        {"ABC", 1, "ABC"}, {"ABC", 0, "ABC"}, {"ABCDE", 5, "EABCD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list << " k=" << c.k);
        json list = labels(c.list);
        fg::lastToFirst(list, c.k);
        EXPECT_EQ(order(list), c.after);
    }
}

TEST(RecentLists, ItemsAreAddedInFrontRemovedAndFoundByLabel) {
    json list = labels("ABC");
    fg::addToFront(list, {"Toast 2 slice", 1.5, "assets/toast.png", 1767225600});
    EXPECT_EQ(list[0], json::array({"Toast 2 slice", 1.5, "assets/toast.png", 1767225600}));
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(fg::findLabel(list, "Toast 2 slice"), 1u);
    EXPECT_EQ(fg::findLabel(list, "C"), 4u);
    // The whole label has to match; a leading part is not enough, and a miss gives no value
    // instead of a position.
    EXPECT_EQ(fg::findLabel(list, "Toast"), std::nullopt);
    // Several items may share a label; the first is found.
    fg::addToFront(list, {"C", 9, "assets/c.png", 5});
    EXPECT_EQ(fg::findLabel(list, "C"), 1u);

    // The list is now C, Toast 2 slice, A, B, C, so position 2 removes the toast and leaves four
    // items. That makes 5 the first position past the end.
    EXPECT_TRUE(fg::removeItem(list, 2));
    EXPECT_EQ(order(list), "CABC");
    EXPECT_FALSE(fg::removeItem(list, 0));
    EXPECT_FALSE(fg::removeItem(list, 5));
    EXPECT_EQ(list.size(), 4u);

    // Moving and removing leave a value that is not an array alone, while addToFront replaces it
    // with a new list holding the item.
    json notAList = json::object();
    fg::chosenToFirst(notAList, 2);
    EXPECT_FALSE(fg::removeItem(notAList, 1));
    EXPECT_EQ(notAList, json::object());
    fg::addToFront(notAList, {"X", 1, "x.png", 0});
    EXPECT_EQ(order(notAList), "X");
}

TEST(RecentLists, AnItemReadsBackFromItsStoredForm) {
    const fg::RecentItem item{"Caf\xC3\xA9 \"au lait\" 1 cup", 2.5, "assets/cup.png", 1767225600};
    // Goes through text, not just a json value, so the quotes and the non-ASCII bytes of the label
    // must survive escaping and parsing.
    const auto back = fg::recentItemFromJson(json::parse(fg::toJson(item).dump()));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->label, item.label);
    EXPECT_EQ(back->FGS, 2.5);
    EXPECT_EQ(back->icon, item.icon);
    EXPECT_EQ(back->created, item.created);
    const json broken[] = {json::object(), json::array({"only a label"}), json::array({1, 2, "x", 0}),
                           json::array({"a", "2", "x", 0}), json("text")};
    for (const auto& b : broken) EXPECT_FALSE(fg::recentItemFromJson(b).has_value()) << b.dump();
    // The time may be absent and then reads as 0; label, amount and icon are required, with the
    // amount a number and not a numeric string.
    const auto noTime = fg::recentItemFromJson(json::array({"a", 2, "x"}));
    ASSERT_TRUE(noTime.has_value());
    EXPECT_EQ(noTime->created, 0);
}

TEST(RecentLists, TheFoodsBoxGetsAnEmptyListForEachMissingPeriod) {
    fgtest::TempFolder folder;
    {
        // This box ends with the block, so the checks after it read what reached the folder.
        auto box = eng::KeyValueBox::open(folder.path(), "foods");
        box.set("lunch", labels("LS"));
        // A value of the wrong kind is treated like a missing one and replaced by an empty list;
        // the filled lunch list must stay.
        box.set("snack", json("not a list"));
        ASSERT_TRUE(fg::ensureRecentLists(box));
    }
    auto box = eng::KeyValueBox::open(folder.path(), "foods");
    for (const char* period : {"breakfast", "dinner", "exercise", "snack"}) {
        ASSERT_NE(box.find(period), nullptr) << period;
        EXPECT_EQ(*box.find(period), json::array()) << period;
    }
    EXPECT_EQ(order(*box.find("lunch")), "LS");

    // Points into the box itself, so the reordering below changes the box's own value and save
    // writes it out.
    json* lunch = fg::recentList(box, "lunch");
    ASSERT_NE(lunch, nullptr);
    fg::chosenToFirst(*lunch, 2);
    ASSERT_TRUE(box.save());
    EXPECT_EQ(order(*eng::KeyValueBox::open(folder.path(), "foods").find("lunch")), "SL");
    // Names other than the known periods give null, so a caller must test the pointer before using
    // it.
    EXPECT_EQ(fg::recentList(box, "foodBox.lunch"), nullptr);
    EXPECT_EQ(fg::recentList(box, "brunch"), nullptr);
}

}  // namespace
