#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/widgets/WidgetEnv.h"

namespace eng {

// How an alert ended: a button was chosen (numbered from 1 in the order given) or it was
// dismissed from code.
struct AlertResult {
    enum class Action { chosen, dismissed };
    Action action = Action::chosen;
    int buttonNumber = 0;
};

struct AlertOptions {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(const AlertResult&)> onComplete;
};

// A modal dialog drawn by the engine over everything: a dimmed screen that swallows every touch,
// a card with the title, the message and one row per button. It removes itself when it ends.
class AlertDialog : public Group {
  public:
    static constexpr double kCardWidth = 270;
    static constexpr double kButtonHeight = 44;

    AlertDialog(const WidgetEnv& env, AlertOptions options);

    // Ends the alert without a choice; the listener hears "dismissed". Harmless when repeated.
    void dismiss();
    // The content position of a button's centre (for scripts and tests).
    Point buttonCentre(int buttonNumber) const;
    // Sizes the card to its wrapped texts (again, once it is on the stage).
    void layout();

  private:
    void finish(AlertResult result);
    RoundedRect* plate_ = nullptr;  // these four are owned by the card
    Text* title_ = nullptr;
    Text* message_ = nullptr;
    Group* buttons_ = nullptr;

    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
    AlertOptions options_;
    std::vector<Handle<Node>> rows_;
    bool finished_ = false;
};

// Shows an alert in `layer` (the stage, so it stands above every scene) centred on the content.
AlertDialog& showAlert(Group& layer, const WidgetEnv& env, AlertOptions options);

}  // namespace eng
