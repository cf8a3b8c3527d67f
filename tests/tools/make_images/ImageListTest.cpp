/*
 * Pins down the tab-separated image list that media::parseImageList reads and the "@2x" names that
 * media::retinaPath builds. The parser is fed from string streams, so no file on disk is needed.
 * One test covers rows it accepts, one covers rows it must refuse with std::runtime_error, and the
 * last covers path naming alone.
 */
#include "ImageList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

TEST(ImageList, readsRowsWithTheirArgumentsAndSkipsCommentsAndBlankLines) {
    std::istringstream in(
        "# path\twidth\theight\trecipe\targs\twhat\n"
        "\n"
        "assets/icons/more buttons/web icon.png\t30\t24\tglyph\temoji=🌐 col=green\ta globe\n"
        "assets/mask1.png\t960\t720\tpageMask\t\tmask\n");
    // Four lines go in and two rows come out. The blanks inside the first path show that only tabs
    // part the columns, while a blank parts the arguments within their own column.
    auto list = media::parseImageList(in);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].path, "assets/icons/more buttons/web icon.png");
    EXPECT_EQ(list[0].width, 30);
    EXPECT_EQ(list[0].height, 24);
    EXPECT_EQ(list[0].recipe, "glyph");
    EXPECT_EQ(list[0].arg("emoji"), "🌐");
    EXPECT_EQ(list[0].arg("col"), "green");
    EXPECT_EQ(list[0].arg("missing", "fallback"), "fallback");
    EXPECT_EQ(list[0].description, "a globe");
    // An empty argument column is valid as long as its tabs are there.
    EXPECT_TRUE(list[1].args.empty());
}

TEST(ImageList, rejectsMalformedRows) {
    // Each row breaks the one rule named beside it, so a missing throw points straight at that
    // rule.
    const char* bad[] = {
        "assets/a.png\t30\t30\tglyph\temoji=x\n",      // a column short
        "assets/a.png\t30x\t30\tglyph\t\tx\n",         // size with junk
        "assets/a.png\t0\t30\tglyph\t\tx\n",           // zero size
        "assets/a.png\t30\t-4\tglyph\t\tx\n",          // negative size
        "assets/a.png\t30\t30\tglyph\tnoequals\tx\n",  // argument without a value
        "assets/a.png\t30\t30\tglyph\t=v\tx\n",        // argument without a key
        "/etc/a.png\t30\t30\tglyph\t\tx\n",            // absolute path
        "assets/../../a.png\t30\t30\tglyph\t\tx\n",    // path leaving the resources
        "\t30\t30\tglyph\t\tx\n",                      // no path
    };
    for (const char* row : bad) {
        std::istringstream in(row);
        EXPECT_THROW(media::parseImageList(in), std::runtime_error) << row;
    }
}

TEST(ImageList, retinaTwinPutsTheSuffixBeforeTheExtension) {
    // The last case has a dot in its folder name: only a dot in the file name itself may count as
    // the start of an extension.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"assets/bocadillo.png", "assets/bocadillo@2x.png"},
        {"assets/bgNotebook4.jpg", "assets/bgNotebook4@2x.jpg"},
        {"assets/icons/more buttons/web icon.png", "assets/icons/more buttons/web icon@2x.png"},
        {"assets/mask-320x391.png", "assets/mask-320x391@2x.png"},
        {"assets.d/noextension", "assets.d/noextension@2x"},
    };
    for (auto& c : cases) EXPECT_EQ(media::retinaPath(c.in), c.out);
}

}  // namespace
