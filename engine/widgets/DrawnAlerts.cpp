/*
 * Shows each alert request as an AlertDialog and turns its result into the listener's optional
 * index.
 */
#include "engine/widgets/DrawnAlerts.h"

#include "engine/widgets/AlertDialog.h"

namespace eng {

void DrawnAlerts::show(AlertRequest request, Listener listener) {
    AlertOptions o{std::move(request.title), std::move(request.message), std::move(request.buttons), {}};
    o.onComplete = [listener = std::move(listener)](const AlertResult& r) {
        if (!listener) return;
        // Dialog buttons count from 1 and the listener's from 0; a dismissal gives no index.
        if (r.action == AlertResult::Action::chosen)
            listener(static_cast<size_t>(r.buttonNumber - 1));
        else
            listener(std::nullopt);
    };
    showAlert(layer_, env_, std::move(o));
}

}  // namespace eng
