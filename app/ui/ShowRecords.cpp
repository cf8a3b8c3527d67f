/*
 * Shows a stored recent list as a table whose rows can be logged again or swiped away. The items
 * live in app.foodBox and the table holds only rows, so an item is looked up by its row's index
 * whenever it is drawn or tapped, and the two must change together. The table's callbacks share
 * one ListState, which tells a tap from a swipe and stops the list after its first stored entry. A
 * tap passes through storeEntry, which covers both the diary row and the new list order, and then
 * to routeAfterEntry.
 */
#include "app/ui/ShowRecords.h"

#include <cstdio>
#include <memory>

#include "app/core/App.h"
#include "app/core/DayFigures.h"
#include "app/core/Format.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "app/ui/EntryFlow.h"
#include "app/ui/EntryStore.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace fg {

namespace {

constexpr const char* kBoxKeyPrefix = "foodBox.";
constexpr const char* kExerciseBoxKey = "foodBox.exercise";
constexpr double kListTop = 177, kListHeight = 391, kListFreeBelow = 100;
constexpr double kRowHeight = 50;
// Counted in bytes of UTF-8, where an accented letter such as "é" can take two, so such labels are
// cut after fewer characters.
constexpr size_t kLabelBytes = 21;
constexpr double kLabelMinSize = 16, kCountMinSize = 8, kShareGap = 8;
constexpr eng::Color kRowPressed = eng::Color::rgb255(134, 187, 65);
constexpr eng::Color kSeparator = eng::Color::rgb255(220, 220, 220);

// What one list's rows share: the touch in progress and whether an entry was logged already.
struct ListState {
    // Names the table that entries are stored in and counted from; `period` picks the list. The
    // two can differ.
    std::string meal;
    std::string period;  // the list's own period, from its box key
    bool fromExerciseList = false;
    bool armed = false;   // a press that has not swiped
    bool logged = false;  // the list's one entry has been made
};

std::optional<RecentItem> itemAt(App& app, const std::string& period, size_t index) {
    const nlohmann::json* list = recentList(app.foodBox, period);
    // A missing list and an index past its end both give no item, and the callers then draw or log
    // nothing.
    if (!list || index >= list->size()) return std::nullopt;
    return recentItemFromJson((*list)[index]);
}

void drawRow(App& app, const ListState& s, eng::TableRow& row) {
    const std::optional<RecentItem> item = itemAt(app, s.period, row.index);
    if (!item) return;
    eng::Group& g = *row.group;
    eng::Image& icon = g.add<eng::Image>(item->icon, 45, 45);
    icon.setPosition(30, row.height / 2);

    const char* sign = s.meal == "exercise" ? "+" : "-";
    eng::Text& share = g.add<eng::Text>(shareText(item->FGS, app.sceneState.userFGS, sign), "Bariol-Light",
                                        30, eng::Color::black());
    // Anchored at its right edge, so a longer share grows to the left, towards the label and count
    // that have to keep clear of it.
    share.setAnchorFraction(1, 0.5);
    share.setPosition(row.width - 8, row.height / 2);

    // The label and its count stop short of the share: wide ones shrink a little, then end in "…".
    eng::Text& label =
        g.add<eng::Text>(cutUtf8Bytes(item->label, kLabelBytes), "Bariol", 20, eng::Color::black());
    label.setAnchorFraction(0, 0.5);
    label.setPosition(60, 18);
    label.setMinSize(kLabelMinSize);
    eng::keepBeside(label, share, kShareGap);
    // Each row drawn runs its own count; without a database it reads 0.
    const int times = app.db ? dbFunctions::lastWeek(item->label, s.meal, *app.db) : 0;
    eng::Text& count = g.add<eng::Text>(timesInLastWeek(app, times), "Bariol", 10, eng::Color::black());
    count.setAnchorFraction(0, 0.5);
    count.setPosition(60, 38);
    count.setMinSize(kCountMinSize);
    eng::keepBeside(count, share, kShareGap);
}

// Logs the tapped item again: stores it, moves it to the front, saves the box, then routes.
void logAgain(App& app, ListState& s, size_t index) {
    // The item is a copy, so it stays usable while the list is being reordered.
    const std::optional<RecentItem> item = itemAt(app, s.period, index);
    if (!item || !app.db) return;
    // Raised before the write, so that touches are ignored from here on; only a failed write
    // lowers it again.
    s.logged = true;
    SceneState& st = app.sceneState;
    // The flag alone is not enough: without a date the entry goes to insertData, and the date is
    // dereferenced below only when `trip` holds.
    const bool trip = st.timeTravelActive.value_or(false) && st.timeTravelDate;
    // The list cannot be null in the edit step, since itemAt has just found the item in it.
    // chosenToFirst counts from 1, so row 0 is passed as 1.
    const bool stored = storeEntry(
        app, s.period,
        [&] {
            return trip ? dbFunctions::insertDataTimeTravel(s.meal, item->label, item->FGS, item->icon,
                                                            *st.timeTravelDate, *app.db)
                        : dbFunctions::insertData(s.meal, item->label, item->FGS, item->icon, *app.db);
        },
        [&] { chosenToFirst(*recentList(app.foodBox, s.period), index + 1); });
    if (!stored) {
        // Nothing was stored: no step after it, and the list may be tapped again.
        s.logged = false;
        tellEntryNotSaved(app);
        return;
    }
    // A trip lasts for one stored entry. It is ended only after success, so that a second try
    // after a failure still goes to the chosen day.
    if (trip) st.timeTravelActive = false;
    routeAfterEntry(app, s.meal, s.fromExerciseList);
}

}  // namespace

