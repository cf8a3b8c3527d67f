#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../main/Spawn.h"

namespace fgtest {

// The whole of a file ("" when it cannot be read).
inline std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A journey of tests/journeys with each @KEY@ replaced by its value (the shots folder, texts of the
// language at hand...).
inline std::string journeyScript(const std::string& file,
                                 const std::map<std::string, std::string>& values = {}) {
    std::string text = readAll(std::filesystem::path(FG_SOURCE_DIR) / "tests/journeys" / file);
    for (const auto& [key, value] : values) {
        const std::string mark = "@" + key + "@";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

// build/journeys/<name>, emptied: the shots a journey saves there to be looked at, none of them
// left from an earlier run (a stale shot would pass for one the journey never took).
inline std::filesystem::path freshShotsFolder(const std::filesystem::path& name) {
    const std::filesystem::path out = std::filesystem::path(FG_BINARY_DIR) / "journeys" / name;
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    return out;
}

// One headless run of the app binary on a documents folder, the build's resources and a fixed
// moment.
struct AppRun {
    std::string binary;  // the test's FG_APP_BINARY
    std::filesystem::path documents;
    std::string now = "2026-03-02T09:00:00";
    std::string interfaceLanguage, localeLanguage;  // empty: the binary's own
    std::vector<std::string> extra;                 // further options
};

// Writes `script` to `scriptFile` and runs the app on it; the exit code (-1 when it did not exit).
inline int runScript(const AppRun& run, const std::filesystem::path& scriptFile, const std::string& script) {
    std::ofstream(scriptFile, std::ios::binary) << script;
    std::vector<std::string> args = {run.binary,    "--headless",     "--documents", run.documents.string(),
                                     "--resources", FG_RESOURCES_DIR, "--now",       run.now};
    if (!run.interfaceLanguage.empty())
        args.insert(args.end(), {"--interface-language", run.interfaceLanguage});
    if (!run.localeLanguage.empty()) args.insert(args.end(), {"--locale-language", run.localeLanguage});
    args.insert(args.end(), run.extra.begin(), run.extra.end());
    args.insert(args.end(), {"--script", scriptFile.string()});
    return runToEnd(args);
}

}  // namespace fgtest
