#pragma once
#include <functional>
#include <memory>
#include <optional>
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
// decimal takes digits, one "." or "," and a leading "-" (so that the step can refuse a negative
// number in words), the default takes any printable, well-formed UTF-8 text.
enum class KeyboardType { defaultKeys, number, decimal };

// Where a focused field's typing comes from (the engine): focus hands it the sink, clear ends it.
struct TextInputHost {
    std::function<void(std::weak_ptr<TextInputSink>)> focus;
    std::function<void()> clear;
};

// Whether the keyboard type takes `input` after the text already in the field. Input is taken
// whole or refused whole: a filter never drops a character out of the middle of what was typed,
// which would change the value ("12.5" is not 125).
bool acceptsInput(KeyboardType type, std::string_view current, std::string_view input);

// A native-looking single-line text field, centred on its origin. A tap focuses it; typing goes
// through its keyboard's filter, and what the filter refuses leaves the text as it was while the
// frame flashes red; it loses the focus when told or when it is removed. A text wider than the
// field shows its end, where the caret is, and never runs out of the frame.
class TextField : public Group {
  public:
    TextField(const WidgetEnv& env, TextInputHost host, double width, double height,
              KeyboardType keyboard = KeyboardType::defaultKeys, double fontSize = 18);
    ~TextField() override;

    const std::string& text() const { return text_; }
    // Sets the text as pasted: text the keyboard would not take is refused whole (false).
    bool setText(std::string_view text);
    void clear() { setText(""); }
    KeyboardType keyboard() const { return keyboard_; }

    void focus();
    void releaseFocus();
    bool isFocused() const { return focused_; }

    std::function<void(TextField&)> onEditing;
    std::function<void(TextField&)> onSubmitted;
    // Input the keyboard refused (the field also flashes its frame).
    std::function<void(TextField&)> onRefused;
    int refusals() const { return refusals_; }
    // The part of the text on show: the whole text, or its end when the text is wider than the field.
    std::string_view shownText() const;

  private:
    class Sink;
    void type(std::string_view utf8);
    void backspace();
    void submit();
    void refresh();
    void refuse();

    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
    TextInputHost host_;
    KeyboardType keyboard_;
    double width_;
    std::string text_;
    bool focused_ = false;
    int refusals_ = 0;
    std::optional<TimerId> flash_;
    std::shared_ptr<Sink> sink_;
    RoundedRect* frame_ = nullptr;  // owned by this group
    Text* label_ = nullptr;         // owned by this group
    Line* caret_ = nullptr;         // owned by this group
};

}  // namespace eng
