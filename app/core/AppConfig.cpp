/*
 * Builds the app's settings by laying JSON files over the built-in defaults. loadAppConfig starts
 * from a default config and passes one shared result through applyFile for each folder; applyFile
 * parses the text and hands the object to applyAppConfig, which writes the fields. A later file
 * overwrites an earlier one, so the order of the calls decides which folder prevails. Trouble is
 * gathered as lines of text in the same result, and loading carries on.
 */
#include "app/core/AppConfig.h"

#include <fstream>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

namespace fg {

namespace {

using Field = std::string AppConfig::*;

// The accepted names and the member each one sets. A field of AppConfig without a row here cannot
// be set from a file: its name is reported as unknown.
constexpr std::pair<const char*, Field> kKeys[] = {
    {"reportServer", &AppConfig::reportServer},
    {"twitterApiBase", &AppConfig::twitterApiBase},
    {"twitterConsumerKey", &AppConfig::twitterConsumerKey},
    {"twitterConsumerSecret", &AppConfig::twitterConsumerSecret},
    {"twitterCallbackUrl", &AppConfig::twitterCallbackUrl},
    {"twitterAccountId", &AppConfig::twitterAccountId},
    {"twitterUserToken", &AppConfig::twitterUserToken},
    {"twitterUserTokenSecret", &AppConfig::twitterUserTokenSecret},
    {"supportEmail", &AppConfig::supportEmail},
    {"webPage", &AppConfig::webPage},
    {"twitterPage", &AppConfig::twitterPage},
    {"facebookPage", &AppConfig::facebookPage},
    {"storeIdentifier", &AppConfig::storeIdentifier},
};

void applyFile(const std::filesystem::path& file, AppConfig& config, std::vector<std::string>& problems) {
    std::error_code ec;
    // With the error code the check does not throw; a path that cannot be examined counts as a
    // missing file.
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that exists but could not be opened ends here; an empty one goes on and is reported
    // by the parser as not JSON.
    if (!in.good() && !in.eof()) {
        problems.push_back(file.string() + ": cannot be read");
        return;
    }
    // The parser's own message quotes the text near the fault, which may be a secret: only the
    // byte offset is told.
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        problems.push_back(file.string() + ": not JSON (near byte " + std::to_string(e.byte) + ")");
        return;
    }
    if (!object.is_object()) {
        problems.push_back(file.string() + ": not a JSON object of settings");
        return;
    }
    applyAppConfig(object, config, file.string(), problems);
}

}  // namespace

void applyAppConfig(const nlohmann::json& object, AppConfig& config, const std::string& fileName,
                    std::vector<std::string>& problems) {
    // Keys are judged one by one: a bad one adds its line and the rest of the file still applies.
    for (const auto& [key, value] : object.items()) {
        Field field = nullptr;
        for (const auto& [name, f] : kKeys)
            if (key == name) field = f;
        if (field == nullptr) {
            problems.push_back(fileName + ": unknown key \"" + key + "\"");
            continue;
        }
        if (!value.is_string()) {
            problems.push_back(fileName + ": \"" + key + "\" must be a text");
            continue;
        }
        // An empty text is a value too and replaces the default.
        config.*field = value.get<std::string>();
    }
}

AppConfigResult loadAppConfig(const std::filesystem::path& resources,
                              const std::filesystem::path& documents) {
    AppConfigResult r;
    applyFile(resources / AppConfig::kFileName, r.config, r.problems);
    // If both folders are the same path, a second pass would only list every problem twice.
    if (documents != resources) applyFile(documents / AppConfig::kFileName, r.config, r.problems);
    return r;
}

}  // namespace fg
