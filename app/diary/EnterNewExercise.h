#pragma once
#include <optional>
#include <string>

#include "app/core/App.h"
#include "app/diary/ExerciseFgs.h"
#include "app/ui/Routes.h"
#include "app/ui/StepForm.h"
#include "engine/display/Group.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"

namespace fg {

// The exercise entry: name, minutes and intensity in three steps on one screen, then the FGS
// earned back as a share of the budget, handed on to the icon picker.
class EnterNewExercise : public eng::SceneWith<EnterNewExerciseParams> {
  public:
    explicit EnterNewExercise(App& app) : app_(app) {}

    // Its last step and its table are always the icon picker and "exercise", whatever the list says.
    void create(const EnterNewExerciseParams&) override;
    void enter(const EnterNewExerciseParams&) override;
    void exit() override;

  private:
    void startNameStep();
    void acceptName();
    void startMinutesStep();
    void acceptMinutes();
    void startIntensityStep();
    void chooseIntensity(Intensity intensity);
    void showResult();
    void letsGo();

    // The step's prompt, popping in from a tenth of its size unless told otherwise.
    eng::Text& prompt(const std::string& text, bool pops = true);
    eng::TextField& field(eng::KeyboardType keyboard);
    eng::Button& greenButton(const std::string& label, double x, double y, double width, double height,
                             std::function<void(eng::Button&)> onRelease);

    App& app_;
    eng::Group* content_ = nullptr;  // owned by the view: everything exit removes
    // Each step's buttons act on its first accepted tap only.
    std::optional<StepForm> form_;
    eng::Handle<eng::Button> intensityButtons_[3];

    std::string name_;
    double minutes_ = 0;
    Intensity intensity_ = Intensity::low;
    int fgs_ = 0;
};

}  // namespace fg
