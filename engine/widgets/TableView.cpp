/*
 * Keeps a height for every row but builds a row's display objects only when the row comes near the
 * view. willShowOffsets finds the rows in range and has render build those without a live group.
 * Inserting and deleting change rows_ first, then the scroll height, then run the same check at
 * the current offset. Touches on a row arrive in onRowTouch, which reports them to the app or
 * gives them up to scrolling.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Line.h"
#include "engine/display/Rect.h"

namespace eng {

namespace {
// Rows this far outside the view are drawn ahead of time.
constexpr double kRenderMargin = 100;
}  // namespace

// The base is built before options_, so options.scroll is read before the move empties options.
TableView::TableView(const WidgetEnv& env, TableViewOptions options)
    : ScrollView(env, options.scroll), env_(env), options_(std::move(options)) {}

double TableView::rowTop(size_t index) const {
    double top = 0;
    for (size_t i = 0; i < index && i < rows_.size(); ++i) top += rows_[i].height;
    return top;
}

void TableView::insertRow(double height) {
    rows_.push_back({height, {}});
    double total = 0;
    for (const RowInfo& r : rows_) total += r.height;
    setScrollHeight(total);
    willShowOffsets(contentY(), contentY());
}

void TableView::render(size_t index) {
    RowInfo& info = rows_[index];
    const double width = viewWidth();
    Group& row = content().add<Group>();
    row.setPosition(0, rowTop(index));
    // Must stay the row's first child: onRowTouch repaints child 0 as a Rect.
    Rect& background = row.add<Rect>(width, info.height, options_.rowColorDefault);
    background.setPosition(width / 2, info.height / 2);
    if (!options_.noLines)
        row.add<Line>(Point{0, info.height}, Point{width, info.height}, 1, options_.lineColor);
    info.group = Handle<Group>(row.handle().life());
    // The listener holds the group, not the index, because deleting a row above shifts the index;
    // indexOf finds the current one.
    row.setTouchListener([this, &row](const TouchEvent& e) { return onRowTouch(indexOf(&row), e); });
    if (options_.onRowRender) {
        TableRow tr{index, &row, width, info.height};
        options_.onRowRender(tr);
    }
}

void TableView::willShowOffsets(double from, double to) {
    // Offsets grow more negative as the table scrolls down. The range spans both ends of the move,
    // so rows passed on the way are built too: from 0 to -300 in a view 400 high it runs from -100
    // to 800.
    const double top = -std::max(from, to) - kRenderMargin;
    const double bottom = -std::min(from, to) + viewHeight() + kRenderMargin;
    double y = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const double h = rows_[i].height;
        if (y + h >= top && y <= bottom && !rows_[i].group.alive()) render(i);
        y += h;
        if (y > bottom) break;
    }
}

size_t TableView::indexOf(const Node* rowGroup) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].group.get() == rowGroup) return i;
    // One past the last index means not found; onRowTouch turns it down.
    return rows_.size();
}

// Rows before fromIndex keep their place. Rows not built yet only add their height, so y ends at
// the full height of the content.
void TableView::relayout(size_t fromIndex) {
    double y = rowTop(fromIndex);
    for (size_t i = fromIndex; i < rows_.size(); ++i) {
        if (Group* g = rows_[i].group.get()) g->setY(y);
        y += rows_[i].height;
    }
    setScrollHeight(y);
}

void TableView::deleteRow(size_t index) {
    if (index >= rows_.size()) return;
    if (Group* g = rows_[index].group.get()) g->removeSelf();
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    relayout(index);
    // Rows that move up may enter the range without any scrolling.
    willShowOffsets(contentY(), contentY());
}

bool TableView::onRowTouch(size_t index, const TouchEvent& e) {
    if (index >= rows_.size()) return false;
    Group* row = rows_[index].group.get();
    auto paint = [&](bool pressed) {
        if (row && row->numChildren() > 0)
            static_cast<Rect&>(row->child(0))
                .setFill(pressed ? options_.rowColorOver : options_.rowColorDefault);
    };
    auto tell = [this](RowTouchEvent::Phase phase, size_t i) {
        if (!options_.onRowTouch) return;
        auto handler = options_.onRowTouch;  // may delete rows or this table
        handler(RowTouchEvent{phase, i});
    };
    switch (e.phase) {
        case TouchPhase::began:
            swiped_ = false;
            env_.touches.setFocus(row->handle(), e.id);
            paint(true);
            tell(RowTouchEvent::Phase::press, index);
            return true;
        case TouchPhase::moved: {
            const double dx = e.x - e.xStart, dy = e.y - e.yStart;
            // A move of dx = -45, dy = 20 is a swipe to the left. Once swiped_ is set the touch
            // can no longer turn into a scroll, but lifting still reports release.
            if (!swiped_ && std::abs(dx) >= kSwipeDistance && std::abs(dx) > std::abs(dy)) {
                swiped_ = true;
                paint(false);
                tell(dx < 0 ? RowTouchEvent::Phase::swipeLeft : RowTouchEvent::Phase::swipeRight, index);
                return true;
            }
            if (!swiped_ && std::abs(dy) > kDragSlop && std::abs(dy) >= std::abs(dx)) {
                paint(false);
                tell(RowTouchEvent::Phase::cancelled, index);
                takeDrag(e);  // from here on the table scrolls; this touch ends in no release
            }
            return true;
        }
        case TouchPhase::ended:
            paint(false);
            env_.touches.setFocus({}, e.id);
            tell(RowTouchEvent::Phase::release, index);
            return true;
        case TouchPhase::cancelled:
            paint(false);
            env_.touches.setFocus({}, e.id);
            tell(RowTouchEvent::Phase::cancelled, index);
            return true;
    }
    return true;
}

}  // namespace eng
