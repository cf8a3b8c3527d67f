#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

inline constexpr size_t kTweetBytes = 140;
inline constexpr std::string_view kHashtag = "#ForkGauge";

// A tweet may be posted when its text is not empty and at most 140 bytes long (a character
// outside ASCII counts for two or more).
bool tweetFits(std::string_view text);

// A tweet as a row shows it.
struct Tweet {
    std::string name, screenName, text, avatarUrl, createdAt;
};

enum class TweetList { search, favourites };
// The tweets of a response: the `statuses` of the search, the answer itself for the favourites.
// Text that is not JSON, or lacks the members, gives none; a tweet missing a field shows it empty.
std::vector<Tweet> readTweets(std::string_view json, TweetList list);

// The epoch time of a `created_at` such as "Wed Aug 27 13:08:45 +0000 2008", its zone applied;
// nothing when the text has another form.
std::optional<int64_t> tweetTime(std::string_view createdAt);
// The age text: "59 sec" below a minute (negative seconds included), then "1 min", "1 h", "1 d",
// each number whole.
std::string ageText(int64_t seconds);
// The age of a tweet now; empty for a `created_at` of another form.
std::string tweetAge(std::string_view createdAt, int64_t now);

// The address an avatar is fetched from: http and https only; a plain http address outside
// loopback is asked for over https, as the engine fetches nothing else from outside.
std::optional<std::string> avatarAddress(std::string_view url);
// Whether a file holds an image the renderer can show (PNG, JPEG or GIF), by its first bytes.
bool looksLikeImage(const std::filesystem::path& file);

// A private folder for the tab's avatars: made with mode 0700 under `parent`, removed with its
// contents when the object goes.
class PrivateFolder {
  public:
    explicit PrivateFolder(const std::filesystem::path& parent);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    // Empty when it could not be made.
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace fg
