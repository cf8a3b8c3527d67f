#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/DisplayContext.h"
#include "engine/display/Group.h"
#include "engine/display/Line.h"
#include "engine/display/Rect.h"

using namespace eng;

namespace {
// The stacking order of a group, back to front, by each child's width (used as a name).
std::vector<int> order(const Group& g) {
    std::vector<int> out;
    for (size_t i = 0; i < g.numChildren(); ++i) out.push_back(int(g.child(i).width()));
    return out;
}
}  // namespace

TEST(Tree, RemovingAnObjectNullsEveryHandleIntoItsSubtree) {
    DisplayContext ctx;
    Group root(&ctx);
    auto& g = root.add<Group>();
    auto& inner = g.add<Group>();
    auto& leaf = inner.add<Rect>(10, 10);
    Handle<Node> hg = g.handle(), hInner = inner.handle(), hLeaf = leaf.handle();
    auto& sibling = root.add<Rect>(5, 5);
    Handle<Node> hSibling = sibling.handle();

    g.removeSelf();
    EXPECT_FALSE(hg);
    EXPECT_FALSE(hInner);
    EXPECT_FALSE(hLeaf);
    EXPECT_TRUE(hSibling);
    EXPECT_EQ(root.numChildren(), 1u);

    // Still in the graveyard until collected: a second removal through a raw reference is harmless.
    g.removeSelf();
    leaf.removeSelf();
    ctx.collectGarbage();
    EXPECT_FALSE(hLeaf);
    EXPECT_EQ(root.numChildren(), 1u);
}

TEST(Tree, AListenerMayRemoveItsOwnObjectWhileItRuns) {
    DisplayContext ctx;
    Group root(&ctx);
    auto& r = root.add<Rect>(10, 10);
    Handle<Node> h = r.handle();
    bool ranToEnd = false;
    r.setTouchListener([&](const TouchEvent& e) {
        e.target->removeSelf();
        ranToEnd = true;  // the listener's own state is still alive here
        return true;
    });
    TouchEvent e;
    e.target = h;
    TouchListener l = r.touchListener();
    l(e);
    EXPECT_TRUE(ranToEnd);
    EXPECT_FALSE(h);
    ctx.collectGarbage();
}

TEST(Tree, StackingOrderWithInsertToFrontToBackAndAdopt) {
    DisplayContext ctx;
    Group root(&ctx);
    auto& g = root.add<Group>();
    auto& a = g.add<Rect>(1, 1);
    auto& b = g.add<Rect>(2, 1);
    g.add<Rect>(3, 1);
    EXPECT_EQ(order(g), (std::vector<int>{1, 2, 3}));
    g.insertAt<Rect>(0, 4, 1);
    EXPECT_EQ(order(g), (std::vector<int>{4, 1, 2, 3}));
    g.insertAt<Rect>(99, 5, 1);  // past the end: in front
    EXPECT_EQ(order(g), (std::vector<int>{4, 1, 2, 3, 5}));
    a.toFront();
    EXPECT_EQ(order(g), (std::vector<int>{4, 2, 3, 5, 1}));
    b.toBack();
    EXPECT_EQ(order(g), (std::vector<int>{2, 4, 3, 5, 1}));
    EXPECT_EQ(g.indexOf(b), 0u);

    auto& other = root.add<Group>();
    Handle<Node> hb = b.handle();
    other.adopt(b);
    EXPECT_TRUE(hb);  // moving is not removing
    EXPECT_EQ(order(g), (std::vector<int>{4, 3, 5, 1}));
    EXPECT_EQ(b.parent(), &other);
    other.adopt(other);  // a group cannot hold itself
    g.adopt(other);      // nor can a group hold an ancestor of its own
    root.adopt(other);
    EXPECT_EQ(other.parent(), &root);
}

