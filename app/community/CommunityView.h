#pragma once
#include <memory>
#include <string>

#include "app/community/CommunityRules.h"
#include "app/core/App.h"
#include "engine/display/Text.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

namespace fg {

// What the tab keeps between visits: whether the client has been initialised, the avatars'
// private folder (removed when the app ends) and a counter that makes every avatar's file name
// unique.
struct CommunityModule {
    bool clientReady = false;
    std::unique_ptr<PrivateFolder> avatars;
    uint64_t requests = 0;
};

// The fourth tab, "Twitter": the tweets of the app's hashtag, the favourites of the app's own
// account, and a tweet of at most 140 bytes. Nothing is stored; responses and avatars that
// arrive after the tab was left are dropped.
class CommunityView : public eng::Scene {
  public:
    CommunityView(App& app, CommunityModule& module) : app_(app), module_(module) {}

    void create(const eng::SceneParams&) override;
    void willEnter(const eng::SceneParams&) override;
    void enter(const eng::SceneParams&) override;
    void exit() override;

    // The rows shown, for tests: how many tweets the list holds.
    size_t rowCount() const { return rows_; }

  private:
    void button(double x, const std::string& label, std::function<void()> action);
    void requestList(TweetList list);
    void fill(TweetList list, bool ok);
    void showComposer();
    void hideComposer();
    void postTweet();
    void scrollToTop();
    void requestAvatar(const std::string& url, eng::Handle<eng::Group> list, double y);

    App& app_;
    CommunityModule& module_;  // not owned: the scene manager keeps it between visits
    double buttonsY_ = 110;
    eng::Handle<eng::ScrollView> scroll_;
    eng::Handle<eng::Group> list_;
    eng::Handle<eng::TextField> field_;
    eng::Handle<eng::Group> tweetButton_;
    size_t rows_ = 0;
    // Ties responses to this visit: once the tab is left they find it gone.
    std::shared_ptr<int> visit_ = std::make_shared<int>(0);
};

}  // namespace fg
