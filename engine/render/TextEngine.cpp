#include "engine/render/TextEngine.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

namespace eng {

namespace {
// Layouts kept at most; a screen holds far fewer, so this only bounds a long run's memory.
constexpr size_t kMaxLayouts = 4000;
}  // namespace

FontFace builtInFontFace(const std::string& name) {
    // The free stand-ins installed from Debian for the app's fonts.
    if (name == "Bariol" || name == "bariol") return {"Quicksand", PANGO_WEIGHT_NORMAL};
    if (name == "Bariol-Bold") return {"Quicksand", PANGO_WEIGHT_BOLD};
    if (name == "Bariol-Light") return {"Quicksand", PANGO_WEIGHT_LIGHT};
    if (name == "alliewriting!") return {"Dancing Script", PANGO_WEIGHT_NORMAL};
    if (name == "nevis") return {"League Spartan", PANGO_WEIGHT_BOLD};
    return {name, PANGO_WEIGHT_NORMAL};
}

TextEngine::TextEngine(const std::string& resourcesDir) {
    // The app's fonts come with a fontconfig file naming them; load it into a config of our own
    // (on top of the system's) before Pango's font map is made from it.
    FcConfig* config = FcInitLoadConfigAndFonts();
    const std::string fontsDir = resourcesDir + "/fonts";
    const std::string confFile = fontsDir + "/fonts.conf";
    struct stat st {};
    if (::stat(confFile.c_str(), &st) == 0 &&
        FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(confFile.c_str()), FcTrue)) {
        FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(fontsDir.c_str()));
        appConfig_ = true;
    }
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current-config slot holds its own reference
    fontMap_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(fontMap_);
    // Sizes must not depend on the scale a text is drawn at, so measuring and drawing agree.
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_, opts);
    cairo_font_options_destroy(opts);
}

TextEngine::~TextEngine() {
    for (auto& [_, f] : layouts_) g_object_unref(f.layout);
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

namespace {

constexpr char kEllipsis[] = "\xe2\x80\xa6";
// Half a point of slack: extents are fractional and a box is meant in whole points.
constexpr double kSlack = 0.5;
// Sizes are tried down to this precision between the size and the floor.
constexpr double kSizeStep = 0.25;

size_t previousCharStart(const std::string& s, size_t end) {
    size_t i = end;
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
    }
    return i;
}

}  // namespace

PangoLayout* TextEngine::plainLayout(const std::string& text, const TextStyle& style, double size) const {
    PangoLayout* l = pango_layout_new(context_);
    const FontFace face =
        appConfig_ ? FontFace{style.font, PANGO_WEIGHT_NORMAL} : builtInFontFace(style.font);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, face.family.c_str());
    pango_font_description_set_weight(fd, face.weight);
    // A font size is in content points, like every other length.
    pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
    pango_layout_set_font_description(l, fd);
    pango_font_description_free(fd);
    if (style.boxWidth > 0 && !style.oneLine) {
        pango_layout_set_width(l, int(style.boxWidth * PANGO_SCALE));
        // Words only: a word that does not fit is shrunk or shortened, never split.
        pango_layout_set_wrap(l, PANGO_WRAP_WORD);
    }
    pango_layout_set_alignment(l, style.align == TextAlign::centre  ? PANGO_ALIGN_CENTER
                                  : style.align == TextAlign::right ? PANGO_ALIGN_RIGHT
                                                                    : PANGO_ALIGN_LEFT);
    pango_layout_set_text(l, text.c_str(), int(text.size()));
    return l;
}

bool TextEngine::fitsBox(PangoLayout* l, const TextStyle& style) const {
    PangoRectangle logical;
    pango_layout_get_extents(l, nullptr, &logical);
    const double left = double(logical.x) / PANGO_SCALE, width = double(logical.width) / PANGO_SCALE;
    const double height = double(logical.height) / PANGO_SCALE;
    if (style.oneLine) return width <= style.boxWidth + kSlack;
    if (left < -kSlack || left + width > style.boxWidth + kSlack) return false;  // a word wider than the box
    return style.boxHeight <= 0 || height <= style.boxHeight + kSlack;
}