TEST(Tree, ChangesMarkTheTreeForRedrawing) {
    DisplayContext ctx;
    Group root(&ctx);
    auto& r = root.add<Rect>(10, 10);
    ctx.clearChanged();
    EXPECT_FALSE(ctx.changed());
    r.setAlpha(0.5);
    EXPECT_TRUE(ctx.changed());
    ctx.clearChanged();
    r.setFill(Color::rgb255(255, 0, 0));
    EXPECT_TRUE(ctx.changed());
    ctx.clearChanged();
    r.removeSelf();
    EXPECT_TRUE(ctx.changed());
}

TEST(Tree, ColoursFromBytesOrShares) {
    EXPECT_EQ(Color::rgb255(255, 0, 51, 255), Color::rgb(1, 0, 0.2, 1));
    EXPECT_DOUBLE_EQ(Color::rgb255(0, 0, 0, 128).a, 128 / 255.0);
    Rect r(1, 1);
    r.setAlpha(3);
    EXPECT_EQ(r.alpha(), 1);
    r.setAlpha(-1);
    EXPECT_EQ(r.alpha(), 0);
}

TEST(Tree, ALineIsPlacedByItsFirstPoint) {
    DisplayContext ctx;
    Group root(&ctx);
    auto& l = root.add<Line>(Point{10, 20}, Point{110, 20}, 2);
    l.append({110, 70});
    EXPECT_DOUBLE_EQ(l.x(), 10);
    EXPECT_DOUBLE_EQ(l.y(), 20);
    const Bounds b = l.contentBounds();
    EXPECT_DOUBLE_EQ(b.x, 9);
    EXPECT_DOUBLE_EQ(b.y, 19);
    EXPECT_DOUBLE_EQ(b.width, 102);
    EXPECT_DOUBLE_EQ(b.height, 52);
}

// A cache of what a subtree draws is checked against its content version: every change below a
// group grows the group's number, and moving an object grows its groups' numbers but not its own.
TEST(Tree, ContentVersionsGrowWithEveryChangeBelowAGroup) {
    DisplayContext ctx;
    Group root(&ctx);
    auto& list = root.add<Group>();
    auto& row = list.add<Group>();
    auto& cell = row.add<Rect>(10, 10);
    auto& other = list.add<Rect>(5, 5);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool rowGrows;  // besides the list, which always grows
    };
    const Case cases[] = {
        {"a cell moves", [&] { cell.setY(40); }, true},
        {"a cell is resized", [&] { cell.setSize(20, 20); }, true},
        {"a cell is hidden", [&] { cell.setVisible(false); }, true},
        {"a cell fades", [&] { cell.setAlpha(0.5); }, true},
        {"a child joins the row", [&] { row.add<Rect>(1, 1); }, true},
        {"the row loses a child", [&] { row.child(row.numChildren() - 1).removeSelf(); }, true},
        {"the row itself moves", [&] { row.setPosition(0, 30); }, false},
        {"the row is scaled", [&] { row.setScale(2, 2); }, false},
        {"a sibling of the row changes", [&] { other.setFill(Color::black()); }, false},
        {"the row goes to the back", [&] { row.toBack(); }, false},
    };
    for (const Case& c : cases) {
        const uint64_t rowBefore = row.contentVersion(), listBefore = list.contentVersion(),
                       rootBefore = root.contentVersion();
        c.change();
        EXPECT_GT(list.contentVersion(), listBefore) << c.what;
        EXPECT_GT(root.contentVersion(), rootBefore) << c.what;
        if (c.rowGrows)
            EXPECT_GT(row.contentVersion(), rowBefore) << c.what;
        else
            EXPECT_EQ(row.contentVersion(), rowBefore) << c.what;
    }
    // A new object never takes a number an earlier one had, even at a freed one's address.
    const uint64_t last = root.contentVersion();
    list.removeSelf();
    ctx.collectGarbage();
    EXPECT_GT(root.add<Group>().contentVersion(), last);
}
