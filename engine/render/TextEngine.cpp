#include "engine/render/TextEngine.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

namespace eng {

namespace {
// Layouts kept at most; a screen holds far fewer, so this only bounds a long run's memory.
constexpr size_t kMaxLayouts = 4000;
constexpr size_t kMaxContexts = 8;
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
}

TextEngine::~TextEngine() {
    for (auto& [_, l] : layouts_) g_object_unref(l);
    for (auto& [_, c] : contexts_) g_object_unref(c);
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

PangoLayout* TextEngine::layout(const std::string& text, const TextStyle& style, const TextScale& scale) {
    std::string key;
    key.append(reinterpret_cast<const char*>(scale.data()), sizeof(double) * scale.size());
    key += style.font;
    key += '\x1f';
    key += std::to_string(style.size) + '\x1f' + std::to_string(style.boxWidth) + '\x1f' +
           std::to_string(int(style.align)) + '\x1f' + text;
    auto it = layouts_.find(key);
    if (it != layouts_.end()) return it->second;
    if (layouts_.size() >= kMaxLayouts) {
        for (auto& [_, l] : layouts_) g_object_unref(l);
        layouts_.clear();
    }

    PangoLayout* l = pango_layout_new(contextFor(scale));
    const FontFace face =
        appConfig_ ? FontFace{style.font, PANGO_WEIGHT_NORMAL} : builtInFontFace(style.font);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, face.family.c_str());
    pango_font_description_set_weight(fd, face.weight);
    // A font size is in content points, like every other length.
    pango_font_description_set_absolute_size(fd, style.size * PANGO_SCALE);
    pango_layout_set_font_description(l, fd);
    pango_font_description_free(fd);
    if (style.boxWidth > 0) {
        pango_layout_set_width(l, int(style.boxWidth * PANGO_SCALE));
        pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(l, style.align == TextAlign::centre  ? PANGO_ALIGN_CENTER
                                  : style.align == TextAlign::right ? PANGO_ALIGN_RIGHT
                                                                    : PANGO_ALIGN_LEFT);
    pango_layout_set_text(l, text.c_str(), int(text.size()));
    layouts_[key] = l;
    return l;
}

Size TextEngine::measure(const std::string& text, const TextStyle& style) {
    PangoLayout* l = layout(text, style, {contentScale_, 0, 0, contentScale_});
    PangoRectangle logical;
    pango_layout_get_extents(l, nullptr, &logical);
    double w = double(logical.width) / PANGO_SCALE;
    if (style.boxWidth > 0) w = style.boxWidth;
    return {w, double(logical.height) / PANGO_SCALE};
}

}  // namespace eng

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps a few bytes of every configuration it parses for the life of the process;
// that is the library's own bookkeeping, not ours, so the leak checker is told to let it be.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