std::string timesInLastWeek(const App& app, int times) {
    // Every language of the table takes its singular for exactly one ("1 time", "0 times").
    return std::to_string(times) +
           app.tr(times == 1 ? "Time within the last 7 days" : "Times within the last 7 days");
}

std::string recentBoxKey(const std::string& period) {
    return kBoxKeyPrefix + period;
}

eng::TableView& showRecords(App& app, eng::Group& parent, const std::string& meal,
                            const std::string& boxKey) {
    // Shared because the callbacks run long after this function has returned.
    auto state = std::make_shared<ListState>();
    state->meal = meal;
    // "foodBox.lunch" gives "lunch"; a key without the prefix falls back to `meal`. Searching from
    // position 0 matches the prefix at the start only.
    state->period =
        boxKey.rfind(kBoxKeyPrefix, 0) == 0 ? boxKey.substr(std::string(kBoxKeyPrefix).size()) : meal;
    state->fromExerciseList = boxKey == kExerciseBoxKey;

    eng::TableViewOptions o;
    o.scroll.left = 0;
    o.scroll.top = kListTop;
    o.scroll.width = 320;
    o.scroll.height = kListHeight;
    o.scroll.bottomPadding = kListFreeBelow;
    // The mask is named for a size of 320 by 391, the same as the scroll area, so a change of
    // kListHeight needs a mask to match.
    o.scroll.maskFile = "assets/mask-320x391.png";
    o.rowColorDefault = eng::Color::white();
    o.rowColorOver = kRowPressed;
    o.lineColor = kSeparator;
    o.onRowRender = [&app, state](eng::TableRow& row) { drawRow(app, *state, row); };
    // The rows' handler needs the table, which exists only once these options have made it.
    auto self = std::make_shared<eng::Handle<eng::TableView>>();
    o.onRowTouch = [&app, state, self](const eng::RowTouchEvent& e) {
        // Once an entry is stored, swipes are ignored as well as taps.
        if (state->logged) return;
        switch (e.phase) {
            case eng::RowTouchEvent::Phase::press:
                state->armed = true;
                break;
            case eng::RowTouchEvent::Phase::swipeLeft: {
                state->armed = false;
                nlohmann::json* list = recentList(app.foodBox, state->period);
                // removeItem counts from 1, the table from 0. The row is deleted only if the item
                // was, or later rows would point at the wrong items.
                if (!list || !removeItem(*list, e.index + 1)) break;
                if (eng::TableView* t = self->get()) t->deleteRow(e.index);
                // A failed save is only logged: the item is already gone from the list in memory
                // and from the screen.
                if (!app.foodBox.save())
                    std::fprintf(stderr, "forkgauge: the recent lists could not be saved\n");
                break;
            }
            case eng::RowTouchEvent::Phase::swipeRight:
            case eng::RowTouchEvent::Phase::cancelled:
                state->armed = false;
                break;
            case eng::RowTouchEvent::Phase::release:
                // A swipe or a cancel since the press has cleared `armed`, so the release that
                // ends it logs nothing.
                if (state->armed) {
                    state->armed = false;
                    logAgain(app, *state, e.index);
                }
                break;
        }
    };
    eng::TableView& table = parent.add<eng::TableView>(app.widgets, o);
    *self = eng::handleOf(table);
    const nlohmann::json* list = recentList(app.foodBox, state->period);
    // Rows are given a height and no content; drawRow fills them by index. With no list the table
    // stays empty.
    for (size_t i = 0; list && i < list->size(); ++i) table.insertRow(kRowHeight);
    return table;
}

}  // namespace fg
