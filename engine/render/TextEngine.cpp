#include "engine/render/TextEngine.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

namespace eng {

namespace {
// Layouts kept at most; a screen holds far fewer, so this only bounds a long run's memory.
constexpr size_t kMaxLayouts = 4000;
constexpr size_t kMaxContexts = 8;

// fontconfig's own absolute, tidied form of a path (no "." or ".." left), as it names folders.
std::string absolutePath(const std::string& path) {
    FcChar8* canon = FcStrCopyFilename(reinterpret_cast<const FcChar8*>(path.c_str()));
    if (!canon) return path;
    std::string out(reinterpret_cast<const char*>(canon));
    FcStrFree(canon);
    return out;
}

std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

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
    // The app's fonts come with a fontconfig file that is their whole configuration: it lists
    // only the app's font folder, whose cache the build made, so start-up neither reads the
    // system's configuration nor scans a font. Without that file, the system's fonts serve.
    const std::string confFile = resourcesDir + "/fonts/fonts.conf";
    FcConfig* config = nullptr;
    struct stat st {};
    if (::stat(confFile.c_str(), &st) == 0) {
        config = FcConfigCreate();
        // The build's cache comes first; fontconfig takes a cache folder only by a full path.
        const std::string cacheDir = absolutePath(resourcesDir + "/fontcache");
        const std::string cacheXml =
            "<fontconfig><cachedir>" + xmlEscaped(cacheDir) + "</cachedir></fontconfig>";
        if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(cacheXml.c_str()),
                                           FcTrue) &&
            FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(confFile.c_str()), FcTrue) &&
            FcConfigBuildFonts(config)) {
            appConfig_ = true;
        } else {
            FcConfigDestroy(config);
            config = nullptr;
        }
    }
    if (!config) config = FcInitLoadConfigAndFonts();
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current-config slot holds its own reference
    fontMap_ = pango_cairo_font_map_new();
}

TextEngine::~TextEngine() {
    for (auto& [_, l] : layouts_) g_object_unref(l);
    for (auto& [_, c] : contexts_) g_object_unref(c);
    if (scalableContext_) g_object_unref(scalableContext_);
    g_object_unref(fontMap_);
}

PangoContext* TextEngine::contextFor(const TextScale& scale) {
    if (auto it = contexts_.find(scale); it != contexts_.end()) return it->second;
    // A scale animation makes a new scale every frame; keep only a few.
    if (contexts_.size() >= kMaxContexts) {
        for (auto& [_, l] : layouts_) g_object_unref(l);
        layouts_.clear();
        for (auto& [_, c] : contexts_) g_object_unref(c);
        contexts_.clear();
    }
    PangoContext* context = pango_font_map_create_context(fontMap_);
    // Sizes must not depend on the scale a text is drawn at, so measuring and drawing agree.
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, opts);
    cairo_font_options_destroy(opts);
    const PangoMatrix m{scale[0], scale[2], scale[1], scale[3], 0, 0};
    pango_context_set_matrix(context, &m);
    contexts_.emplace(scale, context);
    return context;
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

template <class T>
void appendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Every field of the style as its bytes, then the text: a key per distinct style and text, made
// without formatting numbers (a diary of a few hundred rows asks for thousands of them).
std::string styleKey(const TextStyle& style, const std::string& text) {
    std::string key;
    key.reserve(6 * sizeof(double) + style.font.size() + text.size());
    appendBytes(key, style.size);
    appendBytes(key, style.boxWidth);
    appendBytes(key, style.boxHeight);
    appendBytes(key, style.minSize);
    appendBytes(key, int(style.oneLine) << 8 | int(style.align));
    appendBytes(key, style.font.size());
    key += style.font;
    key += text;
    return key;
}

}  // namespace

