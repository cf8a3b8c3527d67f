/*
 * Runs chooseImageVariant over a table of paths and scales, with a set of names in place of the
 * disk, and checks both the file picked and the density returned with it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/ImageVariant.h"

using eng::chooseImageVariant;

TEST(ImageVariant, DoubleResolutionTwinIsChosenFromScaleOnePointFiveWhenItExists) {
    // Each name is a full path, matched exactly. only1x.png is the one entry without a twin, which
    // is what makes its row reach the fallback.
    const std::set<std::string> files = {
        "assets/tagTop.png",      "assets/tagTop@2x.png", "assets/my icon.png",
        "assets/my icon@2x.png",  "assets/only1x.png",    "assets/v1.2/pic.png",
        "assets/v1.2/pic@2x.png", "assets/noext",         "assets/noext@2x"};
    auto exists = [&](const std::string& f) { return files.count(f) != 0; };
    struct Case {
        const char* path;
        double scale;
        const char* file;
        double density;
    };
    // Scales 1.49 and 1.5 sit on either side of the switch. Density belongs to the file, not the
    // screen, so it stays 2 at 3.375.
    const Case cases[] = {
        {"assets/tagTop.png", 1.0, "assets/tagTop.png", 1},
        {"assets/tagTop.png", 1.49, "assets/tagTop.png", 1},
        {"assets/tagTop.png", 1.5, "assets/tagTop@2x.png", 2},
        {"assets/tagTop.png", 3.375, "assets/tagTop@2x.png", 2},
        {"assets/my icon.png", 2, "assets/my icon@2x.png", 2},    // blanks in the name
        {"assets/only1x.png", 2, "assets/only1x.png", 1},         // no twin: the file itself
        {"assets/v1.2/pic.png", 2, "assets/v1.2/pic@2x.png", 2},  // a dot in a folder name
        {"assets/noext", 2, "assets/noext@2x", 2},
    };
    for (const auto& c : cases) {
        const auto v = chooseImageVariant(c.path, c.scale, exists);
        EXPECT_EQ(v.file, c.file) << c.path << " at " << c.scale;
        EXPECT_EQ(v.density, c.density) << c.path << " at " << c.scale;
    }
}
