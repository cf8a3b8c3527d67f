#include "engine/widgets/TextField.h"

#include "engine/widgets/Theme.h"

namespace eng {

namespace {
constexpr double kInset = 8;

// Length in bytes of the UTF-8 character that starts with byte c (1 for a stray byte).
size_t charLength(unsigned char c) {
    if (c >= 0xF0 && c <= 0xF4) return 4;
    if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    return 1;
}

bool validContinuation(std::string_view s, size_t at, size_t len) {
    if (at + len > s.size()) return false;
    for (size_t i = 1; i < len; ++i) {
        if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) return false;
    }
    return true;
}
}  // namespace

std::string filterInput(KeyboardType type, std::string_view current, std::string_view input) {
    std::string out;
    bool hasSeparator = current.find_first_of(".,") != std::string_view::npos;
    for (size_t i = 0; i < input.size();) {
        const unsigned char c = static_cast<unsigned char>(input[i]);
        const size_t len = charLength(c);
        if (len > 1 || c >= 0x80) {
            // Only whole, well-formed characters are kept, and only on the default keyboard.
            if (len > 1 && validContinuation(input, i, len) && type == KeyboardType::defaultKeys)
                out.append(input.substr(i, len));
            i += validContinuation(input, i, len) ? len : 1;
            continue;
        }
        ++i;
        const bool digit = c >= '0' && c <= '9';
        switch (type) {
            case KeyboardType::number:
                if (digit) out.push_back(static_cast<char>(c));
                break;
            case KeyboardType::decimal:
                if (digit) {
                    out.push_back(static_cast<char>(c));
                } else if ((c == '.' || c == ',') && !hasSeparator) {
                    hasSeparator = true;
                    out.push_back(static_cast<char>(c));
                }
                break;
            case KeyboardType::defaultKeys:
                if (c >= 0x20 && c != 0x7F) out.push_back(static_cast<char>(c));
                break;
        }
    }
    return out;
}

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

TextField::TextField(const WidgetEnv& env, TextInputHost host, double width, double height, KeyboardType keyboard,
                     double fontSize)
    : env_(env), host_(std::move(host)), keyboard_(keyboard), width_(width), sink_(std::make_shared<Sink>(*this)) {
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

void TextField::setText(std::string_view text) {
    text_ = filterInput(keyboard_, "", text);
    refresh();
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
    const std::string kept = filterInput(keyboard_, text_, utf8);
    if (kept.empty()) return;
    text_ += kept;
    refresh();
    if (onEditing) {
        auto h = onEditing;
        h(*this);
    }
}

void TextField::backspace() {
    if (text_.empty()) return;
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

void TextField::refresh() {
    label_->setText(text_);
    const double w = label_->width();
    label_->setX(-width_ / 2 + kInset + w / 2);
    caret_->setX(-width_ / 2 + kInset + w + 2);
    caret_->setVisible(focused_);
}

}  // namespace eng
