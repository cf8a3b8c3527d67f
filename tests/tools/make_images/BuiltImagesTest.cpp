// Checks the images the build drew against the image list: every file at 1x and 2x, of the listed
// size, with a real picture in it; masks in greys; pressed forms that differ from their plain form.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "ImageList.h"

namespace fs = std::filesystem;

namespace {

const fs::path resources = FG_RESOURCES_DIR;
const fs::path listFile = fs::path(FG_SOURCE_DIR) / "data" / "images.tsv";

// A copy of a decoded picture that outlives the library's own object. A row takes stride bytes,
// which can be more than width * channels, so pixels are found through at(), which does no range
// check.
struct Pixels {
    int width = 0, height = 0, channels = 0, stride = 0;
    std::vector<unsigned char> data;
    const unsigned char* at(int x, int y) const { return data.data() + y * stride + x * channels; }
};

// Empty (width 0) when the file is missing or unreadable.
Pixels load(const fs::path& file) {
    Pixels p;
    GError* error = nullptr;
    GdkPixbuf* pb = gdk_pixbuf_new_from_file(file.c_str(), &error);
    if (!pb) {
        if (error) g_error_free(error);
        return p;
    }
    p.width = gdk_pixbuf_get_width(pb);
    p.height = gdk_pixbuf_get_height(pb);
    p.channels = gdk_pixbuf_get_n_channels(pb);
    p.stride = gdk_pixbuf_get_rowstride(pb);
    const unsigned char* src = gdk_pixbuf_read_pixels(pb);
    // The last row need not be padded to the full stride, so the length counts it by its pixels
    // alone. With 2 rows of 3 RGB pixels and a stride of 12, that is 12 + 9 = 21 bytes; 24 could
    // read past the end.
    p.data.assign(src, src + (p.height - 1) * p.stride + p.width * p.channels);
    g_object_unref(pb);
    return p;
}

// The number of distinct colours (alpha included), counted up to `limit`.
std::size_t distinctColours(const Pixels& p, std::size_t limit = 64) {
    std::set<uint32_t> seen;
    // The limit is tested once per row, so the result can pass it by the colours of the last row
    // read. That is enough for a caller that asks for at least 2.
    for (int y = 0; y < p.height && seen.size() < limit; ++y)
        for (int x = 0; x < p.width; ++x) {
            const unsigned char* px = p.at(x, y);
            // Packs the channels into one number with red lowest and alpha highest; opaque red
            // becomes 0xFF0000FF. A picture without alpha counts as opaque.
            uint32_t v = px[0] | (px[1] << 8) | (px[2] << 16) | ((p.channels == 4 ? px[3] : 255u) << 24);
            seen.insert(v);
        }
    return seen.size();
}

class BuiltImages : public ::testing::Test {
  protected:
    void SetUp() override { list_ = media::loadImageList(listFile.string()); }
    std::vector<media::ImageEntry> list_;
};

TEST_F(BuiltImages, everyListedImageExistsAtBothScalesWithItsSizeAndAPicture) {
    // Keeps a list that was cut short from passing the loop below with little to check.
    ASSERT_GT(list_.size(), 250u);
    for (const auto& e : list_) {
        for (int scale : {1, 2}) {
            // An entry of 40 by 30 needs a file of that size under its own path and one of 80 by
            // 60 under its retina path.
            fs::path file = resources / (scale == 1 ? e.path : media::retinaPath(e.path));
            Pixels p = load(file);
            ASSERT_GT(p.width, 0) << file << " is missing or unreadable";
            EXPECT_EQ(p.width, e.width * scale) << file;
            EXPECT_EQ(p.height, e.height * scale) << file;
            EXPECT_GE(distinctColours(p), 2u) << file << " is one flat colour";
        }
    }
}

TEST_F(BuiltImages, listPathsAreUnique) {
    std::set<std::string> seen;
    // The insert reports false for a path that is already in the set, which marks the repeat.
    for (const auto& e : list_) EXPECT_TRUE(seen.insert(e.path).second) << e.path;
}

TEST_F(BuiltImages, masksAreGreyAndHoldBothShowingAndHiddenParts) {
    int masks = 0;
    for (const auto& e : list_) {
        if (e.recipe != "scrollMask" && e.recipe != "pageMask") continue;
        ++masks;
        Pixels p = load(resources / media::retinaPath(e.path));
        ASSERT_GT(p.width, 0) << e.path;
        bool white = false, black = false, grey = true;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const unsigned char* px = p.at(x, y);
                // Equal channels make a grey. The channel count is tested first, so the fourth
                // byte is read only where there is one.
                grey = grey && px[0] == px[1] && px[1] == px[2] && (p.channels == 3 || px[3] == 255);
                // Red alone decides white and black, since the grey check covers the other two
                // channels.
                white = white || px[0] == 255;
                black = black || px[0] == 0;
            }
        EXPECT_TRUE(grey) << e.path;
        EXPECT_TRUE(white && black) << e.path;
        // the border is hidden, the middle shows
        EXPECT_EQ(p.at(0, 0)[0], 0) << e.path;
        // Sampled a quarter of the way across at half height, where the mask must be fully white.
        EXPECT_EQ(p.at(p.width / 4, p.height / 2)[0], 255) << e.path;
    }
    // An exact count: adding or dropping a mask in the list means changing it. It also fails if
    // the recipe names change and the loop skips everything.
    EXPECT_EQ(masks, 8);
}

