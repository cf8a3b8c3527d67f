#pragma once
#include <future>

#include "engine/native/UrlOpener.h"

namespace eng {

// Hands a web address to the desktop's opener (xdg-open) as one argument.
class DesktopUrlOpener final : public UrlOpener {
  public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool openUrl(const std::string& url) override;
    // The exit status of the last opener started (tests wait on it).
    const std::shared_future<int>& lastLaunch() const { return lastLaunch_; }

  private:
    std::string program_;
    std::shared_future<int> lastLaunch_;
};

}  // namespace eng
