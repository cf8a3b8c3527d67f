// contact_sheet: lays every image of the image list, as built, on one PNG per folder, each over a
// checkerboard (so transparency shows) with its file name under it, for people to look over.
// The 2x files are shown, as they carry the most detail. A second sheet per folder ("...-actual.png")
// shows its small images (icons, up to 160 points a side) pixel for pixel at 1x and 2x side by side on
// white, as the screen shows them, since a picture must read at its real size.
// Usage: contact_sheet LIST RESOURCES_DIR OUT_DIR
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <vector>

#include "ImageList.h"

namespace fs = std::filesystem;

namespace {

const double cell = 170, thumb = 140, caption = 26;
const int columns = 6;

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int i = 0; i * 8 < w; ++i)
        for (int j = 0; j * 8 < h; ++j) {
            double v = (i + j) % 2 ? 0.86 : 0.96;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void label(cairo_t* cr, const std::string& text, double x, double y, double w) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_from_string("DejaVu Sans 7");
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_wrap(layout, PANGO_WRAP_CHAR);
    pango_layout_set_text(layout, text.c_str(), -1);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

// Loads an image file (PNG or JPEG) as a cairo surface, or nullptr when it cannot be read.
cairo_surface_t* loadImage(const fs::path& file) {
    GdkPixbuf* pb = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
    if (!pb) return nullptr;
    int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
    int channels = gdk_pixbuf_get_n_channels(pb), stride = gdk_pixbuf_get_rowstride(pb);
    const guchar* src = gdk_pixbuf_read_pixels(pb);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* dst = cairo_image_surface_get_data(s);
    int dstStride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const guchar* p = src + y * stride + x * channels;
            uint32_t a = channels == 4 ? p[3] : 255;
            // cairo keeps colours premultiplied by alpha
            uint32_t r = p[0] * a / 255, g = p[1] * a / 255, b = p[2] * a / 255;
            reinterpret_cast<uint32_t*>(dst + y * dstStride)[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    cairo_surface_mark_dirty(s);
    g_object_unref(pb);
    return s;
}

// The folder's icons at their real sizes: each one's 1x file beside its 2x file, rows filled left to right.
// Returns how many files could not be read.
int actualSizeSheet(const std::vector<const media::ImageEntry*>& list, const fs::path& resources,
                    const fs::path& file) {
    const double maxSide = 160, pad = 10, gap = 6, sheetWidth = 960, captionH = 14;
    std::vector<const media::ImageEntry*> small;
    for (const auto* e : list)
        if (e->width <= maxSide && e->height <= maxSide) small.push_back(e);
    if (small.empty()) return 0;
    struct Place {
        const media::ImageEntry* e;
        double x, y;
    };
    std::vector<Place> places;
    double x = pad, y = pad, rowH = 0;
    for (const auto* e : small) {
        double cellW = std::max(3.0 * e->width + gap, 90.0), cellH = 2.0 * e->height + captionH;
        if (x + cellW > sheetWidth - pad && x > pad) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        places.push_back({e, x, y});
        x += cellW + pad;
        rowH = std::max(rowH, cellH);
    }
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(sheetWidth), int(std::ceil(y + rowH + pad)));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    int missing = 0;
    for (const Place& p : places) {
        const auto& e = *p.e;
        for (int scale : {1, 2}) {
            cairo_surface_t* img = loadImage(resources / (scale == 1 ? e.path : media::retinaPath(e.path)));
            if (!img) {
                ++missing;
                continue;
            }
            // whole pixels only, so nothing is resampled
            double ix = scale == 1 ? p.x : p.x + e.width + gap;
            double iy = p.y + (scale == 1 ? e.height / 2.0 : 0);
            cairo_set_source_surface(cr, img, std::round(ix), std::round(iy));
            cairo_paint(cr);
            cairo_surface_destroy(img);
        }
        label(cr, fs::path(e.path).filename().string(), p.x, p.y + 2.0 * e.height,
              std::max(3.0 * e.width + gap, 90.0));
    }
    cairo_surface_write_to_png(sheet, file.c_str());
    cairo_destroy(cr);
    cairo_surface_destroy(sheet);
    return missing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: contact_sheet LIST RESOURCES_DIR OUT_DIR\n";
        return 2;
    }
    try {
        auto entries = media::loadImageList(argv[1]);
        fs::path resources = argv[2], out = argv[3];
        fs::create_directories(out);
        std::map<std::string, std::vector<const media::ImageEntry*>> folders;
        for (auto& e : entries) {
            std::string folder = fs::path(e.path).parent_path().string();
            folders[folder.empty() ? "top" : folder].push_back(&e);
        }
        int missing = 0;
        for (auto& [folder, list] : folders) {
            int rows = (static_cast<int>(list.size()) + columns - 1) / columns;
            cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(columns * cell),
                                                                int(rows * (cell + caption)));
            cairo_t* cr = cairo_create(sheet);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            for (std::size_t i = 0; i < list.size(); ++i) {
                const auto& e = *list[i];
                double x = (i % columns) * cell, y = (i / columns) * (cell + caption);
                double k = std::min(thumb / e.width, thumb / e.height);
                double w = e.width * k, h = e.height * k;
                double ix = x + (cell - w) / 2, iy = y + 8 + (thumb - h) / 2;
                checkerboard(cr, ix, iy, w, h);
                cairo_surface_t* img = loadImage(resources / media::retinaPath(e.path));
                if (img) {
                    cairo_save(cr);
                    cairo_translate(cr, ix, iy);
                    cairo_scale(cr, w / cairo_image_surface_get_width(img),
                                h / cairo_image_surface_get_height(img));
                    cairo_set_source_surface(cr, img, 0, 0);
                    cairo_paint(cr);
                    cairo_restore(cr);
                    cairo_surface_destroy(img);
                } else {
                    ++missing;
                }
                label(cr, fs::path(e.path).filename().string(), x + 4, y + thumb + 14, cell - 8);
            }
            std::string name = folder;
            std::replace(name.begin(), name.end(), '/', '_');
            std::replace(name.begin(), name.end(), ' ', '_');
            cairo_surface_write_to_png(sheet, (out / (name + ".png")).c_str());
            cairo_destroy(cr);
            cairo_surface_destroy(sheet);
            missing += actualSizeSheet(list, resources, out / (name + "-actual.png"));
        }
        if (missing) {
            std::cerr << "contact_sheet: " << missing << " images could not be read\n";
            return 1;
        }
        return 0;
    } catch (const std::exception& ex) {
        std::cerr << "contact_sheet: " << ex.what() << "\n";
        return 1;
    }
}
