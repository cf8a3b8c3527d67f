#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "engine/display/Text.h"
#include "engine/widgets/TableView.h"

using namespace eng;

namespace {
// A table of `n` rows 50 high, 391 high on screen from y 177, whose rows are labelled "row k"
// (k the row's place at first) and which logs every row event as "phase:label".
struct Table {
    WidgetWorld w;
    std::vector<std::string> labels;
    std::vector<std::string> log;
    int rendered = 0;
    TableView* tv = nullptr;

    explicit Table(int n, bool deleteOnSwipe = true) {
        for (int i = 0; i < n; ++i) labels.push_back("row " + std::to_string(i));
        TableViewOptions o;
        o.scroll = {.left = 0, .top = 177, .width = 320, .height = 391, .bottomPadding = 100};
        o.onRowRender = [this](TableRow& r) {
            ++rendered;
            r.group->add<Text>(labels[r.index], "Bariol", 20).setPosition(100, 25);
        };
        o.onRowTouch = [this, deleteOnSwipe](const RowTouchEvent& e) {
            const char* names[] = {"press", "swipeLeft", "swipeRight", "release", "cancelled"};
            log.push_back(std::string(names[int(e.phase)]) + ":" + labels[e.index]);
            if (e.phase == RowTouchEvent::Phase::swipeLeft && deleteOnSwipe) {
                labels.erase(labels.begin() + static_cast<long>(e.index));
                tv->deleteRow(e.index);
            }
        };
        tv = &w.root.add<TableView>(w.env, o);
        for (int i = 0; i < n; ++i) tv->insertRow(50);
    }
    // The screen y of the middle of a row's place.
    static double rowY(int place) { return 177 + 50.0 * place + 25; }
};
}  // namespace

TEST(TableView, DrawsOnlyTheRowsInSightUntilTheyScrollIn) {
    Table t(100);
    // 391 points of view and a margin ahead: about ten rows, far from a hundred
    EXPECT_LT(t.rendered, 15);
    EXPECT_FALSE(t.tv->isRendered(60));
    t.tv->scrollToPosition(-3000, 300);
    t.w.run(400);
    EXPECT_TRUE(t.tv->isRendered(60));
    EXPECT_FALSE(t.tv->isRendered(99) && t.rendered == 100);  // not everything at once
}

TEST(TableView, ATapReleasesTheRowAndADragScrollsWithoutARelease) {
    Table t(20);
    t.w.tap(160, Table::rowY(2));
    EXPECT_EQ(t.log, (std::vector<std::string>{"press:row 2", "release:row 2"}));

    t.log.clear();
    t.w.drag(160, Table::rowY(5), 160, Table::rowY(1), 10, 200);
    ASSERT_FALSE(t.log.empty());
    EXPECT_EQ(t.log.front(), "press:row 5");
    for (const auto& entry : t.log) EXPECT_EQ(entry.rfind("release", 0), std::string::npos) << entry;
    EXPECT_NEAR(t.tv->contentY(), -200, 1e-9);
}

TEST(TableView, ALeftSwipeDeletesThatRowAndTheRowsAfterItMoveUp) {
    Table t(8);
    t.w.drag(250, Table::rowY(4), 120, Table::rowY(4), 6);
    EXPECT_EQ(t.log[0], "press:row 4");
    EXPECT_EQ(t.log[1], "swipeLeft:row 4");
    EXPECT_EQ(t.tv->numRows(), 7u);
    t.log.clear();
    // the row now in place 4 is the old row 5, and a tap there reports its new index
    t.w.tap(160, Table::rowY(4));
    EXPECT_EQ(t.log, (std::vector<std::string>{"press:row 5", "release:row 5"}));
    t.log.clear();
    t.w.tap(160, Table::rowY(3));
    EXPECT_EQ(t.log, (std::vector<std::string>{"press:row 3", "release:row 3"}));
}
