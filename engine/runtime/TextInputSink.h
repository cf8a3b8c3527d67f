#pragma once
#include <string_view>

namespace eng {

// Whatever edits text (the text field): the engine hands it the typed text while it holds the
// text-input focus, and the backend shows its keyboard (desktop: SDL text input) meanwhile.
class TextInputSink {
  public:
    virtual ~TextInputSink() = default;
    virtual void onText(std::string_view utf8) = 0;
    virtual void onBackspace() = 0;
    virtual void onReturn() = 0;
};

}  // namespace eng
