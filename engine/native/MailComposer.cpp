/*
 * Checks an address by splitting it at its only @ and testing each side against its own character
 * set; quoted local parts and non-ASCII letters are refused.
 */
#include "engine/native/MailComposer.h"

namespace eng {

bool isMailAddress(std::string_view address) {
    if (address.size() > 254) return false;
    const size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    // Searching the whole address for ".." covers both sides at once; a single dot next to the @
    // is caught below.
    if (local.empty() || domain.empty() || address.find("..") != std::string_view::npos) return false;
    // Neither part may start or end with a dot; a leading "-" could pass for an option.
    if (local.front() == '.' || local.front() == '-' || local.back() == '.') return false;
    if (domain.front() == '.' || domain.front() == '-' || domain.back() == '.' || domain.back() == '-')
        return false;
    auto isAlnum = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    for (char c : local)
        if (!isAlnum(c) && std::string_view("!#$%&'*+/=?^_`{|}~.-").find(c) == std::string_view::npos)
            return false;
    // No dot is required here, so "user@localhost" passes.
    for (char c : domain)
        if (!isAlnum(c) && c != '.' && c != '-') return false;
    return true;
}

}  // namespace eng
