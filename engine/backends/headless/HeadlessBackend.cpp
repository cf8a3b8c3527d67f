#include "engine/backends/headless/HeadlessBackend.h"

namespace eng {

void HeadlessBackend::pollInput(std::vector<InputEvent>& out, int /*waitMs*/) {
    // Nothing arrives on its own here, so there is never anything to wait for.
    while (!pending_.empty()) {
        out.push_back(std::move(pending_.front()));
        pending_.pop_front();
    }
}

}  // namespace eng
