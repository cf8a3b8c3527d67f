#pragma once
#include <future>

#include "engine/core/Clock.h"
#include "engine/native/MailComposer.h"

namespace eng {

// Writes each mail as an .eml message into "outbox" in the documents folder (a copy the user
// keeps), then hands the same mail to the desktop's mail program (xdg-email) as an argument
// vector: --utf8 --subject S --body B [--attach FILE] [ADDRESS]. With no program (a run without a
// desktop) only the message is written, for a script to read.
class DesktopMailComposer final : public MailComposer {
  public:
    DesktopMailComposer(std::filesystem::path documentsFolder, const Clock& clock,
                        std::string program = "xdg-email");
    bool compose(const MailRequest& request) override;

    // The message file written by the last compose, empty when it was refused.
    const std::filesystem::path& lastMessage() const { return lastMessage_; }
    // The exit status of the last mail program started (tests wait on it).
    const std::shared_future<int>& lastLaunch() const { return lastLaunch_; }

  private:
    std::filesystem::path outbox_;
    const Clock& clock_;  // not owned
    std::string program_;
    std::filesystem::path lastMessage_;
    std::shared_future<int> lastLaunch_;
    int sequence_ = 0;
};

}  // namespace eng
