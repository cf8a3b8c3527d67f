// Feeds arbitrary bytes to the PNG decoder as a file. Whatever it accepts must be a readable
// surface of the size it says; nothing may crash, read out of bounds, hang or leak.
#include <cairo.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/PngDecoder.h"

namespace {

// The run's picture file; scripts/fuzz.sh points TMPDIR at a folder it removes afterwards.
const std::string& pictureFile() {
    static const std::string file = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fg-png-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return pattern + "/picture.png";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(pictureFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        if (!out) std::abort();
    }
    cairo_surface_t* s = eng::decodePng(pictureFile());
    if (s == nullptr) return 0;
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) std::abort();
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* p = cairo_image_surface_get_data(s);
    if (w <= 0 || h <= 0 || stride < 4 * w || p == nullptr) std::abort();
    // Touch every row's last pixel, so a surface smaller than it claims is caught by ASan.
    unsigned sum = 0;
    for (int y = 0; y < h; ++y) sum += p[size_t(y) * size_t(stride) + size_t(4 * w - 1)];
    cairo_surface_destroy(s);
    return int(sum & 0);
}
