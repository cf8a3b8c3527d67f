#pragma once
#include <string>

#include "engine/display/Node.h"

namespace eng {

// A picture from an asset path (blanks allowed), drawn at a given size in points. The renderer
// picks the "@2x" file when the content scale calls for it; a size of 0 takes the file's own.
class Image : public Node {
  public:
    Image(std::string path, double width = 0, double height = 0);

    const std::string& path() const { return path_; }
    // Whether it was given its size, rather than taking its file's.
    bool hasOwnSize() const { return width_ > 0 && height_ > 0; }
    void setPath(std::string path);
    Size size() const;
    void setSize(double width, double height);
    Bounds localBounds() const override;

  private:
    std::string path_;
    double width_, height_;
};

}  // namespace eng
