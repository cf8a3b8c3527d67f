#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// What decoding a JSON text gave: the value, or a message saying why there is none.
struct JsonResult {
    std::optional<nlohmann::json> value;
    std::string error;

    bool ok() const { return value.has_value(); }
};

// Decodes JSON text from outside (a server's reply, a file). Malformed, truncated or absurdly
// nested input gives an error, never an exception or a crash.
class JsonReader {
  public:
    // Deeper nesting than this is refused: writing such a value back out would recurse that deep.
    static constexpr int maxDepth = 512;

    static JsonResult parse(std::string_view text);
};

}  // namespace eng
