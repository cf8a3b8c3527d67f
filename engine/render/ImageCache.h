#pragma once
// Private to the renderer: includes cairo.
#include <cairo.h>

#include <map>
#include <string>

#include "engine/display/Geometry.h"

namespace eng {

// Decoded images, each file read once: PNG through cairo, other formats (JPEG) through
// gdk-pixbuf. A file that cannot be read is remembered as missing and reported once.
class ImageCache {
  public:
    struct Entry {
        cairo_surface_t* surface = nullptr;    // ARGB32 or RGB24; null when the file is missing
        cairo_surface_t* alphaMask = nullptr;  // A8 made from the grey levels, on first use as a mask
        double density = 1;
        Size points;  // size in content points
        // As a mask: the part that is not black, in points from its top left; nothing outside
        // it can show.
        Bounds maskShown;
        // As a mask: one white rectangle (maskShown) on black, which masks exactly as a clip to
        // that rectangle does.
        bool maskIsRectangle = false;
    };

    explicit ImageCache(std::string resourcesDir) : resourcesDir_(std::move(resourcesDir)) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    void setContentScale(double s) { scale_ = s; }
    Entry& get(const std::string& path);
    cairo_surface_t* maskOf(Entry& e);
    double greyAt(const std::string& path, Point p);

  private:
    std::string fullPath(const std::string& path) const;

    std::string resourcesDir_;
    double scale_ = 2;
    std::map<std::string, Entry> files_;                          // by the file actually read
    std::map<std::pair<std::string, bool>, std::string> chosen_;  // (path, double resolution) -> file
};

}  // namespace eng
