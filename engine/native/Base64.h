#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Standard base64 (RFC 4648, with padding). lineLength > 0 breaks the output with CRLF every
// lineLength characters, as MIME bodies need.
std::string base64Encode(std::string_view bytes, size_t lineLength = 0);
// Decodes standard base64, skipping CR, LF and blanks; nothing for any other stray character.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace eng
