#pragma once
#include <cstdint>
#include <vector>

#include "app/core/App.h"
#include "app/diary/DiaryListing.h"
#include "engine/display/Rect.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace fg {

// What the diary keeps across visits: the delete mode survives a visit to another tab and is
// reset with the module by the back action.
struct DiaryModule {
    bool deleteStuff = false;
};

// The Diary tab: one day's entries period by period, the day's share of the budget, the week's
// accumulation, day steps, the calendar, the delete mode and "+1" for logging on the shown day.
class DiaryView : public eng::Scene {
  public:
    DiaryView(App& app, DiaryModule& module) : app_(app), module_(module) {}

    void create(const eng::SceneParams&) override;
    void willEnter(const eng::SceneParams&) override;
    void enter(const eng::SceneParams&) override;
    void exit() override;
    void overlayBegan(const std::string&) override;
    void overlayEnded(const std::string&) override;

  private:
    void stepDay(int days);
    void showDay();
    void redraw();
    // Draws the rows that lie near the view's content offsets `from` to `to`, those not drawn yet.
    void drawRowsNear(double from, double to);
    void drawRow(size_t i);
    void openCalendar();
    void showHint();
    void plusOne();

    App& app_;
    DiaryModule& module_;
    // Epoch seconds whose local date is the day on screen; its time of day is kept by the steps.
    int64_t shownTime_ = 0;
    bool dateAreaTakesTaps_ = true;
    eng::Handle<eng::Rect> dateArea_;
    eng::Handle<eng::Button> dayBack_, dayOn_;
    eng::Handle<eng::ScrollView> listing_;
    eng::Handle<eng::Group> printGrp_;
    // The shown day's rows, laid out down the listing and drawn as they come near the view; for
    // each, whether it is drawn and how many headings lie above it.
    std::vector<ListingRow> rows_;
    std::vector<bool> rowDrawn_;
    std::vector<size_t> rowHeadings_;
    bool rowsDeleteMode_ = false;
};

}  // namespace fg
