/*
 * Shows the Community tab: three buttons, a scrolling list of tweets and a composer that stays
 * hidden until asked for. create builds the buttons and the list, enter adds the composer and exit
 * takes the field and the list away. A list button leads through requestList to fill, which
 * rebuilds the rows from the response and starts one avatar download per usable address. Answers
 * arrive later, so requests carry visit_ and avatar downloads also hold a handle to their list;
 * both keep late results off the wrong screen or rows.
 */
#include "app/community/CommunityView.h"

#include <algorithm>

#include "app/ui/Chrome.h"
#include "app/ui/Patterns.h"
#include "app/ui/TitleSlide.h"
#include "engine/display/Image.h"
#include "engine/display/Line.h"
#include "engine/widgets/Button.h"

namespace fg {

namespace {

constexpr double kListTop = 130;
constexpr double kContentHeight = 1136;
constexpr double kFirstRowTop = 30;
constexpr double kAvatarSize = 48;
const eng::Color kSeparator = eng::Color::rgb255(97, 78, 170);

}  // namespace

void CommunityView::create(const eng::SceneParams&) {
    const eng::Letterbox& screen = app_.engine.screen();
    // Two separate tests: only a 640 x 1136 screen gets the taller list without bottom padding,
    // while any screen above 1000 pixels gets the lower button row.
    const bool tall = screen.pixelWidth() == 640 && screen.pixelHeight() == 1136;
    buttonsY_ = screen.pixelHeight() > 1000 ? 130 : 110;

    eng::ScrollViewOptions o;
    o.left = 0;
    o.top = kListTop;
    o.width = 320;
    o.height = tall ? 405 : 390;
    o.scrollHeight = kContentHeight;
    o.bottomPadding = tall ? 0 : 200;
    o.maskFile = "assets/mask-320x391.png";
    eng::ScrollView& scroll = view().add<eng::ScrollView>(app_.widgets, o);
    scroll_ = eng::handleOf(scroll);
    // The rows live in a group of their own, so fill can replace them all by removing one object.
    list_ = eng::handleOf(scroll.insert<eng::Group>());

    button(60, app_.tr("Promoted"), [this] {
        hideComposer();
        scrollToTop();
        requestList(TweetList::favourites);
    });
    // Two blanks first, the same in every language.
    button(160, "  " + std::string(kHashtag), [this] {
        hideComposer();
        scrollToTop();
        requestList(TweetList::search);
    });
    button(260, app_.tr("Send a Tweet"), [this] {
        scrollToTop();
        showComposer();
    });
}

// Builds one of the three top buttons, centred at x. The picture has no caption, so the label is a
// separate text at the same position.
void CommunityView::button(double x, const std::string& label, std::function<void()> action) {
    IconButtonOptions o;
    o.image = "assets/blankBtnVerde.png";
    o.pressedImage = "assets/blankBtnVerdeDown.png";
    o.width = 95;
    o.height = 35;
    o.box = boxes::tile;
    o.sound = 2;
    o.onRelease = std::move(action);
    iconButton(app_, view(), x, buttonsY_, o);
    view()
        .add<eng::Text>(label, "Bariol", 14, 90, 0, eng::TextAlign::centre, eng::Color::black())
        .setPosition(x, buttonsY_);
}

void CommunityView::willEnter(const eng::SceneParams&) {
    showTabBar(app_, true);
    selectTab(app_, Tab::community);
    setTitle(app_, "Twitter");  // the same word in every language
    showBackButton(app_, false);
}

void CommunityView::enter(const eng::SceneParams&) {
    // The composer sits 45 below the buttons, at 175 or 155. Positions are centres: the field
    // spans x 10 to 210 and the button 220 to 310.
    const double rowY = buttonsY_ + 45;
    eng::TextField& field = view().add<eng::TextField>(app_.widgets, app_.textInputHost(), 200, 50);
    field.setPosition(10 + 100, rowY);
    field.setVisible(false);
    field_ = eng::handleOf(field);

    eng::ButtonOptions b;
    b.label = "Tweet!";
    b.font = "Bariol";
    b.fontSize = 20;
    b.width = 90;
    b.height = 50;
    b.onRelease = [this](eng::Button&) { postTweet(); };
    eng::Button& tweet = view().add<eng::Button>(app_.widgets, b);
    tweet.setPosition(320 - 100 + 45, rowY);
    tweet.setVisible(false);
    tweetButton_ = eng::handleOf(static_cast<eng::Group&>(tweet));
    app_.engine.clearTextInput();
    slideTitle(app_, true, 300);
}

// Handles are checked before use because their objects may already be gone. The field gives up the
// focus before it is removed.
void CommunityView::exit() {
    slideTitle(app_, false, 0);
    if (auto* f = field_.get()) {
        f->releaseFocus();
        f->removeSelf();
    }
    if (auto* s = scroll_.get()) s->removeSelf();
    visit_.reset();  // whatever arrives now is dropped
    app_.cancelAllTransitions();
}

void CommunityView::scrollToTop() {
    if (auto* s = scroll_.get()) s->scrollToPosition(0, 1200);
}

void CommunityView::showComposer() {
    if (auto* f = field_.get()) {
        f->setVisible(true);
        f->focus();
    }
    if (auto* b = tweetButton_.get()) b->setVisible(true);
}

// Hides the composer without removing it, so the typed text stays in the field for the next time.
void CommunityView::hideComposer() {
    if (auto* f = field_.get()) {
        f->releaseFocus();
        f->setVisible(false);
    }
    if (auto* b = tweetButton_.get()) b->setVisible(false);
}

void CommunityView::postTweet() {
    eng::TextField* f = field_.get();
    // An empty or overlong text returns here with the composer still open, so the user can go on
    // editing.
    if (!f || !tweetFits(f->text())) return;
    // Hiding leaves the field alive, which is why its text can still be read on the next line.
    hideComposer();
    if (app_.config.hasTwitterClient()) app_.services.twitter->postTweet(f->text(), {}, visit_);
    app_.playSound(2);
}

void CommunityView::requestList(TweetList list) {
    // Without the client's keys nothing is asked: the list stays as it is, as on a failure.
    if (!app_.config.hasTwitterClient() || !visit_) return;
    eng::TwitterClient& twitter = *app_.services.twitter;
    // The client is set up before the first list request, and the flag in module_ keeps later
    // requests from repeating it.
    if (!module_.clientReady) {
        twitter.init(app_.config.twitterConsumerKey, app_.config.twitterConsumerSecret,
                     app_.config.twitterCallbackUrl);
        module_.clientReady = true;
    }
    // The callback holds a bare pointer to the view. Passing visit_ with the request is what stops
    // an answer from reaching it after exit has reset visit_.
    auto done = [this, list](bool ok) { fill(list, ok); };
    if (list == TweetList::search)
        twitter.searchTweets(std::string(kHashtag), done, visit_);
    else
        twitter.listFavourites(app_.config.twitterAccountId, done, visit_);
}

void CommunityView::fill(TweetList list, bool ok) {
    if (!ok) return;  // a failed request changes nothing
    eng::ScrollView* scroll = scroll_.get();
    if (!scroll) return;
    // The callback reports only success or failure, so the text is fetched from the client here,
    // and copied before the rows are built.
    const std::string response = app_.services.twitter->lastResponse();
    // Removing the old group also empties the handles that pending avatar downloads hold. A
    // response that cannot be read still clears the list, leaving no rows.
    if (auto* old = list_.get()) old->removeSelf();
    eng::Group& g = scroll->insert<eng::Group>();
    list_ = eng::handleOf(g);
    rows_ = 0;
    scrollToTop();
    const int64_t now = app_.engine.clock().epochSeconds();
    double y = kFirstRowTop;
    for (const Tweet& t : readTweets(response, list)) {
        // The download gets the row's y by value, as y moves on before the picture arrives. At x
        // 10 and 48 wide it ends at 58, clear of the texts at 65.
        requestAvatar(t.avatarUrl, list_, y);
        eng::Text& name = g.add<eng::Text>(t.name, "Bariol-Light", 16, eng::Color::black());
        name.setAnchorFraction(0, 0);
        name.setPosition(65, y + 3);
        eng::Text& age =
            g.add<eng::Text>(tweetAge(t.createdAt, now), "Bariol-Light", 14, eng::Color::black());
        // From x 280, but never past the screen's edge: "32 sec" is wider than the 40 points left.
        age.setAnchorFraction(0, 0);
        age.setPosition(std::min(280.0, 316 - age.measured().width), y + 3);
        const double nameWidth = name.measured().width;
        eng::Text& handle = g.add<eng::Text>("@" + t.screenName, "Bariol-Light", 10, eng::Color::black());
        handle.setAnchorFraction(0, 0);
        handle.setPosition(70 + nameWidth, y + 7);
        const double nameMiddle = y + 3 + name.measured().height / 2;
        const double textTop = nameMiddle + 10;
        eng::Text& text =
            g.add<eng::Text>(t.text, "Bariol", 14, 250, 130, eng::TextAlign::left, eng::Color::black());
        text.setAnchorFraction(0, 0);
        text.setPosition(65, textTop);
        const double textMiddle = textTop + 65;
        g.add<eng::Line>(eng::Point{10, textMiddle}, eng::Point{320 - 10, textMiddle}, 1, kSeparator);
        // The separator is also the top of the next row, so the row height follows the name's
        // height. With a name 20 high, a row starting at 30 ends at 30 + 3 + 10 + 10 + 65 = 118.
        y = textMiddle;
        ++rows_;
    }
}

// Fetches one avatar into the private folder and draws it when it arrives. Any failure on the way
// leaves the row without a picture and the rest of the list untouched.
void CommunityView::requestAvatar(const std::string& url, eng::Handle<eng::Group> list, double y) {
    const std::optional<std::string> address = avatarAddress(url);
    if (!address) return;
    // The folder is made for the first avatar and then shared. If that fails, the object stays
    // with an empty path, so later avatars are skipped without another try.
    if (!module_.avatars)
        module_.avatars = std::make_unique<PrivateFolder>(app_.services.device->temporaryFolder());
    if (module_.avatars->path().empty()) return;
    // A name of its own per request, so a late avatar of an older list never takes a newer row's file.
    const std::filesystem::path file =
        module_.avatars->path() / ("userPhoto[" + std::to_string(++module_.requests) + "].png");
    app_.services.http->download(
        *address, file,
        [list, y, file](const eng::HttpResponse& r) {
            // The handle gives null once fill has replaced the list, so a late picture is not
            // drawn among newer rows.
            eng::Group* g = list.get();
            if (r.isError || !g) {
                if (r.isError) std::fprintf(stderr, "Network error - download failed\n");
                return;
            }
            // The file is named .png whatever the server sent, so its first bytes decide whether
            // it is shown.
            if (!looksLikeImage(file)) return;
            eng::Image& avatar = g->add<eng::Image>(file.string(), kAvatarSize, kAvatarSize);
            avatar.setAnchorFraction(0, 0);
            avatar.setPosition(10, y + 5);
        },
        visit_);
}

}  // namespace fg
