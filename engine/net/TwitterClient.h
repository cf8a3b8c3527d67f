#pragma once
#include <functional>
#include <string>

#include "engine/net/HttpClient.h"

namespace eng {

// The community tab's client: search, a user's favourites, posting. Each call's completion says
// whether the service answered with success; the answer itself, JSON text, is lastResponse()
// (empty when no answer came). Completions run on the event thread and are dropped once their
// receiver is gone.
class TwitterClient {
  public:
    using Done = std::function<void(bool ok)>;

    virtual ~TwitterClient() = default;
    virtual void init(const std::string& consumerKey, const std::string& consumerSecret,
                      const std::string& callbackUrl) = 0;
    virtual void searchTweets(const std::string& query, Done done, HttpReceiver receiver = {}) = 0;
    virtual void listFavourites(const std::string& userId, Done done, HttpReceiver receiver = {}) = 0;
    virtual void postTweet(const std::string& text, Done done, HttpReceiver receiver = {}) = 0;
    virtual const std::string& lastResponse() const = 0;
};

}  // namespace eng
