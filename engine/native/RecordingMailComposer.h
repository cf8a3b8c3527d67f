#pragma once
#include <vector>

#include "engine/native/MailComposer.h"

namespace eng {

// Keeps every mail asked for; refuses, as the desktop does, a recipient that is not an address.
class RecordingMailComposer final : public MailComposer {
  public:
    bool compose(const MailRequest& request) override {
        if (!request.to.empty() && !isMailAddress(request.to)) return false;
        mails.push_back(request);
        return true;
    }

    std::vector<MailRequest> mails;
};

}  // namespace eng
