#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The app binary's command line.
struct LaunchOptions {
    bool headless = false;
    bool help = false;
    bool traceFrames = false;         // a line on stderr per frame drawn, to see an idle app draw none
    std::string documentsDir;         // empty: the platform's default
    std::string resourcesDir;         // empty: beside the binary
    std::optional<int64_t> nowEpoch;  // --now, as local time
    std::string interfaceLanguage, localeLanguage;  // empty: from the environment
    int pixelWidth = 640, pixelHeight = 960;
    std::string scriptFile;
};

// Parses the arguments after the program name; on a bad one, returns nothing and says why in error.
std::optional<LaunchOptions> parseLaunchOptions(const std::vector<std::string>& args, std::string& error);
// "2026-03-01T08:30:00" in the process's time zone; nothing when malformed or not a real time.
std::optional<int64_t> parseLocalTime(const std::string& text);
const char* launchUsage();

}  // namespace eng
