/*
 * Works out a picture's size, given or taken from the context's image source, and centres its
 * bounds on the local origin.
 */
#include "engine/display/Image.h"

#include "engine/display/DisplayContext.h"

namespace eng {

Image::Image(std::string path, double width, double height)
    : Node(Kind::image), path_(std::move(path)), width_(width), height_(height) {}

void Image::setPath(std::string path) {
    if (path == path_) return;
    path_ = std::move(path);
    if (context() && context()->images) context()->images->prepare(path_, false);
    changed();
}

void ImageSource::prepareImage(const Image& image) {
    prepare(image.path(), false);
}

Size Image::size() const {
    // Both sides must be positive to count: 100 by 0 takes the file's whole size, and comes back
    // unchanged only without an image source.
    if (width_ > 0 && height_ > 0) return {width_, height_};
    if (context() && context()->images) return context()->images->naturalSize(path_);
    return {width_, height_};
}

void Image::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    changed();
}

Bounds Image::localBounds() const {
    const Size s = size();
    return {-s.width / 2, -s.height / 2, s.width, s.height};
}

}  // namespace eng
