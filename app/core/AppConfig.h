#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace fg {

// The addresses and client keys the app talks to, read once at start from the file
// "forkgauge-config.json": first the resources folder's, then the documents folder's, whose keys
// replace those of the first. A key missing from both keeps the default below. The secrets
// (the Twitter consumer secret and the user's token secret) are never logged or shown.
struct AppConfig {
    static constexpr const char* kFileName = "forkgauge-config.json";

    // The endpoint that mails the report; the report is posted to this address and its path.
    std::string reportServer = "https://report.forkgauge.app";
    // The Twitter client. Empty settings leave the Community tab working, its requests failing
    // quietly.
    std::string twitterApiBase = "https://api.twitter.com/1.1";
    std::string twitterConsumerKey;
    std::string twitterConsumerSecret;
    std::string twitterCallbackUrl;
    std::string twitterAccountId;  // the numeric id whose favourites "Promoted" lists
    // The user's access token, which posting a tweet needs.
    std::string twitterUserToken;
    std::string twitterUserTokenSecret;
    // The More tab's mail and links, and the store page of the rating prompt.
    std::string supportEmail = "support@forkgauge.app";
    std::string webPage = "https://forkgauge.app";
    std::string twitterPage = "https://twitter.com/ForkGauge";
    std::string facebookPage = "https://www.facebook.com/ForkGauge";
    std::string storeIdentifier = "com.forkgauge.app";

    // Whether the Twitter client has the consumer keys it needs to sign a request.
    bool hasTwitterClient() const { return !twitterConsumerKey.empty() && !twitterConsumerSecret.empty(); }
};

struct AppConfigResult {
    AppConfig config;
    // One line per file that could not be used, naming the file and the key or the byte where
    // it went wrong, never a value. Such a file's keys are left out; the others still count.
    std::vector<std::string> problems;
};

// Reads the file in `resources`, then the one in `documents` over it. A missing file is fine.
AppConfigResult loadAppConfig(const std::filesystem::path& resources, const std::filesystem::path& documents);
// Applies one file's keys (a JSON object of texts) over `config`; an unknown key, or a value
// that is not a text, is a problem and changes nothing.
void applyAppConfig(const nlohmann::json& object, AppConfig& config, const std::string& fileName,
                    std::vector<std::string>& problems);

}  // namespace fg
