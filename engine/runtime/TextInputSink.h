#pragma once
#include <string_view>

#include "engine/display/Node.h"

namespace eng {

// Whatever edits text (the text field): the engine hands it the typed text while it holds the
// text-input focus, and the backend shows its keyboard (desktop: SDL text input) meanwhile.
class TextInputSink {
  public:
    virtual ~TextInputSink() = default;
    virtual void onText(std::string_view utf8) = 0;
    virtual void onBackspace() = 0;
    virtual void onReturn() = 0;
    // The object on screen that edits: typing reaches the sink only while that object takes input
    // (not while its scene is leaving). Null: not tied to an object.
    virtual const Node* inputNode() const { return nullptr; }
};

}  // namespace eng
