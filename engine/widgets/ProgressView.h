#pragma once
#include "engine/display/Group.h"
#include "engine/display/Rect.h"

namespace eng {

// A thin bar showing a share from 0 to 1, centred on its origin.
class ProgressView : public Group {
  public:
    explicit ProgressView(double width);
    double progress() const { return progress_; }
    void setProgress(double p);

  private:
    double width_;
    double progress_ = 0;
    RoundedRect* bar_ = nullptr;  // owned by this group
};

}  // namespace eng
