#pragma once
#include <vector>

#include "engine/native/UrlOpener.h"

namespace eng {

// Keeps every address asked for, opened or refused by the same rule as the desktop.
class RecordingUrlOpener final : public UrlOpener {
  public:
    bool openUrl(const std::string& url) override {
        (isWebAddress(url) ? opened : refused).push_back(url);
        return isWebAddress(url);
    }

    std::vector<std::string> opened;
    std::vector<std::string> refused;
};

}  // namespace eng
