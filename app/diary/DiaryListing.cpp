#include "app/diary/DiaryListing.h"

#include "app/core/DayFigures.h"
#include "app/core/Format.h"
#include "app/store/DbFunctions.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace fg {

namespace {
// The share is centred 38 points from the right edge, so "-100%" still ends inside the screen;
// the icon ends where the label's blanks do.
constexpr double kShareX = 320 - 38;
constexpr double kIconX = 48;
// A long name shrinks a little, then ends in "…", short of its share.
constexpr double kLabelMinSize = 13, kShareGap = 6;
}  // namespace

void drawDayHeading(App& app, eng::Group& group, std::string_view table, const std::vector<DiaryEntry>& rows,
                    double& cursor, std::vector<ListingRow>& laidOut) {
    eng::Text& heading = group.add<eng::Text>(app.tr(table), "Bariol-Light", 24, eng::Color::black());
    heading.setAnchorFraction(0, 0.5);
    heading.setPosition(20, kListingRowUnit * cursor);
    cursor += 2;
    for (const DiaryEntry& entry : rows) {
        laidOut.push_back({std::string(table), entry, kListingRowUnit * cursor});
        cursor += 1.5;
    }
}

void drawDayRow(App& app, eng::Group& group, size_t index, const ListingRow& row, bool deleteMode) {
    const std::string& table = row.table;
    const DiaryEntry& entry = row.entry;
    const double y = row.y;
    const char* sign = table == "exercise" ? "+" : "-";
    // Six blanks leave room for the icon at the start of the label.
    eng::Text& label = group.insertAt<eng::Text>(
        index++, "      " + cutUtf8Bytes(entry.name, kListingNameBytes), "Bariol", 16, eng::Color::black());
    label.setAnchorFraction(0, 0.5);
    label.setPosition(40, y);
    label.setMinSize(kLabelMinSize);

    eng::Image& remove = group.insertAt<eng::Image>(index++, "assets/deleteBtn.png", 50, 25);
    remove.setPosition(25, y);
    remove.setVisible(deleteMode);
    const auto removeHandle = eng::handleOf(remove);
    remove.setTapListener([&app, table, entry, removeHandle](const eng::TapEvent&) {
        eng::Image* button = removeHandle.get();
        if (!button || !button->isVisible()) return true;
        // The row it stands beside, by its id: a same-named entry of the same second stays.
        (void)dbFunctions::deleteDiaryData(table, entry, *app.db);
        button->setVisible(false);
        return true;
    });

    group.insertAt<eng::Image>(index++, entry.image, 30, 30).setPosition(kIconX, y);

    eng::EmbossedText& share = group.insertAt<eng::EmbossedText>(
        index++, shareText(entry.FGS, app.sceneState.userFGS, sign), "Bariol", 16, eng::Color::black());
    share.setAnchorFraction(0.5, 0.5);
    share.setPosition(kShareX, y);
    eng::keepBeside(label, share, kShareGap);
}

}  // namespace fg
