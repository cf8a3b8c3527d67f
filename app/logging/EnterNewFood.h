#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/App.h"
#include "app/ui/StepForm.h"
#include "engine/display/Group.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"

namespace fg {

// The New food screen: four ways to give a food its FGS. "Select" hands over to the food
// chooser; the other three ask their answers one step at a time, echo them on a ribbon and end
// in the icon picker with the name, quantity, unit and FGS.
class EnterNewFood : public eng::Scene {
  public:
    enum class Way { select = 0, perServing, per100g, manual };

    explicit EnterNewFood(App& app) : app_(app) {}

    void create(const eng::SceneParams&) override;
    void enter(const eng::SceneParams&) override;
    void exit() override;
    void overlayBegan(const std::string&) override;
    void overlayEnded(const std::string&) override;

  private:
    void buildWays();
    void buildHelp();
    void chooseWay(Way way);
    void startAnswers();

    void nameStep();
    void onNameOk();
    void numberStep(int index);
    void onNumberOk(int index);
    void measureStep();
    void onMeasure(size_t index);
    void quantityStep();
    void onQuantityOk();
    void shareStep();
    void onShareOk();

    struct TypedStepLook {
        std::string prompt;
        eng::KeyboardType keyboard = eng::KeyboardType::decimal;
        double promptSize = 24;
        double okWidth = 120;
        double okFontSize = 26;
    };
    // A prompt, a field and an OK button laid out as every typed step is.
    void showTypedStep(const TypedStepLook& look, std::function<void()> onOk);
    // An accepted number's exit: the OK pops, the step slides away, `next` runs at 2000 ms.
    void leaveTypedStep(std::function<void()> next);
    void echo(const std::string& text, bool inFront = false);
    void finish();

    App& app_;
    Way way_ = Way::select;
    bool chosen_ = false;
    std::array<eng::Handle<eng::Group>, 4> ways_;
    eng::Handle<eng::Image> helpImage_, helpPressed_;
    eng::Handle<eng::Text> helpText_;
    eng::Handle<eng::Group> firstTimer_;
    eng::Handle<eng::Image> echoRibbon_;
    eng::Handle<eng::Text> echoText_;
    int echoMoves_ = 0;
    eng::Handle<eng::Group> hintPlate_;
    // The answers' steps: the prompt, the field (absent on the measure step) and the OK button.
    std::optional<StepForm> form_;
    std::vector<eng::Handle<eng::Group>> units_;
    bool unitChosen_ = false;

    // The answers of this visit.
    std::string name_;
    std::array<double, 3> numbers_{};  // grams, kcal, fat
    std::string unit_ = "gr";
    double quantity_ = 0;
    double fgs_ = 0;
};

}  // namespace fg