std::string TextEngine::shortenLongWords(const std::string& text, const TextStyle& style, double size) const {
    TextStyle single = style;
    single.oneLine = true;
    auto widthOf = [&](const std::string& word) {
        PangoLayout* l = plainLayout(word, single, size);
        PangoRectangle logical;
        pango_layout_get_extents(l, nullptr, &logical);
        g_object_unref(l);
        return double(logical.width) / PANGO_SCALE;
    };
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t end = text.find_first_of(" \n", i);
        const size_t stop = end == std::string::npos ? text.size() : end;
        std::string word = text.substr(i, stop - i);
        if (!word.empty() && widthOf(word) > style.boxWidth + kSlack) {
            while (!word.empty() && widthOf(word + kEllipsis) > style.boxWidth + kSlack)
                word.erase(previousCharStart(word, word.size()));
            word += kEllipsis;
        }
        out += word;
        if (stop < text.size()) out += text[stop];
        i = stop + 1;
    }
    return out;
}

const TextEngine::Fitted& TextEngine::fitted(const std::string& text, const TextStyle& style) {
    std::string key = style.font;
    key += '\x1f';
    key += std::to_string(style.size) + '\x1f' + std::to_string(style.boxWidth) + '\x1f' +
           std::to_string(style.boxHeight) + '\x1f' + std::to_string(style.minSize) + '\x1f' +
           std::to_string(int(style.oneLine)) + '\x1f' + std::to_string(int(style.align)) + '\x1f' + text;
    auto it = layouts_.find(key);
    if (it != layouts_.end()) return it->second;
    if (layouts_.size() >= kMaxLayouts) {
        for (auto& [_, f] : layouts_) g_object_unref(f.layout);
        layouts_.clear();
    }

    Fitted f;
    f.fitting.size = style.size;
    f.layout = plainLayout(text, style, style.size);
    if (style.fits() && !fitsBox(f.layout, style)) {
        // The largest size between the floor and the size that fits (fitting shrinks monotonically
        // enough for a bisection to find it to a quarter point).
        const double floor = style.floorSize();
        double lo = floor, hi = style.size;
        PangoLayout* best = nullptr;
        PangoLayout* atFloor = plainLayout(text, style, floor);
        if (floor < style.size && fitsBox(atFloor, style)) {
            best = atFloor;
            atFloor = nullptr;
            while (hi - lo > kSizeStep) {
                const double mid = (lo + hi) / 2;
                PangoLayout* l = plainLayout(text, style, mid);
                if (fitsBox(l, style)) {
                    g_object_unref(best);
                    best = l;
                    lo = mid;
                } else {
                    g_object_unref(l);
                    hi = mid;
                }
            }
        }
        if (atFloor) g_object_unref(atFloor);
        g_object_unref(f.layout);
        f.fitting.size = lo;
        f.fitting.shrunk = lo < style.size;
        if (best) {
            f.layout = best;
        } else {
            // Even the floor does not fit: cut what is left over with an ellipsis.
            f.fitting.ellipsized = true;
            if (style.oneLine) {
                f.layout = plainLayout(text, style, floor);
                pango_layout_set_width(f.layout, int(style.boxWidth * PANGO_SCALE));
                pango_layout_set_ellipsize(f.layout, PANGO_ELLIPSIZE_END);
                pango_layout_set_alignment(f.layout, PANGO_ALIGN_LEFT);  // the label's box is its own width
            } else {
                f.layout = plainLayout(shortenLongWords(text, style, floor), style, floor);
                if (style.boxHeight > 0 && !fitsBox(f.layout, style)) {
                    pango_layout_set_height(f.layout, int(style.boxHeight * PANGO_SCALE));
                    pango_layout_set_ellipsize(f.layout, PANGO_ELLIPSIZE_END);
                }
            }
        }
    }

    PangoRectangle ink, logical;
    pango_layout_get_extents(f.layout, &ink, &logical);
    f.fitting.lines = pango_layout_get_line_count(f.layout);
    const double w =
        (style.boxWidth > 0 && !style.oneLine) ? style.boxWidth : double(logical.width) / PANGO_SCALE;
    f.fitting.extent = {w, double(logical.height) / PANGO_SCALE};
    f.fitting.ink = {double(ink.x) / PANGO_SCALE, double(ink.y) / PANGO_SCALE,
                     double(ink.width) / PANGO_SCALE, double(ink.height) / PANGO_SCALE};
    return layouts_[key] = f;
}

PangoLayout* TextEngine::layout(const std::string& text, const TextStyle& style) {
    return fitted(text, style).layout;
}

const TextFitting& TextEngine::fit(const std::string& text, const TextStyle& style) {
    return fitted(text, style).fitting;
}

}  // namespace eng

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps a few bytes of every configuration it parses for the life of the process;
// that is the library's own bookkeeping, not ours, so the leak checker is told to let it be.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
