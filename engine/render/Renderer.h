#pragma once
#include <memory>
#include <string>

#include "engine/display/Color.h"
#include "engine/display/DisplayContext.h"
#include "engine/display/Letterbox.h"
#include "engine/display/Node.h"
#include "engine/render/PixelBuffer.h"

namespace eng {

// Draws a display tree into a frame with Cairo (text with Pango), letterboxed into the frame's
// pixels. It also measures texts and answers image sizes for the tree, from the same fonts and
// the same decoded images, each file decoded once. Relative paths are taken from the resources
// folder; the app's fonts are registered from its fonts/fonts.conf there.
class Renderer final : public TextMeasurer, public ImageSource {
  public:
    explicit Renderer(std::string resourcesDir);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Pixels per point, which picks "@2x" images; render() sets it from its letterbox.
    void setContentScale(double scale);
    void render(const Node& root, const Letterbox& screen, PixelBuffer& into,
                Color background = Color::white());

    Size measure(const std::string& text, const TextStyle& style) override;
    TextFitting fit(const std::string& text, const TextStyle& style) override;
    Size naturalSize(const std::string& path) override;
    double greyAt(const std::string& path, Point p) override;
    double alphaAt(const std::string& path, Point p) override;
    void prepare(const std::string& path, bool asMask) override;
    void prepareImage(const Image& image) override;

    // Whether the last frame drew something the way it is drawn only while it moves (a text being
    // scaled, a masked group drawn straight): one more frame, drawn once all is still, shows it
    // exactly.
    bool drewInterim() const;

    // Masked groups, since the renderer was made: drawn aside and kept, composited from what was
    // kept without drawing their content, or drawn straight (their content changing frame after
    // frame).
    struct KeptGroupCounts {
        long drawn = 0, reused = 0, straight = 0;
    };
    KeptGroupCounts keptGroupCounts() const;

    // Whether a frame leaves what an opaque picture or kept drawing drawn later will certainly
    // cover to it, neither copying a picture there nor clearing it (on unless turned off, to
    // compare with drawing every layer whole); and how many pixels the last frame left so.
    void setLeavesToCovers(bool on);
    long pixelsLeftToCovers() const;
    // Bytes of decoded images, masks and their rasters held.
    size_t imageBytes() const;

    // Whether the app's own font file was loaded, or the built-in names were used instead.
    bool usesAppFontConfig() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
