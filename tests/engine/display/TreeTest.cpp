/*
 * Checks the display tree: who owns an object and when its handles go null, the stacking order,
 * the redraw flag, and the content versions that tell a cache whether a subtree still draws the
 * same. Objects are made by their group and reached through references, and they share the root's
 * DisplayContext. Removal has two stages: removeSelf takes the object out of the tree and nulls
 * its handles at once, and collectGarbage on the context ends its life later. A reference to a
 * removed object may therefore be used only until that collection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/display/DisplayContext.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Line.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"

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
    // Handles are taken at three depths, so removing the topmost group has to reach its grandchild
    // as well; the sibling's handle shows that the effect stops at the subtree.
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
    // The leaf was never removed directly, only along with its ancestor, and removing it now must
    // leave the root's children as they are.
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
    // The listener is called through a local object, not through the rectangle, since the
    // rectangle is removed in the middle of the call.
    TouchListener l = r.touchListener();
    l(e);
    EXPECT_TRUE(ranToEnd);
    EXPECT_FALSE(h);
    // Collection comes after the listener has returned; run from inside, it could free the object
    // whose listener is still executing.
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
    // The first argument is the index in the stack and the rest go to the constructor, so this
    // puts a rectangle of width 4 behind the others.
    g.insertAt<Rect>(0, 4, 1);
    EXPECT_EQ(order(g), (std::vector<int>{4, 1, 2, 3}));
    g.insertAt<Rect>(99, 5, 1);  // past the end: in front
    EXPECT_EQ(order(g), (std::vector<int>{4, 1, 2, 3, 5}));
    a.toFront();
    EXPECT_EQ(order(g), (std::vector<int>{4, 2, 3, 5, 1}));
    // Only b moves and the rest keep their relative order: {4, 2, 3, 5, 1} becomes {2, 4, 3, 5,
    // 1}.
    b.toBack();
    EXPECT_EQ(order(g), (std::vector<int>{2, 4, 3, 5, 1}));
    EXPECT_EQ(g.indexOf(b), 0u);

    auto& other = root.add<Group>();
    // This handle is taken while b is still in g, so that it can show whether adopt keeps the same
    // object alive or replaces it.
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
    // Building the tree may already have set the flag, and it stays set until cleared. Without a
    // clear before each change, the next check could pass because of an earlier one.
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
    // A byte is divided by 255, so 51 becomes exactly the share 0.2 and 255 becomes 1.
    EXPECT_EQ(Color::rgb255(255, 0, 51, 255), Color::rgb(1, 0, 0.2, 1));
    EXPECT_DOUBLE_EQ(Color::rgb255(0, 0, 0, 128).a, 128 / 255.0);
    // A rectangle made outside a tree has no context, and its setters must work all the same.
    // Alpha is clamped to the range 0 to 1 instead of being refused.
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
    // The points span 10 to 110 and 20 to 70. Half the line width of 2 is added on every side,
    // which gives a corner at (9, 19) and a size of 102 x 52. Appending a point leaves x, y on the
    // first one.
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
    // The cases run in this order on one tree and build on each other: the child that leaves the
    // row is the one that joined it just before.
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
        // The numbers are read afresh for each case because they keep growing; only the difference
        // across a single change says anything.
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
    // The new group is compared with the old root's number, so versions must rise across objects.
    // A count that began again in each object would fail here.
    EXPECT_GT(root.add<Group>().contentVersion(), last);
}

namespace {

// root > outer > list (masked) > rows > {rect, rounded, text, embossed, image, line}; root > other > spare.
struct Tree {
    // The order of these members matters. They are initialised from top to bottom, so the context
    // must exist before the root, and each group before the children added to it. Destruction runs
    // the other way, so the root goes while its context is still there. The references point to
    // objects owned by their groups.
    DisplayContext ctx;
    Group root{&ctx};
    Group& outer = root.add<Group>();
    Group& list = outer.add<Group>();
    Group& rows = list.add<Group>();
    Rect& rect = rows.add<Rect>(10, 10);
    RoundedRect& rounded = rows.add<RoundedRect>(10, 10, 2);
    Text& text = rows.add<Text>("Toast", "Bariol", 14);
    EmbossedText& embossed = rows.add<EmbossedText>("Lunch", "Bariol", 14);
    Image& image = rows.add<Image>("a.png", 10, 10);
    Line& line = rows.add<Line>(Point{0, 0}, Point{5, 5});
    Group& other = root.add<Group>();
    Rect& spare = other.add<Rect>(4, 4);

    // The mask is set before a test reads the versions, so setting it does not count as a change,
    // and the cases that move or turn the mask have one to act on.
    Tree() { list.setMask(makeMask("mask.png")); }

    // The map iterates in order of name, so the lists built from it come out sorted and can be
    // compared directly with the expected ones.
    std::map<std::string, const Node*> all() const {
        return {{"root", &root},   {"outer", &outer},     {"list", &list},   {"rows", &rows},
                {"rect", &rect},   {"rounded", &rounded}, {"text", &text},   {"embossed", &embossed},
                {"image", &image}, {"line", &line},       {"other", &other}, {"spare", &spare}};
    }
};

// The names of the objects whose generation differs from `before`.
std::vector<std::string> changedSince(const Tree& t, const std::map<std::string, std::uint64_t>& before) {
    // Any difference counts, not only growth. An object that is missing from the earlier snapshot
    // makes at() throw, so both must be taken with the same names.
    std::vector<std::string> out;
    for (const auto& [name, n] : t.all())
        if (n->contentVersion() != before.at(name)) out.push_back(name);
    return out;
}

// The numbers are copied, so the snapshot stays as it was while the tree changes.
std::map<std::string, std::uint64_t> versions(const Tree& t) {
    std::map<std::string, std::uint64_t> g;
    for (const auto& [name, n] : t.all()) g[name] = n->contentVersion();
    return g;
}

}  // namespace

// Every setter that changes what shows grows the version of the object whose drawing it changes
// and of every group above, and of nothing else: an object's own looks, alpha and visibility grow
// its own; its place, scale and turn only its groups'; children added, removed or restacked their
// group's.
TEST(Tree, EverySetterThatChangesWhatShowsGrowsTheVersionsAboveIt) {
    // These lists follow the path up from the changed object. A move of rect starts at rows, since
    // rect draws the same in its own frame, while a new fill starts at rect itself.
    const std::vector<std::string> fromRows = {"list", "outer", "root", "rows"};
    const std::vector<std::string> fromRect = {"list", "outer", "rect", "root", "rows"};
    const std::vector<std::string> fromList = {"list", "outer", "root"};
    const std::vector<std::string> fromOuter = {"outer", "root"};
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
        std::vector<std::string> marked;  // sorted by name
    };
    // Each change must differ from the starting state to prove something: rect is the first child
    // of rows and line the last, so sending one to the front and the other to the back really
    // restacks them.
    const Case cases[] = {
        {"a row's x", [](Tree& t) { t.rect.setX(3); }, fromRows},
        {"a row's y", [](Tree& t) { t.rect.setY(3); }, fromRows},
        {"a row's place", [](Tree& t) { t.rect.setPosition(3, 4); }, fromRows},
        {"a row's anchor", [](Tree& t) { t.rect.setAnchor(2, 2); }, fromRows},
        {"a row's scale", [](Tree& t) { t.rect.setScale(2, 2); }, fromRows},
        {"a row's x scale", [](Tree& t) { t.rect.setXScale(2); }, fromRows},
        {"a row's y scale", [](Tree& t) { t.rect.setYScale(2); }, fromRows},
        {"a row's turn", [](Tree& t) { t.rect.setRotation(9); }, fromRows},
        {"a row's alpha", [](Tree& t) { t.rect.setAlpha(0.5); }, fromRect},
        {"a row hidden", [](Tree& t) { t.rect.setVisible(false); }, fromRect},
        {"a rectangle's fill", [](Tree& t) { t.rect.setFill(Color::black()); }, fromRect},
        {"a rectangle's size", [](Tree& t) { t.rect.setSize(20, 5); }, fromRect},
        {"a rectangle's stroke", [](Tree& t) { t.rect.setStroke(Color::black(), 2); }, fromRect},
        {"a corner radius",
         [](Tree& t) { t.rounded.setCornerRadius(4); },
         {"list", "outer", "root", "rounded", "rows"}},
        {"a text", [](Tree& t) { t.text.setText("Jam"); }, {"list", "outer", "root", "rows", "text"}},
        {"a font",
         [](Tree& t) { t.text.setFont("Bariol-Bold", 12); },
         {"list", "outer", "root", "rows", "text"}},
        {"an alignment",
         [](Tree& t) { t.text.setAlign(TextAlign::right); },
         {"list", "outer", "root", "rows", "text"}},
        {"a text's colour",
         [](Tree& t) { t.text.setColor(Color::white()); },
         {"list", "outer", "root", "rows", "text"}},
        {"a floor size", [](Tree& t) { t.text.setMinSize(9); }, {"list", "outer", "root", "rows", "text"}},
        {"a box", [](Tree& t) { t.text.setBox(80, 0); }, {"list", "outer", "root", "rows", "text"}},
        {"a width", [](Tree& t) { t.text.setMaxWidth(40); }, {"list", "outer", "root", "rows", "text"}},
        {"an emboss's highlight",
         [](Tree& t) { t.embossed.setHighlight(Color::black()); },
         {"embossed", "list", "outer", "root", "rows"}},
        {"an emboss's shadow",
         [](Tree& t) { t.embossed.setShadow(Color::white()); },
         {"embossed", "list", "outer", "root", "rows"}},
        {"a picture's file",
         [](Tree& t) { t.image.setPath("b.png"); },
         {"image", "list", "outer", "root", "rows"}},
        {"a picture's size",
         [](Tree& t) { t.image.setSize(30, 30); },
         {"image", "list", "outer", "root", "rows"}},
        {"a point added",
         [](Tree& t) {
             // A new point alters the line's own shape, so unlike a move it grows the line's
             // number too.
             t.line.append({9, 1});
         },
         {"line", "list", "outer", "root", "rows"}},
        {"a line's width",
         [](Tree& t) { t.line.setLineWidth(3); },
         {"line", "list", "outer", "root", "rows"}},
        {"a line's colour",
         [](Tree& t) { t.line.setColor(Color::white()); },
         {"line", "list", "outer", "root", "rows"}},
        {"a row added", [](Tree& t) { t.rows.add<Rect>(5, 5); }, fromRows},
        {"a row put in front", [](Tree& t) { t.rect.toFront(); }, fromRows},
        {"a row put at the back", [](Tree& t) { t.line.toBack(); }, fromRows},
        {"a row cleared away", [](Tree& t) { t.rows.clear(); }, fromRows},
        {"a clip",
         [](Tree& t) {
             // A clip changes what rows itself draws, so rows is marked along with the groups
             // above; its children draw as before and are not.
             t.rows.setClipRect(Bounds{0, 0, 5, 5});
         },
         fromRows},
        {"a mask", [](Tree& t) { t.list.setMask(makeMask("other.png")); }, fromList},
        {"a mask moved across", [](Tree& t) { t.list.setMaskX(4); }, fromList},
        {"a mask moved down", [](Tree& t) { t.list.setMaskY(4); }, fromList},
        {"a mask turned", [](Tree& t) { t.list.setMaskRotation(4); }, fromList},
        {"the masked group moved: its own drawing stays", [](Tree& t) { t.list.setX(7); }, fromOuter},
        {"the masked group faded", [](Tree& t) { t.list.setAlpha(0.3); }, fromList},
        {"the masked group hidden", [](Tree& t) { t.list.setVisible(false); }, fromList},
        {"a spare elsewhere", [](Tree& t) { t.spare.setFill(Color::black()); }, {"other", "root", "spare"}},
        // Moved to the other branch: both groups' drawing changed.
        {"a row moved to another group",
         [](Tree& t) { t.other.adopt(t.rect); },
         {"list", "other", "outer", "root", "rows"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new tree, so one change cannot hide or cause a difference in the next,
        // and the order of the cases does not matter.
        Tree t;
        const auto before = versions(t);
        c.change(t);
        // The whole list is compared, so an object that grew without need fails just like one that
        // was missed. After rows is cleared its former children are still read here, so nothing
        // may be collected before this point.
        EXPECT_EQ(changedSince(t, before), c.marked);
    }
}