PangoLayout* TextEngine::plainLayout(PangoContext* context, const std::string& text, const TextStyle& style,
                                     double size) const {
    PangoLayout* l = pango_layout_new(context);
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

void TextEngine::applyCuts(PangoLayout* l, const Plan& p, const TextStyle& style) const {
    if (p.ellipsizeLine) {
        pango_layout_set_width(l, int(style.boxWidth * PANGO_SCALE));
        pango_layout_set_ellipsize(l, PANGO_ELLIPSIZE_END);
        pango_layout_set_alignment(l, PANGO_ALIGN_LEFT);  // the label's box is its own width
    }
    if (p.ellipsizeHeight) {
        pango_layout_set_height(l, int(style.boxHeight * PANGO_SCALE));
        pango_layout_set_ellipsize(l, PANGO_ELLIPSIZE_END);
    }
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

std::string TextEngine::shortenLongWords(PangoContext* context, const std::string& text,
                                         const TextStyle& style, double size) const {
    TextStyle single = style;
    single.oneLine = true;
    auto widthOf = [&](const std::string& word) {
        PangoLayout* l = plainLayout(context, word, single, size);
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

const TextEngine::Plan& TextEngine::plan(const std::string& text, const TextStyle& style) {
    std::string key(reinterpret_cast<const char*>(&contentScale_), sizeof contentScale_);
    key += styleKey(style, text);
    if (auto it = plans_.find(key); it != plans_.end()) return it->second;
    if (plans_.size() >= kMaxLayouts) plans_.clear();

    PangoContext* context = contextFor({contentScale_, 0, 0, contentScale_});
    Plan p;
    p.size = style.size;
    p.text = text;
    p.fitting.size = style.size;
    PangoLayout* chosen = plainLayout(context, text, style, style.size);
    if (style.fits() && !fitsBox(chosen, style)) {
        // The largest size between the floor and the size that fits (fitting shrinks monotonically
        // enough for a bisection to find it to a quarter point).
        g_object_unref(chosen);
        chosen = nullptr;
        const double floor = style.floorSize();
        double lo = floor, hi = style.size;
        PangoLayout* atFloor = plainLayout(context, text, style, floor);
        if (floor < style.size && fitsBox(atFloor, style)) {
            chosen = atFloor;
            atFloor = nullptr;
            while (hi - lo > kSizeStep) {
                const double mid = (lo + hi) / 2;
                PangoLayout* l = plainLayout(context, text, style, mid);
                if (fitsBox(l, style)) {
                    g_object_unref(chosen);
                    chosen = l;
                    lo = mid;
                } else {
                    g_object_unref(l);
                    hi = mid;
                }
            }
        }
        if (atFloor) g_object_unref(atFloor);
        p.size = lo;
        p.fitting.size = lo;
        p.fitting.shrunk = lo < style.size;
        if (!chosen) {
            // Even the floor does not fit: cut what is left over with an ellipsis.
            p.fitting.ellipsized = true;
            if (style.oneLine) {
                p.ellipsizeLine = true;
            } else {
                p.text = shortenLongWords(context, text, style, floor);
                PangoLayout* shortened = plainLayout(context, p.text, style, floor);
                p.ellipsizeHeight = style.boxHeight > 0 && !fitsBox(shortened, style);
                g_object_unref(shortened);
            }
            chosen = plainLayout(context, p.text, style, floor);
            applyCuts(chosen, p, style);
        }
    }
    PangoRectangle ink, logical;
    pango_layout_get_extents(chosen, &ink, &logical);
    p.fitting.lines = pango_layout_get_line_count(chosen);
    const double w =
        (style.boxWidth > 0 && !style.oneLine) ? style.boxWidth : double(logical.width) / PANGO_SCALE;
    p.fitting.extent = {w, double(logical.height) / PANGO_SCALE};
    p.fitting.ink = {double(ink.x) / PANGO_SCALE, double(ink.y) / PANGO_SCALE,
                     double(ink.width) / PANGO_SCALE, double(ink.height) / PANGO_SCALE};
    g_object_unref(chosen);
    return plans_[key] = std::move(p);
}

const TextFitting& TextEngine::fit(const std::string& text, const TextStyle& style) {
    return plan(text, style).fitting;
}

PangoLayout* TextEngine::layout(const std::string& text, const TextStyle& style, const TextScale& scale) {
    std::string key;
    key.append(reinterpret_cast<const char*>(scale.data()), sizeof(double) * scale.size());
    key += styleKey(style, text);
    auto it = layouts_.find(key);
    if (it != layouts_.end()) return it->second;
    // The plan first: making it may make a context, and a context made may clear the layouts.
    const Plan p = plan(text, style);
    return keepLayout(std::move(key), contextFor(scale), p, style);
}

PangoLayout* TextEngine::keepLayout(std::string key, PangoContext* context, const Plan& p,
                                    const TextStyle& style) {
    if (layouts_.size() >= kMaxLayouts) {
        for (auto& [_, l] : layouts_) g_object_unref(l);
        layouts_.clear();
    }
    PangoLayout* l = plainLayout(context, p.text, style, p.size);
    applyCuts(l, p, style);
    layouts_[std::move(key)] = l;
    return l;
}

PangoLayout* TextEngine::scalableLayout(const std::string& text, const TextStyle& style) {
    std::string key = "scalable";
    key += '\x1f';
    key += styleKey(style, text);
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    const Plan p = plan(text, style);
    if (!scalableContext_) {
        // Options as every other context has; glyph positions left as the font gives them.
        scalableContext_ = pango_font_map_create_context(fontMap_);
        cairo_font_options_t* opts = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(scalableContext_, opts);
        cairo_font_options_destroy(opts);
        pango_context_set_round_glyph_positions(scalableContext_, FALSE);
    }
    return keepLayout(std::move(key), scalableContext_, p, style);
}

}  // namespace eng

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps a few bytes of every configuration it parses for the life of the process;
// that is the library's own bookkeeping, not ours, so the leak checker is told to let it be.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
