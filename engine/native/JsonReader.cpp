/*
 * Decodes JSON in two passes: a loop without recursion measures how deep the brackets nest, and
 * text within the limit then goes to nlohmann::json, whose exceptions become the error message.
 */
#include "engine/native/JsonReader.h"

namespace eng {

namespace {

// The deepest nesting of arrays and objects outside strings; stops counting past `limit`.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // An escape skips the character after it, so the inner quote in "a\"[" does not end
            // the string and the bracket is not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // With a limit of 512, the 513th open level settles the answer.
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return deepest;
}

}  // namespace

JsonResult JsonReader::parse(std::string_view text) {
    JsonResult result;
    if (nestingDepth(text, maxDepth) > maxDepth) {
        result.error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return result;
    }
    try {
        result.value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        result.error = e.what();
    }
    return result;
}

}  // namespace eng
