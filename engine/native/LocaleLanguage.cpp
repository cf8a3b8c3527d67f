#include "engine/native/LocaleLanguage.h"

#include <cstdlib>

namespace eng {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The first of `names` that is set to a non-empty value decides, as in POSIX; an unusable value
// there (such as "C") means no language rather than a look further down.
std::string firstSet(const EnvironmentLookup& env, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        std::optional<std::string> value = env(name);
        if (value && !value->empty()) return languageOfLocaleName(*value);
    }
    return {};
}

}  // namespace

std::optional<std::string> processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::string languageOfLocaleName(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; only the language matters here.
    const size_t end = locale.find_first_of("_.@");
    std::string_view language = locale.substr(0, end);
    if (language.size() != 2 || !isAsciiLetter(language[0]) || !isAsciiLetter(language[1])) return {};
    std::string code(language);
    for (char& c : code) c = static_cast<char>(c | 0x20);
    return code;
}

std::string interfaceLanguageFrom(const EnvironmentLookup& env) {
    if (std::optional<std::string> list = env("LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            std::string code = languageOfLocaleName(rest.substr(0, colon));
            if (!code.empty()) return code;
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    return firstSet(env, {"LC_ALL", "LC_MESSAGES", "LANG"});
}

std::string localeLanguageFrom(const EnvironmentLookup& env) {
    return firstSet(env, {"LC_ALL", "LC_CTYPE", "LANG"});
}

}  // namespace eng
