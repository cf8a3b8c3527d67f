/*
 * Holds the Community tab's rules that need no screen: reading tweets from a response, turning
 * their dates into ages, checking a text's length and handling avatar addresses and files.
 * Malformed input yields an empty result or none rather than an error, so callers can go on with
 * the remaining rows. PrivateFolder is the one piece with state, tying a folder on disk to an
 * object's lifetime.
 */
#include "app/community/CommunityRules.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/native/JsonReader.h"

namespace fg {

namespace {

// A missing member and one of another type, such as null, both give an empty string.
std::string textMember(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// atoi cannot report bad input, so callers check the text with allDigits first.
int number(std::string_view s) {
    return std::atoi(std::string(s).c_str());
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end of the year; January and
    // February belong to the year before. 1970-01-01 becomes year 1969 with era 4, day of year 306
    // and day of era 135080, and 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool isLoopback(std::string_view host) {
    return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

}  // namespace

bool tweetFits(std::string_view text) {
    // size() counts bytes: 70 characters of two bytes each just fit, 71 do not.
    return !text.empty() && text.size() <= kTweetBytes;
}

std::vector<Tweet> readTweets(std::string_view json, TweetList list) {
    std::vector<Tweet> tweets;
    const eng::JsonResult r = eng::JsonReader::parse(json);
    if (!r.ok()) return tweets;
    // Points into r, which has to stay alive until the loop below is done.
    const nlohmann::json* items = &*r.value;
    if (list == TweetList::search) {
        if (!items->is_object()) return tweets;
        const auto it = items->find("statuses");
        if (it == items->end()) return tweets;
        items = &*it;
    }
    if (!items->is_array()) return tweets;
    for (const nlohmann::json& t : *items) {
        // Entries that are not objects are skipped, but a tweet without a user still gives a row,
        // with its name and avatar fields empty.
        if (!t.is_object()) continue;
        Tweet tweet;
        tweet.text = textMember(t, "text");
        tweet.createdAt = textMember(t, "created_at");
        if (const auto u = t.find("user"); u != t.end() && u->is_object()) {
            tweet.name = textMember(*u, "name");
            tweet.screenName = textMember(*u, "screen_name");
            tweet.avatarUrl = textMember(*u, "profile_image_url");
        }
        tweets.push_back(std::move(tweet));
    }
    return tweets;
}

std::optional<int64_t> tweetTime(std::string_view createdAt) {
    std::istringstream in{std::string(createdAt)};
    std::string weekday, month, day, clock, zone, year, extra;
    // Exactly six words are accepted; a seventh makes the read of extra succeed and rejects the
    // text. The weekday is read but not compared with the date.
    if (!(in >> weekday >> month >> day >> clock >> zone >> year) || (in >> extra)) return std::nullopt;
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    unsigned m = 0;
    for (unsigned i = 0; i < 12; ++i)
        if (month == kMonths[i]) m = i + 1;
    if (m == 0 || !allDigits(day) || !allDigits(year) || year.size() != 4) return std::nullopt;
    // The length is tested first, so the fixed positions read here and below exist.
    if (clock.size() != 8 || clock[2] != ':' || clock[5] != ':') return std::nullopt;
    const std::string_view c = clock;
    if (!allDigits(c.substr(0, 2)) || !allDigits(c.substr(3, 2)) || !allDigits(c.substr(6, 2)))
        return std::nullopt;
    if (zone.size() != 5 || (zone[0] != '+' && zone[0] != '-') ||
        !allDigits(std::string_view(zone).substr(1)))
        return std::nullopt;
    const int d = number(day), h = number(c.substr(0, 2)), mi = number(c.substr(3, 2)),
              s = number(c.substr(6, 2));
    // Second 60 is let through for leap seconds; it falls on the same value as the start of the
    // next minute.
    if (d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
    const int zoneSeconds =
        (number(std::string_view(zone).substr(1, 2)) * 60 + number(std::string_view(zone).substr(3, 2))) * 60;
    const int64_t local =
        daysFromCivil(number(year), m, static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s;
    // A zone ahead of UTC is subtracted: 13:00 at +0200 is 11:00 UTC, 7200 seconds less.
    return local - (zone[0] == '+' ? zoneSeconds : -zoneSeconds);
}

std::string ageText(int64_t seconds) {
    // Division drops the remainder: 3599 seconds read "59 min", 3600 read "1 h" and 90000 read "1
    // d".
    if (seconds < 60) return std::to_string(seconds) + " sec";
    if (seconds < 3600) return std::to_string(seconds / 60) + " min";
    if (seconds < 86400) return std::to_string(seconds / 3600) + " h";
    return std::to_string(seconds / 86400) + " d";
}

std::string tweetAge(std::string_view createdAt, int64_t now) {
    const auto t = tweetTime(createdAt);
    return t ? ageText(now - *t) : std::string();
}

std::optional<std::string> avatarAddress(std::string_view url) {
    constexpr std::string_view http = "http://", https = "https://";
    if (url.rfind(https, 0) == 0) return std::string(url);
    if (url.rfind(http, 0) != 0) return std::nullopt;
    const std::string_view rest = url.substr(http.size());
    // The host ends at the port, path, query or fragment, whichever comes first. Only the loopback
    // test uses it; the address returned keeps everything after the scheme.
    std::string_view host = rest.substr(0, rest.find_first_of("/:?#"));
    if (host.empty()) return std::nullopt;
    if (isLoopback(host)) return std::string(url);
    return std::string(https) + std::string(rest);
}

bool looksLikeImage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char b[8] = {};
    in.read(b, sizeof b);
    // A short or unreadable file gives fewer than eight bytes, possibly none, and then simply
    // matches no signature.
    const auto n = in.gcount();
    const std::string_view head(b, static_cast<size_t>(n));
    return head.rfind("\x89PNG\r\n\x1a\n", 0) == 0 || head.rfind("\xFF\xD8\xFF", 0) == 0 ||
           head.rfind("GIF87a", 0) == 0 || head.rfind("GIF89a", 0) == 0;
}

PrivateFolder::PrivateFolder(const std::filesystem::path& parent) {
    std::string pattern = (parent / "avatars-XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer itself, so pattern holds the real name only
    // after the call succeeds. On failure path_ stays empty.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;  // mkdtemp makes it 0700
}

PrivateFolder::~PrivateFolder() {
    if (path_.empty()) return;
    // With an error code, a folder that cannot be removed is ignored instead of throwing out of
    // the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace fg
