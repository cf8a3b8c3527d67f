#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/WidgetEnv.h"

namespace eng {

struct TabButtonOptions {
    std::string defaultFile, overFile;
    double width = 32, height = 32;
    std::function<void()> onPress;
};

// A bar of icon-only tabs spread evenly across its width; its origin is its top-left corner.
// The selected tab shows its pressed image.
class TabBar : public Group {
  public:
    static constexpr double kHeight = 50;

    TabBar(const WidgetEnv& env, double width, std::vector<TabButtonOptions> buttons);

    // Selects a tab (0-based); with Notify::no its handler is not called. An index past the end
    // selects none.
    void setSelected(size_t index, Notify notify = Notify::no);
    std::optional<size_t> selected() const { return selected_; }
    size_t numButtons() const { return buttons_.size(); }

  private:
    bool onTouch(const TouchEvent& e);
    void paint();

    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
    double width_;
    std::vector<TabButtonOptions> buttons_;
    std::vector<Image*> defaults_, overs_;  // owned by this group
    std::optional<size_t> selected_;
};

}  // namespace eng
