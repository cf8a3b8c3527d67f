#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

using Parameters = std::vector<std::pair<std::string, std::string>>;

// RFC 3986 percent-encoding: every byte but the unreserved A-Z a-z 0-9 - . _ ~ as %XX (upper
// case), as OAuth signatures and query strings need.
std::string percentEncode(std::string_view text);
// "k1=v1&k2=v2" with both sides percent-encoded; fits queries and form bodies alike.
std::string encodeParameters(const Parameters& parameters);
// Splits "k1=v1&k2" into decoded pairs; with plusIsSpace, "+" is a blank (form bodies).
Parameters decodeParameters(std::string_view text, bool plusIsSpace);
std::string percentDecode(std::string_view text, bool plusIsSpace);

}  // namespace eng
