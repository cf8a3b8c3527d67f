#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Group.h"
#include "engine/display/Line.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/runtime/TextInputSink.h"
#include "engine/widgets/WidgetEnv.h"

namespace eng {

// The keyboard a field asks for. On the desktop it is an input filter: number takes digits,
// decimal takes digits and one "." or ",", the default takes any printable text.
enum class KeyboardType { defaultKeys, number, decimal };

// Where a focused field's typing comes from (the engine): focus hands it the sink, clear ends it.
struct TextInputHost {
    std::function<void(std::weak_ptr<TextInputSink>)> focus;
    std::function<void()> clear;
};

// Keeps of `input` what the keyboard type lets through, given the text already in the field.
std::string filterInput(KeyboardType type, std::string_view current, std::string_view input);

// A native-looking single-line text field, centred on its origin. A tap focuses it; typing goes
// through its keyboard's filter; it loses the focus when told or when it is removed.
class TextField : public Group {
public:
    TextField(const WidgetEnv& env, TextInputHost host, double width, double height,
              KeyboardType keyboard = KeyboardType::defaultKeys, double fontSize = 18);
    ~TextField() override;

    const std::string& text() const { return text_; }
    // Sets the text as pasted: what the keyboard would not take is dropped.
    void setText(std::string_view text);
    void clear() { setText(""); }
    KeyboardType keyboard() const { return keyboard_; }

    void focus();
    void releaseFocus();
    bool isFocused() const { return focused_; }

    std::function<void(TextField&)> onEditing;
    std::function<void(TextField&)> onSubmitted;

private:
    class Sink;
    void type(std::string_view utf8);
    void backspace();
    void submit();
    void refresh();

    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
    TextInputHost host_;
    KeyboardType keyboard_;
    double width_;
    std::string text_;
    bool focused_ = false;
    std::shared_ptr<Sink> sink_;
    RoundedRect* frame_ = nullptr;  // owned by this group
    Text* label_ = nullptr;         // owned by this group
    Line* caret_ = nullptr;         // owned by this group
};

}  // namespace eng
