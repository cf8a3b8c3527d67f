/*
 * Holds the full text in text_ and shows as much of its end as fits. Keystrokes reach the field
 * through a sink handed to the host on focus; type, backspace and setText change the text, and
 * refresh then works out the label and the caret from it. type and setText pass input through
 * acceptsInput first. Typing and deleting report onEditing, while setText does not.
 */
#include "engine/widgets/TextField.h"

#include <vector>

#include "engine/core/Utf8.h"
#include "engine/widgets/Theme.h"

namespace eng {

namespace {
constexpr double kInset = 8;
// Space kept after the text for the caret, which is 2 wide and centred 2 past the text's end.
constexpr double kCaretRoom = 4;
constexpr int64_t kRefusedFlashMs = 600;
const Color kRefusedRed = Color::rgb255(220, 40, 40);

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool acceptsInput(KeyboardType type, std::string_view current, std::string_view input) {
    if (input.empty() || !isValidUtf8(input)) return false;
    switch (type) {
        case KeyboardType::number:
            for (char c : input)
                if (!isDigit(c)) return false;
            return true;
        case KeyboardType::decimal: {
            // A separator already in the field counts: after "12.5", both "." and "1,2" are
            // refused.
            bool separator = current.find_first_of(".,") != std::string_view::npos;
            for (size_t i = 0; i < input.size(); ++i) {
                const char c = input[i];
                if (isDigit(c)) continue;
                if (c == '.' || c == ',') {
                    if (separator) return false;
                    separator = true;
                } else if (c != '-' || current.size() + i != 0) {
                    return false;  // a minus only in front
                }
            }
            return true;
        }
        case KeyboardType::defaultKeys:
            for (char c : input) {
                // Bytes of multibyte characters are 0x80 or above and must pass. Without the cast,
                // a signed char would make them negative and so below 0x20.
                const auto u = static_cast<unsigned char>(c);
                if (u < 0x20 || u == 0x7F) return false;
            }
            return true;
    }
    return false;
}

// Forwards the host's keyboard events to the field's private methods. The host is given it only as
// a weak pointer, so the field stays its owner.
class TextField::Sink : public TextInputSink {
  public:
    explicit Sink(TextField& field) : field_(field) {}
    void onText(std::string_view utf8) override { field_.type(utf8); }
    void onBackspace() override { field_.backspace(); }
    void onReturn() override { field_.submit(); }
    const Node* inputNode() const override { return &field_; }

  private:
    TextField& field_;  // the field owns this sink and outlives it
};

TextField::TextField(const WidgetEnv& env, TextInputHost host, double width, double height,
                     KeyboardType keyboard, double fontSize)
    : env_(env),
      host_(std::move(host)),
      keyboard_(keyboard),
      width_(width),
      sink_(std::make_shared<Sink>(*this)) {
    frame_ = &add<RoundedRect>(width, height, 5, Color::white());
    frame_->setStroke(theme::kHairline, 1);
    label_ = &add<Text>("", theme::kFont, fontSize, Color::black());
    caret_ = &add<Line>(Point{0, -height / 2 + 6}, Point{0, height / 2 - 6}, 2, theme::kBlue);
    caret_->setVisible(false);
    setTouchListener([this](const TouchEvent& e) {
        if (e.phase == TouchPhase::ended) focus();
        return true;
    });
    refresh();
}

TextField::~TextField() {
    // A field removed while focused gives the keyboard back.
    if (focused_ && host_.clear) host_.clear();
}

// Checks against an empty field because the text replaces what was there. Empty text skips the
// filter, which would refuse it; clear() relies on that.
bool TextField::setText(std::string_view text) {
    if (!text.empty() && !acceptsInput(keyboard_, "", text)) return false;
    text_ = std::string(text);
    refresh();
    return true;
}

void TextField::focus() {
    focused_ = true;
    if (host_.focus) host_.focus(sink_);
    refresh();
}

void TextField::releaseFocus() {
    if (!focused_) return;
    focused_ = false;
    if (host_.clear) host_.clear();
    refresh();
}

void TextField::type(std::string_view utf8) {
    if (utf8.empty()) return;
    if (!acceptsInput(keyboard_, text_, utf8)) {
        refuse();
        return;
    }
    text_ += utf8;
    refresh();
    if (onEditing) {
        auto h = onEditing;
        h(*this);
    }
}

void TextField::backspace() {
    if (text_.empty()) return;
    // Steps back over continuation bytes so that a whole character goes: for the two bytes C3 A9,
    // cut moves from 1 to 0.
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    text_.erase(cut);
    refresh();
    if (onEditing) {
        auto h = onEditing;
        h(*this);
    }
}

void TextField::submit() {
    if (onSubmitted) {
        auto h = onSubmitted;
        h(*this);
    }
}

void TextField::refuse() {
    ++refusals_;
    frame_->setStroke(kRefusedRed, 2);
    // Restarts the flash: with a second refusal 400 ms after the first, the red lasts until 1000
    // ms, where the old timer would end it at 600.
    if (flash_) env_.animator.cancel(*flash_);
    flash_ = env_.animator.after(*this, kRefusedFlashMs, [this] {
        flash_.reset();
        frame_->setStroke(theme::kHairline, 1);
    });
    if (onRefused) {
        auto h = onRefused;
        h(*this);
    }
}

std::string_view TextField::shownText() const {
    return label_->text();
}

void TextField::refresh() {
    // The text scrolls to keep its end and the caret in the frame: the shown part is the longest
    // tail (whole characters) that fits.
    const double room = width_ - 2 * kInset - kCaretRoom;
    label_->setText(text_);
    if (label_->width() > room) {
        std::vector<size_t> starts;
        for (size_t i = 0; i < text_.size();) {
            starts.push_back(i);
            const size_t len = utf8CharLength(text_, i);
            // A length of 0 still moves on by one byte, so the loop ends.
            i += len ? len : 1;
        }
        size_t lo = 0, hi = starts.size();  // the first start whose tail fits lies in [lo, hi]
        // Tails get shorter as the start moves right, so once one fits, the later ones do too.
        // That order lets a halving search measure only some of the tails.
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            label_->setText(text_.substr(starts[mid]));
            if (label_->width() <= room)
                hi = mid;
            else
                lo = mid + 1;
        }
        // lo reaches the end when even the last character is too wide; the label is then empty.
        label_->setText(lo < starts.size() ? text_.substr(starts[lo]) : std::string());
    }
    const double w = label_->text().empty() ? 0 : label_->width();
    label_->setX(-width_ / 2 + kInset + w / 2);
    caret_->setX(-width_ / 2 + kInset + w + 2);
    caret_->setVisible(focused_);
}

}  // namespace eng