TEST_F(BuiltImages, scrollMasksCarryTheirSizeInTheirName) {
    for (const auto& e : list_) {
        if (e.recipe != "scrollMask") continue;
        // The name carries the listed 1x size, so an entry of 320 by 400 must be
        // assets/mask-320x400.png.
        std::string expected =
            "assets/mask-" + std::to_string(e.width) + "x" + std::to_string(e.height) + ".png";
        EXPECT_EQ(e.path, expected);
    }
}

// Pairs are found by name alone: a pressed path is stripped of its mark, and the pair counts if
// the list also holds the plain path.
TEST_F(BuiltImages, pressedFormsDifferFromTheirPlainForms) {
    std::map<std::string, std::string> pairs;  // pressed -> plain
    std::set<std::string> paths;
    for (const auto& e : list_) paths.insert(e.path);
    // Drops candidates without a plain form, such as a name that merely ends in "On".
    auto addIf = [&](const std::string& pressed, const std::string& plain) {
        if (paths.count(plain)) pairs[pressed] = plain;
    };
    for (const auto& p : paths) {
        auto dot = p.rfind('.');
        std::string stem = p.substr(0, dot), ext = p.substr(dot);
        // The size test makes sure that something is left of the name once the mark is removed.
        if (stem.size() > 2 && stem.compare(stem.size() - 2, 2, "On") == 0)
            addIf(p, stem.substr(0, stem.size() - 2) + ext);
        if (stem.size() > 5 && stem.compare(stem.size() - 5, 5, "-down") == 0)
            addIf(p, stem.substr(0, stem.size() - 5) + ext);
        auto down = stem.find("Down");
        // Here the mark may stand in the middle, before a language suffix:
        // assets/lunchIconDownFr.png pairs with assets/lunchIconFr.png. The 4 is the length of
        // "Down".
        if (down != std::string::npos) addIf(p, stem.substr(0, down) + stem.substr(down + 4) + ext);
    }
    // 33 food and 24 sport icons, 5 tabs, 30 meal icons less the Italian dinner, 3 buttons
    EXPECT_GE(pairs.size(), 33u + 24u + 5u + 29u + 3u);
    for (auto& [pressed, plain] : pairs) {
        Pixels a = load(resources / pressed), b = load(resources / plain);
        ASSERT_GT(a.width, 0) << pressed;
        ASSERT_GT(b.width, 0) << plain;
        // With equal sizes settled first, a difference in the data lies in the picture and not in
        // its dimensions.
        ASSERT_EQ(a.width, b.width) << pressed;
        ASSERT_EQ(a.height, b.height) << pressed;
        EXPECT_NE(a.data, b.data) << pressed << " looks the same as " << plain;
    }
}

