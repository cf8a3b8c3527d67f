/*
 * Compares decodeJpeg with gdk-pixbuf pixel by pixel on two bundled pictures, then feeds it files
 * that are not JPEGs, one that does not exist and one cut short. A null surface is how the decoder
 * reports failure, and a surface it does return is destroyed by the test.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/JpegDecoder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The app's own JPEGs decode to the very pixels gdk-pixbuf (the decoder used before) gives.
TEST(JpegDecoder, givesThePixelsOfTheReferenceDecoder) {
    for (const char* name : {"assets/blankPage.jpg", "assets/bgNotebook4@2x.jpg"}) {
        const std::string file = std::string(FG_RESOURCES_DIR) + "/" + name;
        cairo_surface_t* s = decodeJpeg(file);
        ASSERT_NE(s, nullptr) << name;
        GdkPixbuf* pb = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
        ASSERT_NE(pb, nullptr) << name;
        const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
        // The loops below index both buffers with the reference's size, so a mismatch has to end
        // the test before a pixel is read.
        ASSERT_EQ(cairo_image_surface_get_width(s), w);
        ASSERT_EQ(cairo_image_surface_get_height(s), h);
        ASSERT_EQ(cairo_image_surface_get_format(s), CAIRO_FORMAT_ARGB32);
        const guchar* ref = gdk_pixbuf_read_pixels(pb);
        const int rs = gdk_pixbuf_get_rowstride(pb), n = gdk_pixbuf_get_n_channels(pb);
        const unsigned char* got = cairo_image_surface_get_data(s);
        const int gs = cairo_image_surface_get_stride(s);
        long differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows may be padded and pixels may have three or four channels, so the step uses
                // the reported stride and channel count.
                const guchar* p = ref + y * rs + x * n;
                // The reference holds separate R, G, B bytes, while cairo's ARGB32 is one native
                // 32-bit word: bytes 0x10, 0x20, 0x30 become 0xff102030.
                const uint32_t want = 0xff000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
                differing += reinterpret_cast<const uint32_t*>(got + y * gs)[x] != want;
            }
        EXPECT_EQ(differing, 0) << name;
        g_object_unref(pb);
        cairo_surface_destroy(s);
    }
}

TEST(JpegDecoder, aFileThatIsNoJpegGivesNothing) {
    const fs::path dir = fs::path(FG_BINARY_DIR) / "jpeg-decoder-test";
    fs::create_directories(dir);
    std::ofstream(dir / "text.jpg") << "not a picture";
    std::ofstream(dir / "empty.jpg");
    // The folder outlives a run, and without overwriting the copy would throw the second time.
    fs::copy_file(std::string(FG_RESOURCES_DIR) + "/assets/FGSBack.png", dir / "png.jpg",
                  fs::copy_options::overwrite_existing);
    for (const char* name : {"text.jpg", "empty.jpg", "png.jpg", "missing.jpg"})
        EXPECT_EQ(decodeJpeg((dir / name).string()), nullptr) << name;
    // Cut short: the decoder fills what is missing rather than failing, and does not crash.
    std::ifstream in(std::string(FG_RESOURCES_DIR) + "/assets/blankPage.jpg", std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::ofstream(dir / "short.jpg", std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    // Either outcome is accepted here, so there is nothing to expect of the result.
    if (cairo_surface_t* s = decodeJpeg((dir / "short.jpg").string())) cairo_surface_destroy(s);
}

}  // namespace
}  // namespace eng
