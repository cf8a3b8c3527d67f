#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Reads an environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
// The process's own environment.
std::optional<std::string> processEnvironment(const char* name);

// The two-letter language of a locale name: "pt_BR.UTF-8" and "pt@euro" give "pt"; "C",
// "POSIX", "C.UTF-8" and anything that does not start with two letters give "".
std::string languageOfLocaleName(std::string_view locale);

// The language messages are shown in: the first usable entry of LANGUAGE (a colon-separated
// list), else the first set one of LC_ALL, LC_MESSAGES and LANG, in that order of precedence.
std::string interfaceLanguageFrom(const EnvironmentLookup& env);
// The language of the locale's formats: the first set one of LC_ALL, LC_CTYPE and LANG.
std::string localeLanguageFrom(const EnvironmentLookup& env);

}  // namespace eng
