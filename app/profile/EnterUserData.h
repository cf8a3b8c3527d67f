#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/App.h"
#include "app/core/Bmi.h"
#include "app/profile/BodyMeasures.h"
#include "app/ui/StepForm.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"

namespace fg {

// The profile entry: sex, age, weight, height, activity and purpose, one question at a time,
// then the BMI class, the summary with the weight change and "Let's go", which stores the
// profile and the daily budget and opens the home screen.
class EnterUserData : public eng::Scene {
  public:
    explicit EnterUserData(App& app) : app_(app) {}

    void create(const eng::SceneParams&) override;
    void enter(const eng::SceneParams&) override;
    void exit() override;

  private:
    enum class HeightStage { unit, centimetres, feet, inches };

    // The steps, in order; each is started by the previous one's timer.
    void sexStep();
    void ageStep();
    void weightStep();
    void heightStep();
    void heightFieldStage();
    void activityStep();
    void bmiStep();
    void purposeStep();
    void budgetStep();
    void letsGo(eng::Button& button);

    void ageOk(eng::Button& ok);
    void weightOk(eng::Button& ok);
    void heightOk(eng::Button& ok);
    void completeHeight(eng::Button& ok);

    // Builders of the step's controls, kept as the step's own for its exit.
    eng::Text& showPrompt(const std::string& key, double y = 120);
    eng::Button& choiceButton(const std::string& label, double y, std::function<void(eng::Button&)> onTap);
    eng::Button& smallButton(const std::string& label, double x, double y, double width,
                             std::function<void(eng::Button&)> onTap);
    eng::TextField& field(eng::KeyboardType keyboard, double x, double y, double width);

    // A valid answer: the step stops taking answers, the control pulses, the ribbon grows.
    void answered(eng::Node& control, const std::string& ribbonAddition);
    // Slides each group of objects out to the right at its time from now, then starts `next`.
    void leaveStep(std::initializer_list<std::pair<int64_t, std::vector<eng::Handle<eng::Node>>>> outs,
                   int64_t nextAt, void (EnterUserData::*next)());
    void growRibbon(const std::string& addition);

    App& app_;
    // The step's objects.
    eng::Handle<eng::Text> prompt_;
    eng::Handle<eng::TextField> field_;
    eng::Handle<eng::Node> toggle_, unitText_, ok_;
    eng::Handle<eng::Group> hint_;
    std::vector<eng::Handle<eng::Node>> choices_;
    // The steps' machinery: once a step took its answer nothing of it reacts any more.
    std::optional<StepForm> form_;

    eng::Handle<eng::Group> ribbon_;
    eng::Handle<eng::Text> ribbonText_;
    eng::Handle<eng::Node> plate_;
    eng::Handle<eng::Text> plateText_;
    std::vector<eng::Handle<eng::Node>> summaryObjects_;

    // The answers.
    std::string sexLabel_, activityLabel_, purposeLabel_;
    double age_ = 0;
    WeightUnit weightUnit_ = WeightUnit::kilos;
    WeightReading weight_;
    bool heightInFeet_ = false;
    HeightStage heightStage_ = HeightStage::unit;
    double feet_ = 0, inches_ = 0, heightCm_ = 0;
    double bmi_ = 0;
    BmiClass bmiClass_ = BmiClass::normal;
    std::string idealText_;
    int budget_ = 0;
};

}  // namespace fg
