#pragma once
#include <string>
#include <string_view>

namespace eng {

// True for an absolute http or https address with a host and nothing that is not part of a
// URL (no blanks or control characters).
bool isWebAddress(std::string_view url);

// Opens a web address in the user's browser. Only http and https are opened; anything else is
// refused: openUrl returns false and nothing runs.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace eng
