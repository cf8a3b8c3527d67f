/*
 * Builds a modal alert from display nodes and reports once how it ended. The constructor stacks
 * the dimmed screen, the card and one row per button, and layout places them from the text
 * heights. A lift inside a row and a call to dismiss both lead to finish, which removes the dialog
 * and then calls the completion handler.
 */
#include "engine/widgets/AlertDialog.h"

#include "engine/display/Line.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/widgets/Theme.h"

namespace eng {

namespace {
constexpr double kPad = 16;
constexpr double kTitleSize = 17, kMessageSize = 13;
// Large enough to cover the letterbox bands of any window around the 320 x 480 content.
constexpr double kDimSize = 4000;
}  // namespace

AlertDialog::AlertDialog(const WidgetEnv& env, AlertOptions options)
    : env_(env), options_(std::move(options)) {
    Rect& dim = add<Rect>(kDimSize, kDimSize, theme::kDimmed);
    dim.setTouchListener([](const TouchEvent&) { return true; });  // modal: nothing beneath gets it
    dim.setTapListener([](const TapEvent&) { return true; });

    Group& card = add<Group>();
    plate_ = &card.add<RoundedRect>(kCardWidth, 10, 12, Color::rgb255(250, 250, 250));
    title_ = &card.add<Text>(options_.title, "Bariol-Bold", kTitleSize, kCardWidth - 2 * kPad, 0,
                             TextAlign::centre);
    message_ = &card.add<Text>(options_.message, theme::kFont, kMessageSize, kCardWidth - 2 * kPad, 0,
                               TextAlign::centre);
    buttons_ = &card.add<Group>();
    for (size_t i = 0; i < options_.buttons.size(); ++i) {
        // Rows stack down from the group's origin: the second has its top line at 44 and its
        // centre at 66.
        const double rowTop = kButtonHeight * static_cast<double>(i);
        buttons_->add<Line>(Point{-kCardWidth / 2, rowTop}, Point{kCardWidth / 2, rowTop}, 1,
                            theme::kHairline);
        Group& row = buttons_->add<Group>();
        row.setPosition(0, rowTop + kButtonHeight / 2);
        Rect& hit = row.add<Rect>(kCardWidth, kButtonHeight, Color::clear());
        hit.setHitTestable(true);
        row.add<Text>(options_.buttons[i], i + 1 == options_.buttons.size() ? "Bariol-Bold" : theme::kFont,
                      17, theme::kBlue);
        const int number = static_cast<int>(i) + 1;
        row.setTouchListener([this, &hit, number](const TouchEvent& e) {
            if (e.phase == TouchPhase::began) {
                env_.touches.setFocus(e.target, e.id);
                hit.setFill(theme::kTrack);
            } else if (e.phase == TouchPhase::ended || e.phase == TouchPhase::cancelled) {
                env_.touches.setFocus({}, e.id);
                hit.setFill(Color::clear());
                const Node* target = e.target.get();
                const bool inside = target && target->contentBounds().contains({e.x, e.y});
                // A cancelled touch, or a lift off the row, only clears the highlight. finish
                // comes last because it removes the dialog that owns this listener.
                if (e.phase == TouchPhase::ended && inside) finish({AlertResult::Action::chosen, number});
            }
            return true;
        });
        rows_.push_back(row.handle());
    }
    layout();
}

// Works down from the top edge of a card centred on the origin. An empty title or message takes no
// height; any other counts as at least 1.3 times its font size. With a title 22.1 high, no message
// and two buttons, textH is 54.1 and total 142.1, so the top lies at -71.05 and the buttons start
// at -16.95.
void AlertDialog::layout() {
    // Wrapped heights are known only once the texts can be measured (the dialog is on the stage):
    // showAlert lays the card out again then, so a long message never runs under the title.
    const double titleH = options_.title.empty() ? 0 : std::max(title_->height(), kTitleSize * 1.3);
    const double messageH = options_.message.empty() ? 0 : std::max(message_->height(), kMessageSize * 1.3);
    const double textH = kPad + titleH + (messageH > 0 ? 6 + messageH : 0) + kPad;
    const double total = textH + kButtonHeight * static_cast<double>(options_.buttons.size());
    const double top = -total / 2;
    plate_->setSize(kCardWidth, total);
    title_->setPosition(0, top + kPad + titleH / 2);
    message_->setPosition(0, top + kPad + titleH + 6 + messageH / 2);
    buttons_->setPosition(0, top + textH);
}

Point AlertDialog::buttonCentre(int buttonNumber) const {
    // Button numbers start at 1, so 0 is refused before the subtraction below could wrap to a huge
    // index.
    if (buttonNumber < 1 || static_cast<size_t>(buttonNumber) > rows_.size()) return {};
    const Node* row = rows_[static_cast<size_t>(buttonNumber - 1)].get();
    return row ? row->contentBounds().centre() : Point{};
}

void AlertDialog::dismiss() {
    finish({AlertResult::Action::dismissed, 0});
}

void AlertDialog::finish(AlertResult result) {
    if (finished_) return;
    finished_ = true;
    // Moved out first, so the handler does not depend on the dialog's members once it is removed.
    // A dismiss from inside the handler stops at finished_.
    auto done = std::move(options_.onComplete);
    removeSelf();  // freed only once the current event is over, so the listener may still run
    if (done) done(result);
}

AlertDialog& showAlert(Group& layer, const WidgetEnv& env, AlertOptions options) {
    AlertDialog& a = layer.add<AlertDialog>(env, std::move(options));
    a.layout();
    a.setPosition(160, 240);
    return a;
}

}  // namespace eng
