#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/core/App.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"

namespace fg {

// How a wizard's elements leave the screen: each slides right to x `toX(node)` in `time` ms and
// is then removed.
struct StepSlide {
    int64_t time = eng::kDefaultTransitionMs;
    std::function<double(const eng::Node&)> toX;
};

// How a prompt comes in.
enum class PromptEntry { pulse, fromTenth, still };

// The machinery the step-by-step entry screens share (the profile entry, the New food answers,
// the exercise entry): one question at a time with its prompt, field and buttons; the step's
// buttons act until the step has taken its answer; then its elements slide out at their times and
// the next step starts. The wizard keeps its own looks and rules.
class StepForm {
  public:
    // Elements go into `layer`; the timers belong to `owner` (the scene's view), so they stop when
    // the screen is left.
    StepForm(App& app, eng::Group& owner, eng::Group& layer, StepSlide slide)
        : app_(app), owner_(owner), layer_(&layer), slide_(std::move(slide)) {}

    void setLayer(eng::Group& layer) { layer_ = &layer; }

    // A new step: it takes answers again and holds no elements of the last one.
    void begin();
    // The step has its answer: its buttons no longer act.
    void take() { taken_ = true; }
    // The answer could not be kept (a failed save): the step takes answers again.
    void giveBack() { taken_ = false; }
    bool taken() const { return taken_; }

    // The prompt: a black "Bariol-Light" text, centred in 300 points, at (160, y).
    eng::Text& prompt(const std::string& text, double y, double size = 24,
                      PromptEntry entry = PromptEntry::pulse);
    // A focused text field at (x, y).
    eng::TextField& field(eng::KeyboardType keyboard, double x, double y, double width, double height = 40,
                          double fontSize = 20);
    // A button at (x, y) whose release runs `onRelease` only while its step is the current one and
    // takes answers.
    eng::Button& button(eng::ButtonOptions look, double x, double y,
                        std::function<void(eng::Button&)> onRelease);

    // The current step's prompt, field and OK button (empty when it has none, or they are gone).
    eng::Handle<eng::Text> promptHandle;
    eng::Handle<eng::TextField> fieldHandle;
    eng::Handle<eng::Button> okHandle;

    // Slides one element out now.
    void slideOut(const eng::Handle<eng::Node>& node);
    // Slides each group of elements out at its time from now; at `nextAt` the next step begins
    // and `next` builds it.
    void leave(std::initializer_list<std::pair<int64_t, std::vector<eng::Handle<eng::Node>>>> outs,
               int64_t nextAt, std::function<void()> next);

  private:
    App& app_;
    eng::Group& owner_;
    eng::Group* layer_;  // owned by the scene's view
    StepSlide slide_;
    int step_ = 0;
    bool taken_ = false;
};

}  // namespace fg
