/*
 * Shows the rating prompt as an AlertDialog, with the caption as its message, and passes on the
 * answer.
 */
#include "engine/widgets/DrawnRatingPrompt.h"

#include "engine/widgets/AlertDialog.h"

namespace eng {

void DrawnRatingPrompt::present(const RatingPromptView& view, Answer answer) {
    AlertOptions o{view.title, view.caption, view.buttons, {}};
    o.onComplete = [answer = std::move(answer)](const AlertResult& r) {
        if (!answer) return;
        // The first button answers 0; a dismissal answers with no index.
        if (r.action == AlertResult::Action::chosen)
            answer(static_cast<size_t>(r.buttonNumber - 1));
        else
            answer(std::nullopt);
    };
    showAlert(layer_, env_, std::move(o));
}

}  // namespace eng
