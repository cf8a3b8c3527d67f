#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/App.h"
#include "app/core/CalendarGrid.h"
#include "app/report/ReportRules.h"
#include "engine/display/Image.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Spinner.h"
#include "engine/widgets/TextField.h"

namespace fg {

// The report of chosen days, e-mailed by the report server: days with entries are picked on a
// month grid, then a name and an address are asked, and the document is posted. Back closes it
// from every step; a closed overlay never starts a later step and never sends.
class OverlaySendReport : public eng::Scene {
  public:
    explicit OverlaySendReport(App& app) : app_(app) {}

    void create(const eng::SceneParams&) override;
    void enter(const eng::SceneParams&) override;
    void exit() override;

    // The selected days (day numbers), for tests.
    const std::set<int64_t>& selectedDays() const { return selected_; }

  private:
    enum class Step { grid, name, email, sending, result };

    // The grid step.
    void buildGrid();
    void toggle(const CalendarCell& cell, eng::Rect& fill);
    void stepMonth(bool forward);
    void gridOk();
    void updateCount();
    // The name and e-mail steps.
    void buildHeader();
    void ask(const std::string& promptKey, std::function<void(const std::string&)> onText);
    void okTapped();
    void acceptText(bool withRibbon);
    // The sending step and the reply.
    void send();
    void showOutcome(ReportOutcome outcome);

    eng::Group& content() { return *content_.get(); }
    eng::TextField& makeField();
    eng::Text& setPrompt(const std::string& key, bool pops);
    // A step timer, cancelled on exit.
    void later(int64_t ms, std::function<void()> fn);
    void slideOffRight(eng::Node* node);
    void close();

    App& app_;
    Step step_ = Step::grid;
    LocalDate today_;
    YearMonth shown_{1970, 1};
    std::set<int64_t> selected_;
    std::set<int64_t> marked_;  // days with entries of the shown grid
    std::string name_, email_;
    std::function<void(const std::string&)> onText_;
    bool accepting_ = false;
    eng::Handle<eng::Group> content_;
    eng::Handle<eng::Text> countLabel_, okLabel_, prompt_;
    eng::Handle<eng::Image> okImage_, ribbon_;
    eng::Handle<eng::TextField> field_;
    eng::Handle<eng::Spinner> spinner_;
    eng::Handle<eng::RoundedRect> plate_;
    std::vector<eng::TimerId> timers_;
    // Lets a reply that arrives after the overlay has gone find it gone.
    std::shared_ptr<OverlaySendReport*> self_ = std::make_shared<OverlaySendReport*>(this);
};

}  // namespace fg
