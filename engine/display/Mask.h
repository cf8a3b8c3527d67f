#pragma once
#include <memory>
#include <string>

namespace eng {

// A greyscale image used as a mask: white shows, black hides, and everything outside the image
// is hidden. One mask may be shared by many objects (hold it in a shared_ptr); each object places
// it with its own maskX, maskY and maskRotation.
class Mask {
  public:
    explicit Mask(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

using MaskRef = std::shared_ptr<const Mask>;

inline MaskRef makeMask(std::string path) {
    return std::make_shared<const Mask>(std::move(path));
}

}  // namespace eng
