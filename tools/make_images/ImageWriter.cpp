/*
 * Saves a cairo surface in the format its file name asks for. writeImage sends a ".jpg" name
 * through writeJpeg, which converts the pixels itself, and any other name to cairo's PNG writer. A
 * save that fails on either route ends in an exception naming the file.
 */
#include "ImageWriter.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <stdexcept>

namespace media {
namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// JPEG has no alpha: the picture is laid over white first.
void writeJpeg(cairo_surface_t* surface, const std::string& file) {
    // Pending drawing has to reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* src = cairo_image_surface_get_data(surface);
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, w, h);
    if (!pixbuf) throw std::runtime_error("out of memory for " + file);
    guchar* dst = gdk_pixbuf_get_pixels(pixbuf);
    int dstStride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < h; ++y) {
        // Both buffers may pad their rows, so each is stepped by its own stride, not by width.
        auto* row = reinterpret_cast<const uint32_t*>(src + y * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // premultiplied colour over white
            dst[y * dstStride + x * 3 + 0] = static_cast<guchar>(((p >> 16) & 0xff) + (255 - a));
            // A premultiplied channel is at most alpha, so the sum stays within 255:
            // half-transparent red with a = 128 gives red 128 + 127 = 255 and green 0 + 127 = 127.
            dst[y * dstStride + x * 3 + 1] = static_cast<guchar>(((p >> 8) & 0xff) + (255 - a));
            dst[y * dstStride + x * 3 + 2] = static_cast<guchar>((p & 0xff) + (255 - a));
        }
    }
    GError* error = nullptr;
    gboolean ok = gdk_pixbuf_save(pixbuf, file.c_str(), "jpeg", &error, "quality", "92", nullptr);
    // Released before the result is checked, so the throw below does not leak it.
    g_object_unref(pixbuf);
    if (!ok) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("cannot write " + file + ": " + message);
    }
}

}  // namespace

void writeImage(cairo_surface_t* surface, const std::string& file) {
    if (endsWith(file, ".jpg")) {
        writeJpeg(surface, file);
        return;
    }
    cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file + ": " + cairo_status_to_string(status));
}

}  // namespace media
