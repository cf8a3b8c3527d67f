#pragma once
#include <functional>
#include <vector>

#include "engine/display/Color.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Theme.h"

namespace eng {

// A row as it is drawn: the app adds its objects to `group`, whose origin is the row's top-left.
struct TableRow {
    size_t index = 0;        // 0-based, re-indexed when a row above is deleted
    Group* group = nullptr;  // non-owning: the table owns its rows
    double width = 0, height = 0;
};

struct RowTouchEvent {
    enum class Phase { press, swipeLeft, swipeRight, release, cancelled };
    Phase phase = Phase::press;
    size_t index = 0;
};

struct TableViewOptions {
    ScrollViewOptions scroll;
    Color rowColorDefault = Color::white();
    Color rowColorOver = theme::kTrack;
    Color lineColor = theme::kHairline;
    bool noLines = false;
    std::function<void(TableRow&)> onRowRender;
    std::function<void(const RowTouchEvent&)> onRowTouch;
};

// A scrolling list of rows drawn lazily as they come into sight. A row reports press, a left or
// right swipe, and release; a vertical drag scrolls the table and ends in no release.
class TableView : public ScrollView {
  public:
    // A horizontal move at least this long, and longer than it is high, is a swipe.
    static constexpr double kSwipeDistance = 40;

    TableView(const WidgetEnv& env, TableViewOptions options);

    void insertRow(double height = 50);
    // Removes a row; the rows after it move up and take the indices one lower.
    void deleteRow(size_t index);
    size_t numRows() const { return rows_.size(); }
    bool isRendered(size_t index) const { return index < rows_.size() && rows_[index].group.alive(); }
    // The top of a row within the content.
    double rowTop(size_t index) const;

  protected:
    void willShowOffsets(double from, double to) override;

  private:
    struct RowInfo {
        double height;
        Handle<Group> group;
    };
    void render(size_t index);
    bool onRowTouch(size_t index, const TouchEvent& e);
    size_t indexOf(const Node* rowGroup) const;
    void relayout(size_t fromIndex);

    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
    TableViewOptions options_;
    std::vector<RowInfo> rows_;
    // The touch on a row: whether it swiped, and whether it has become a scroll.
    bool swiped_ = false;
};

}  // namespace eng