TEST_F(BuiltImages, eachLanguageHasItsOwnMealIconsAndTheItalianDinnerIsTheSpanishFile) {
    const char* meals[] = {"breakfast", "lunch", "dinner", "snack", "exercise"};
    const char* suffixes[] = {"", "Fr", "De", "Es", "It", "Pt"};
    std::set<std::string> paths;
    for (const auto& e : list_) paths.insert(e.path);
    for (const char* meal : meals) {
        std::set<std::vector<unsigned char>> looks;
        for (const char* suffix : suffixes) {
            for (const char* state : {"", "Down"}) {
                // The state comes before the language, and English has no suffix:
                // assets/lunchIcon.png, assets/lunchIconDown.png, assets/lunchIconDownFr.png.
                std::string path = std::string("assets/") + meal + "Icon" + state + suffix + ".png";
                // Only the plain form is exempt; the pressed Italian dinner must be in the list.
                bool italianDinner = std::string(meal) == "dinner" && std::string(suffix) == "It" && !*state;
                EXPECT_EQ(paths.count(path), italianDinner ? 0u : 1u) << path;
                // A set of whole pictures, so icons that look alike count once. Pressed forms are
                // left out, as they would raise the count without showing a difference between
                // languages.
                if (!*state && !italianDinner) looks.insert(load(resources / path).data);
            }
        }
        // the names differ by language except where two languages share the word
        EXPECT_GE(looks.size(), 4u) << meal;
    }
}

TEST_F(BuiltImages, everyFoodIconAFoodRowMayNameIsDrawn) {
    std::ifstream in(fs::path(FG_SOURCE_DIR) / "data" / "food_icons.txt");
    ASSERT_TRUE(in);
    std::set<std::string> paths;
    for (const auto& e : list_) paths.insert(e.path);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        ++count;
        // Lines are compared as they stand, so a stray blank at the end of a path would fail here.
        EXPECT_EQ(paths.count(line), 1u) << line;
        EXPECT_TRUE(fs::exists(resources / line)) << line;
    }
    // Pins the number of icons, so a shortened or empty file cannot pass.
    EXPECT_EQ(count, 33);
}

// The help's nutrition label is drawn once per language in that language's words; the translation
// table names each language's file.
TEST_F(BuiltImages, eachLanguageShowsItsOwnNutritionLabel) {
    std::ifstream in(fs::path(FG_SOURCE_DIR) / "data" / "translations.json");
    ASSERT_TRUE(in);
    const auto table = nlohmann::json::parse(in);
    // The table is const, and reading an absent key from a const table with [] is not allowed, so
    // its presence is settled first.
    ASSERT_TRUE(table.contains("Nutrition label picture"));
    std::map<std::string, const media::ImageEntry*> byPath;
    // The pointers refer to entries of list_, which must not change while this map is in use.
    for (const auto& e : list_) byPath[e.path] = &e;
    std::set<std::vector<unsigned char>> looks;
    for (const char* lang : {"en", "es", "de", "fr", "it", "pt"}) {
        const std::string path = table["Nutrition label picture"].value(lang, "");
        auto it = byPath.find(path);
        // Ends the test on an unknown path, because the lines below read through the iterator.
        ASSERT_NE(it, byPath.end()) << lang << ": '" << path << "' is not in the image list";
        EXPECT_EQ(it->second->recipe, "factsLabel") << path;
        // Compares the language the picture is drawn in with the one that names it, which catches
        // two languages whose files are swapped; the count of looks would not.
        EXPECT_EQ(it->second->arg("lang"), lang) << path << " is drawn in another language";
        looks.insert(load(resources / media::retinaPath(path)).data);
    }
    // Italian and Spanish share "Per 100 g"/"Por 100 g" but not the serving or fat words: all six differ
    EXPECT_EQ(looks.size(), 6u);
}

}  // namespace
