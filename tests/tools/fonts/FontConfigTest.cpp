// The shipped fontconfig file, loaded on its own into a fresh configuration, must resolve every font
// name the app uses to the intended stand-in file, with the intended weight.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

// Fontconfig and pango keep a few process-wide allocations (parsed names, font caches) that are
// never freed; under the leak checker they are not ours to report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libpango\nleak:libharfbuzz.so\nleak:libglib-2.0.so\n";
}

namespace {

const fs::path fontDir = fs::path(FG_RESOURCES_DIR) / "fonts";

struct FontCase {
    const char* family;
    const char* file;
    int weight;  // fontconfig weight of the chosen face
};

// The two spellings of Bariol show that letter case does not matter. The requests made from this
// table ask for regular weight, so the bold and light rows prove that the name alone picks the
// face.
const FontCase cases[] = {
    {"Bariol", "Quicksand-Regular.ttf", FC_WEIGHT_REGULAR},
    {"bariol", "Quicksand-Regular.ttf", FC_WEIGHT_REGULAR},
    {"Bariol-Bold", "Quicksand-Bold.ttf", FC_WEIGHT_BOLD},
    {"Bariol-Light", "Quicksand-Light.ttf", FC_WEIGHT_LIGHT},
    {"alliewriting!", "DancingScript-Regular.otf", FC_WEIGHT_REGULAR},
    {"nevis", "LeagueSpartan-Bold.otf", FC_WEIGHT_BOLD},
};

// Gives each test its own configuration, built from the shipped file and not from the system's
// current one, so the fonts set up on the machine's own account do not decide the result.
class FreshFontConfig : public ::testing::Test {
  protected:
    void SetUp() override {
        config_ = FcConfigCreate();
        // With FcTrue a missing file counts as a failure and is not passed over.
        ASSERT_TRUE(FcConfigParseAndLoad(
            config_, reinterpret_cast<const FcChar8*>((fontDir / "fonts.conf").c_str()), FcTrue));
        // Scans the font folders that the file names, so it has to come after the parsing.
        ASSERT_TRUE(FcConfigBuildFonts(config_));
    }
    void TearDown() override { FcConfigDestroy(config_); }

    // What a request for `family` at the given weight resolves to: the file and its weight.
    std::pair<std::string, int> resolve(const char* family, int weight = FC_WEIGHT_REGULAR) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddInteger(pattern, FC_WEIGHT, weight);
        // The rules run before the defaults, so that they see the request as it was made; the
        // defaults then fill in what is still unset.
        FcConfigSubstitute(config_, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        // Fontconfig returns the nearest font it has even for an unknown family, so a match alone
        // proves little and callers compare the file name.
        FcPattern* match = FcFontMatch(config_, pattern, &result);
        FcPatternDestroy(pattern);
        std::pair<std::string, int> found{"", -1};
        if (match) {
            FcChar8* file = nullptr;
            // The file string belongs to the match, so it is copied before the match is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
                found.first = reinterpret_cast<const char*>(file);
            FcPatternGetInteger(match, FC_WEIGHT, 0, &found.second);
            FcPatternDestroy(match);
        }
        return found;
    }

    FcConfig* config_ = nullptr;
};

TEST_F(FreshFontConfig, everyAppFontNameResolvesToItsStandInFileInTheResourceFolder) {
    for (const auto& c : cases) {
        auto [file, weight] = resolve(c.family);
        EXPECT_EQ(fs::path(file).filename().string(), c.file) << c.family;
        // Both folders are brought to canonical form, so symbolic links or ".." parts in either
        // path make no difference. This also rules out a font of the same file name installed
        // elsewhere.
        EXPECT_EQ(fs::weakly_canonical(fs::path(file).parent_path()), fs::weakly_canonical(fontDir))
            << c.family;
        EXPECT_EQ(weight, c.weight) << c.family;
    }
}

TEST_F(FreshFontConfig, theNamedWeightsHoldWhateverWeightIsAskedFor) {
    // "Bariol-Light" asked bold is still the light face; the plain name follows the weight asked.
    EXPECT_EQ(fs::path(resolve("Bariol-Light", FC_WEIGHT_BOLD).first).filename(), "Quicksand-Light.ttf");
    EXPECT_EQ(fs::path(resolve("Bariol-Bold", FC_WEIGHT_LIGHT).first).filename(), "Quicksand-Bold.ttf");
    EXPECT_EQ(fs::path(resolve("nevis", FC_WEIGHT_LIGHT).first).filename(), "LeagueSpartan-Bold.otf");
    // The one case here where the requested weight changes the file: Bariol at regular weight
    // gives Quicksand-Regular.ttf.
    EXPECT_EQ(fs::path(resolve("Bariol", FC_WEIGHT_BOLD).first).filename(), "Quicksand-Bold.ttf");
}

TEST_F(FreshFontConfig, pangoFindsTheStandInFamiliesThroughTheConfiguration) {
    // A new map of the FreeType kind, so the cast to a fontconfig map below holds and pango's
    // shared default map stays untouched.
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    ASSERT_NE(map, nullptr);
    // Set before any font is loaded, so that every lookup goes through the fresh configuration.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config_);
    PangoContext* context = pango_font_map_create_context(map);
    struct PangoCase {
        const char* family;
        const char* resolved;
        PangoWeight weight;
    };
    // Pango reports the light face under a family name of its own, "Quicksand Light", while
    // regular and bold share "Quicksand".
    const PangoCase pangoCases[] = {{"Bariol", "Quicksand", PANGO_WEIGHT_NORMAL},
                                    {"Bariol-Bold", "Quicksand", PANGO_WEIGHT_BOLD},
                                    {"Bariol-Light", "Quicksand Light", PANGO_WEIGHT_LIGHT},
                                    {"alliewriting!", "Dancing Script", PANGO_WEIGHT_NORMAL},
                                    {"nevis", "League Spartan", PANGO_WEIGHT_BOLD}};
    for (const auto& c : pangoCases) {
        // No weight is set on the request, so a bold or light result comes from the
        // configuration's handling of the name.
        PangoFontDescription* asked = pango_font_description_new();
        pango_font_description_set_family(asked, c.family);
        // Pango counts sizes in 1/1024 of a point, so 16 points are passed as 16384.
        pango_font_description_set_size(asked, 16 * PANGO_SCALE);
        PangoFont* font = pango_font_map_load_font(map, context, asked);
        ASSERT_NE(font, nullptr) << c.family;
        PangoFontDescription* got = pango_font_describe(font);
        // The family name belongs to the description, which is therefore freed only after the
        // comparison.
        EXPECT_STREQ(pango_font_description_get_family(got), c.resolved) << c.family;
        EXPECT_EQ(pango_font_description_get_weight(got), c.weight) << c.family;
        pango_font_description_free(got);
        pango_font_description_free(asked);
        g_object_unref(font);
    }
    g_object_unref(context);
    g_object_unref(map);
}

}  // namespace
