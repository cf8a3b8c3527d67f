#include "engine/render/ImageCache.h"

#include <algorithm>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>

#include "engine/render/ImageVariant.h"

namespace eng {

namespace {

bool fileExists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool endsWithPng(const std::string& p) {
    if (p.size() < 4) return false;
    std::string ext = p.substr(p.size() - 4);
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

cairo_surface_t* loadWithPixbuf(const std::string& file) {
    GError* err = nullptr;
    GdkPixbuf* pb = gdk_pixbuf_new_from_file(file.c_str(), &err);
    if (!pb) {
        if (err) g_error_free(err);
        return nullptr;
    }
    const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
    const int n = gdk_pixbuf_get_n_channels(pb), rs = gdk_pixbuf_get_rowstride(pb);
    const bool alpha = gdk_pixbuf_get_has_alpha(pb);
    const guchar* src = gdk_pixbuf_read_pixels(pb);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(s);
    unsigned char* dst = cairo_image_surface_get_data(s);
    const int ds = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(dst + y * ds);
        for (int x = 0; x < w; ++x) {
            const guchar* p = src + y * rs + x * n;
            const uint32_t a = alpha ? p[3] : 255;
            const uint32_t r = p[0] * a / 255, g = p[1] * a / 255, b = p[2] * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
    g_object_unref(pb);
    return s;
}

// Premultiplied grey of one pixel, 0..1: a transparent pixel counts as black.
double greyOf(cairo_surface_t* s, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    const double r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    return (r + g + b) / (3 * 255.0);  // ARGB32 is premultiplied; RGB24 is opaque
}

}  // namespace

ImageCache::~ImageCache() {
    for (auto& [_, e] : files_) {
        if (e.surface) cairo_surface_destroy(e.surface);
        if (e.alphaMask) cairo_surface_destroy(e.alphaMask);
    }
}

std::string ImageCache::fullPath(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    return resourcesDir_ + "/" + path;
}

ImageCache::Entry& ImageCache::get(const std::string& path) {
    const bool twice = scale_ >= kDoubleResolutionScale;
    auto c = chosen_.find({path, twice});
    if (c == chosen_.end()) {
        const ImageVariant v = chooseImageVariant(
            path, scale_, [this](const std::string& p) { return fileExists(fullPath(p)); });
        c = chosen_.emplace(std::make_pair(path, twice), v.file).first;
        if (!files_.count(v.file)) {
            Entry e;
            e.density = v.density;
            const std::string file = fullPath(v.file);
            if (endsWithPng(file)) {
                cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
                if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
                    e.surface = s;
                } else {
                    cairo_surface_destroy(s);
                }
            } else {
                e.surface = loadWithPixbuf(file);
            }
            if (e.surface) {
                e.points = {cairo_image_surface_get_width(e.surface) / e.density,
                            cairo_image_surface_get_height(e.surface) / e.density};
            } else {
                std::fprintf(stderr, "image not found or unreadable: %s\n", file.c_str());
            }
            files_[v.file] = e;
        }
    }
    return files_[c->second];
}

cairo_surface_t* ImageCache::maskOf(Entry& e) {
    if (!e.surface) return nullptr;
    if (!e.alphaMask) {
        const int w = cairo_image_surface_get_width(e.surface), h = cairo_image_surface_get_height(e.surface);
        e.alphaMask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        cairo_surface_flush(e.alphaMask);
        unsigned char* dst = cairo_image_surface_get_data(e.alphaMask);
        const int ds = cairo_image_surface_get_stride(e.alphaMask);
        int left = w, top = h, right = -1, bottom = -1;
        long white = 0, grey = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const auto v = static_cast<unsigned char>(greyOf(e.surface, x, y) * 255 + 0.5);
                dst[y * ds + x] = v;
                if (v == 0) continue;
                (v == 255 ? white : grey) += 1;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        cairo_surface_mark_dirty(e.alphaMask);
        e.maskIsRectangle = right >= 0 && grey == 0 && white == long(right - left + 1) * (bottom - top + 1);
        if (e.maskIsRectangle) {
            e.maskShown = {left / e.density, top / e.density, (right - left + 1) / e.density,
                           (bottom - top + 1) / e.density};
        } else if (right >= 0) {
            // One pixel more on each side: a smoothed mask reaches half a pixel past its last grey one.
            e.maskShown = {(left - 1) / e.density, (top - 1) / e.density, (right - left + 3) / e.density,
                           (bottom - top + 3) / e.density};
        }
    }
    return e.alphaMask;
}

double ImageCache::greyAt(const std::string& path, Point p) {
    Entry& e = get(path);
    if (!e.surface) return 0;
    const int x = int(p.x * e.density), y = int(p.y * e.density);
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(e.surface) ||
        y >= cairo_image_surface_get_height(e.surface))
        return 0;
    return greyOf(e.surface, x, y);
}

}  // namespace eng
