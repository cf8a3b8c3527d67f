#pragma once
#include <functional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/WidgetEnv.h"

namespace eng {

class Button;
using ButtonHandler = std::function<void(Button&)>;

struct ButtonOptions {
    std::string label;
    std::string font = theme::kFont;
    double fontSize = theme::kLabelSize;
    Color labelColor = theme::kBlue;
    Color labelColorOver = theme::kBluePressed;
    // Images for the two states; without them the button is a plain plate of width x height.
    std::string defaultFile, overFile;
    double width = 0, height = 0;
    ButtonHandler onPress, onRelease;
};

// A labelled push button with the press behaviour of attachPress (Press.h): onPress fires when a
// finger lands on it; onRelease when the finger lifts still inside it. Dragging it inside a scroll
// view hands the touch to the scroll view.
class Button : public Group {
  public:
    Button(const WidgetEnv& env, ButtonOptions options);

    const std::string& label() const { return options_.label; }
    void setLabel(std::string label);
    Text& labelText() { return *label_; }
    bool isEnabled() const { return enabled_; }
    // A disabled button takes no touches and looks dimmed.
    void setEnabled(bool enabled);
    bool isPressed() const { return pressed_; }
    void setOnRelease(ButtonHandler h) { options_.onRelease = std::move(h); }
    void setOnPress(ButtonHandler h) { options_.onPress = std::move(h); }

  private:
    bool inside(double x, double y) const;
    void showPressed(bool on);

    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
    ButtonOptions options_;
    Image* default_ = nullptr;  // owned by this group
    Image* over_ = nullptr;     // owned by this group
    Rect* plate_ = nullptr;     // owned by this group
    Text* label_ = nullptr;     // owned by this group
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace eng
