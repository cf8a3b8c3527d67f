/*
 * Runs the built app as a child process and judges it by its exit code and by pixels of a picture
 * it saves. The cases tell three codes apart: 0 for a run that went through, 1 for a script
 * expectation that did not hold, and 2 for options that cannot be used.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "Spawn.h"

namespace fs = std::filesystem;

namespace {

// Whatever the folder held is deleted first, so tests must not share a name.
fs::path scratch(const std::string& name) {
    const fs::path dir = fs::path(FG_BINARY_DIR) / "binary-test" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// An unreadable picture gives -1 in each channel, which equals no real colour, so the comparison
// fails in the caller. x and y must lie within the picture.
std::array<int, 3> pngPixel(const std::string& file, int x, int y) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    std::array<int, 3> out{-1, -1, -1};
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        // The stride counts bytes, so the row is found before the cast to 32-bit pixels.
        const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        out = {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
    }
    // Cairo returns a surface object even when loading fails, so it is released on both paths.
    cairo_surface_destroy(s);
    return out;
}

int runApp(std::vector<std::string> extra, const fs::path& docs) {
    std::vector<std::string> args{FG_APP_BINARY, "--resources", FG_RESOURCES_DIR, "--documents",
                                  docs.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return runToEnd(args);
}

}  // namespace

TEST(ForkgaugeBinary, OptionsHelpAndBadInput) {
    const fs::path docs = scratch("options");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {{"--help"}, 0},
        {{"--headless"}, 0},
        {{"--headless", "--now", "2026-03-01T08:30:00", "--pixels", "1080x1920", "--interface-language",
          "de"},
         0},
        {{"--bogus"}, 2},
        {{"--headless", "--pixels", "640"}, 2},
        {{"--headless", "--now", "yesterday"}, 2},
        {{"--headless", "--interface-language", "german"}, 2},
        {{"--script"}, 2},
        {{"--script", "/no/such/script"}, 2},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        EXPECT_EQ(runApp(c.args, docs), c.exitCode) << joined;
    }
}

TEST(ForkgaugeBinary, AHeadlessScriptTapsTheDemoAndSavesWhatItShows) {
    const fs::path dir = scratch("journey");
    // The space in the name shows that the script's shot command takes a path containing one.
    const std::string shot = (dir / "after tap.png").string();
    {
        // The block closes the stream, so the whole script is on disk before the app reads it.
        std::ofstream script(dir / "journey.txt");
        // Taps count in 320 x 480 units and the picture has twice as many pixels each way, so this
        // tap lands on pixel 320, 480, the badge's centre.
        script << "wait 1000\nexpect-text Taps: 0\ntap 160 240\nwait 600\nexpect-text Taps: 1\nshot " << shot
               << "\nexpect-scene demoHome\n";
    }
    ASSERT_EQ(runApp({"--script", (dir / "journey.txt").string()}, dir), 0);
    using RGB = std::array<int, 3>;
    EXPECT_EQ(pngPixel(shot, 20, 20), (RGB{245, 245, 245}));    // the demo's background
    EXPECT_EQ(pngPixel(shot, 320, 480), (RGB{255, 255, 255}));  // the badge's white centre
    const RGB ring = pngPixel(shot, 320 + 32, 480);             // its green ring
    EXPECT_NEAR(ring[0], 60, 8);
    EXPECT_NEAR(ring[1], 170, 8);
    EXPECT_NEAR(ring[2], 90, 8);
    const RGB stripes = pngPixel(shot, 320 - 100, 480);  // the masked stripes, outside the badge
    EXPECT_NE(stripes, (RGB{245, 245, 245}));
    EXPECT_GT(stripes[0], 200);

    std::ofstream(dir / "failing.txt") << "expect-text No such words\n";
    EXPECT_EQ(runApp({"--script", (dir / "failing.txt").string()}, dir), 1);
}
