// Compares two folders of shots taken at one screen size, file by file and pixel by pixel. A pixel
// differs when one of its channels differs by more than the tolerance. The content area and the
// letterbox bands are counted apart, since the bands may change on purpose.
//
// usage: compare_shots BEFORE_DIR AFTER_DIR [TOLERANCE]   (exit 1 when the content area differs)
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/display/Letterbox.h"

namespace fs = std::filesystem;

// The first folder decides which shots are compared; each is looked up under the same relative
// path in the second. Exit code 2 means missing arguments, 1 a content difference or a shot
// without a match, 0 neither.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: compare_shots BEFORE_DIR AFTER_DIR [TOLERANCE]\n");
        return 2;
    }
    // Without the argument the tolerance is 0, so a difference of one step in one channel counts.
    const int tolerance = argc > 3 ? std::atoi(argv[3]) : 0;
    long files = 0, worse = 0, totalContent = 0, totalBand = 0, pixels = 0;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1])) {
        if (entry.path().extension() != ".png") continue;
        const fs::path rel = fs::relative(entry.path(), argv[1]);
        const fs::path other = fs::path(argv[2]) / rel;
        // Cairo returns a surface in an error state rather than null when a file can't be read, so
        // the status can be asked below and both surfaces can be destroyed on either path.
        cairo_surface_t* a = cairo_image_surface_create_from_png(entry.path().c_str());
        cairo_surface_t* b = cairo_image_surface_create_from_png(other.c_str());
        const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
        ++files;
        if (cairo_surface_status(b) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width(b) != w ||
            cairo_image_surface_get_height(b) != h) {
            std::printf("%s: missing or of another size\n", rel.c_str());
            ++worse;
        } else {
            const eng::Letterbox box(w, h);
            // Dropping the fraction gives a partly covered edge column or row to the content: an
            // offset of 60.5 in a width of 1080 makes the content run from 60 up to, not
            // including, 1020.
            const int x0 = int(box.offsetX()), y0 = int(box.offsetY());
            const int x1 = w - x0, y1 = h - y0;
            long content = 0, band = 0;
            int maxDiff = 0;
            // The box starts inside out, so the first differing content pixel sets all four sides.
            // Its far sides are inclusive.
            int bx0 = w, by0 = h, bx1 = -1, by1 = -1;  // where the content differs
            for (int y = 0; y < h; ++y) {
                const auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) +
                                                                   y * cairo_image_surface_get_stride(a));
                const auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) +
                                                                   y * cairo_image_surface_get_stride(b));
                for (int x = 0; x < w; ++x) {
                    int d = 0;
                    // Takes the largest difference among the four 8-bit channels: 0xff102030
                    // against 0xff102833 gives 0, 0, 8 and 3, so d is 8, which a tolerance of 8
                    // still accepts.
                    for (int sh = 0; sh < 32; sh += 8)
                        d = std::max(d, std::abs(int((ra[x] >> sh) & 0xff) - int((rb[x] >> sh) & 0xff)));
                    if (d <= tolerance) continue;
                    const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                    (inside ? content : band) += 1;
                    if (!inside) continue;
                    maxDiff = std::max(maxDiff, d);
                    bx0 = std::min(bx0, x), by0 = std::min(by0, y), bx1 = std::max(bx1, x),
                    by1 = std::max(by1, y);
                }
            }
            // Only pairs of equal size add to the pixel total.
            pixels += long(w) * h;
            totalContent += content;
            totalBand += band;
            // Band differences are reported but don't count here, so they leave the exit code
            // alone.
            if (content > 0) ++worse;
            if (content > 0 || band > 0)
                std::printf("%s: %ld content pixels differ (max %d, within %d,%d-%d,%d), %ld band pixels\n",
                            rel.c_str(), content, maxDiff, bx0, by0, bx1, by1, band);
        }
        cairo_surface_destroy(a);
        cairo_surface_destroy(b);
    }
    std::printf("%ld shots, %ld with content differences; %ld content and %ld band pixels differ of %ld\n",
                files, worse, totalContent, totalBand, pixels);
    return worse > 0 ? 1 : 0;
}
