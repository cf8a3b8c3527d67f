#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Rect.h"
#include "engine/widgets/WidgetEnv.h"

namespace eng {

// Told of the finger's phases on a scroll view, and once per gesture of reaching a limit.
struct ScrollEvent {
    enum class Phase { began, moved, ended };
    // The direction the finger drags: down pulls at the top limit, up pushes at the bottom one.
    enum class Direction { none, up, down };
    Phase phase = Phase::began;
    bool limitReached = false;
    Direction direction = Direction::none;
    double x = 0, y = 0;
};

struct ScrollViewOptions {
    double left = 0, top = 0, width = 320, height = 480;
    // The scrollable height; the content's own extent wins when it is taller.
    double scrollHeight = 0;
    double topPadding = 0, bottomPadding = 0;
    // A greyscale mask image centred on the view (white shows).
    std::string maskFile;
    Color background = Color::clear();
    std::function<void(const ScrollEvent&)> listener;
};

// A vertically scrolling view with momentum. Its origin is its top-left corner; children are
// inserted into its content in the view's own coordinates. Vertical only: horizontal scrolling
// is always off, and there is no scroll bar.
class ScrollView : public Group, public DragTaker {
  public:
    static constexpr int64_t kBounceBackMs = 300;
    static constexpr int64_t kMomentumMs = 800;

    ScrollView(const WidgetEnv& env, ScrollViewOptions options);
    ~ScrollView() override;

    // The content's group; children added here scroll.
    Group& content() { return *content_; }
    template <class T, class... Args>
    T& insert(Args&&... args) {
        return content_->add<T>(std::forward<Args>(args)...);
    }

    // The content's vertical offset: 0 at the top, negative as the page is scrolled down.
    double contentY() const;
    // Scrolls so that the offset is y (clamped to the limits) in timeMs, then calls onComplete,
    // also when there is no distance to go.
    void scrollToPosition(double y, int64_t timeMs, std::function<void()> onComplete = {});
    void setIsLocked(bool locked) { locked_ = locked; }
    bool isLocked() const { return locked_; }
    void setScrollHeight(double h) { options_.scrollHeight = h; }
    // The lowest offset the content may rest at.
    double minContentY() const;
    double viewWidth() const { return options_.width; }
    double viewHeight() const { return options_.height; }
    void setListener(std::function<void(const ScrollEvent&)> l) { options_.listener = std::move(l); }

    bool takeDrag(const TouchEvent& e) override;

  protected:
    // Called whenever the offset may have changed or is about to run to `target` (momentum,
    // scrollTo); a table view draws the rows that come into sight there.
    virtual void willShowOffsets(double from, double to) { (void)from, (void)to; }

  private:
    bool onTouch(const TouchEvent& e);
    void beginDrag(const TouchEvent& e);
    void dragTo(const TouchEvent& e);
    void endDrag(const TouchEvent& e);
    void setOffset(double offset);
    void runTo(double target, int64_t ms, Easing easing, std::function<void()> onComplete);
    void stopRunning();
    void tell(ScrollEvent::Phase phase, const TouchEvent& e, bool limit = false,
              ScrollEvent::Direction d = ScrollEvent::Direction::none);

    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
    ScrollViewOptions options_;
    Rect* hitArea_ = nullptr;   // owned by this group
    Group* content_ = nullptr;  // owned by this group
    bool locked_ = false;
    bool dragging_ = false;
    bool limitTold_ = false;
    double dragStartOffset_ = 0;
    double dragStartY_ = 0;
    // Two latest samples of the finger, for the release velocity.
    double lastY_ = 0, prevY_ = 0;
    int64_t lastT_ = 0, prevT_ = 0;
    std::optional<TransitionId> running_;
};

}  // namespace eng
