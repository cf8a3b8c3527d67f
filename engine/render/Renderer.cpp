#include "engine/render/Renderer.h"

#include <cairo.h>

#include <cmath>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Line.h"
#include "engine/display/MaskGeometry.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/render/ImageCache.h"
#include "engine/render/TextEngine.h"

namespace eng {

namespace {

void setColor(cairo_t* cr, const Color& c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
}

void applyAffine(cairo_t* cr, const Affine& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr, &cm);
}

void roundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The overlap of two rectangles; empty when they do not meet.
Bounds intersection(const Bounds& a, const Bounds& b) {
    const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    const double r = std::min(a.x + a.width, b.x + b.width), bt = std::min(a.y + a.height, b.y + b.height);
    if (r <= l || bt <= t) return {};
    return {l, t, r - l, bt - t};
}

// Clips to the whole device pixels that a rectangle of the current frame touches.
void clipToPixels(cairo_t* cr, const Bounds& local) {
    double xs[4] = {local.x, local.x + local.width, local.x, local.x + local.width};
    double ys[4] = {local.y, local.y, local.y + local.height, local.y + local.height};
    double l = 1e18, t = 1e18, r = -1e18, b = -1e18;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        l = std::min(l, xs[i]), r = std::max(r, xs[i]);
        t = std::min(t, ys[i]), b = std::max(b, ys[i]);
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, std::floor(l), std::floor(t), std::ceil(r) - std::floor(l), std::ceil(b) - std::floor(t));
    cairo_restore(cr);
    cairo_clip(cr);
}

}  // namespace

struct Renderer::Impl {
    explicit Impl(const std::string& dir) : images(dir), text(dir) {}
    ImageCache images;
    TextEngine text;

    void draw(cairo_t* cr, const Node& n, double alpha);
    void drawContent(cairo_t* cr, const Node& n, double alpha);
    void drawText(cairo_t* cr, const Text& t, double alpha);
};

void Renderer::Impl::draw(cairo_t* cr, const Node& n, double parentAlpha) {
    if (!n.isShown()) return;
    const double alpha = parentAlpha * n.alpha();
    const Affine m = n.localToParent();
    if (!m.invertible()) return;  // scaled to nothing
    cairo_save(cr);
    applyAffine(cr, m);
    ImageCache::Entry* mask = n.mask() ? &images.get(n.mask()->path()) : nullptr;
    if (!mask) {
        drawContent(cr, n, alpha);
    } else if (cairo_surface_t* a8 = images.maskOf(*mask)) {
        // Draw the object alone, then let the mask's grey levels say how much of it shows. Only
        // the pixels where both the object draws and the mask is not black can show; clipping to
        // them (a rectangle along the pixel grid, which costs nothing) keeps the offscreen group
        // and the masking to that part of the frame. The mask needs no clip of its own: outside
        // its image it is transparent.
        const Affine toLocal = maskToLocal(n, mask->points);
        const Bounds area = intersection(n.localBounds(), mapBounds(toLocal, mask->maskShown));
        if (area.empty()) {
            cairo_restore(cr);
            return;
        }
        clipToPixels(cr, area);
        if (mask->maskIsRectangle) {
            // One white rectangle on black: clipping to it shows exactly what masking would,
            // without drawing the object offscreen first.
            cairo_save(cr);
            applyAffine(cr, toLocal);
            const Bounds& r = mask->maskShown;
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            cairo_restore(cr);
            cairo_clip(cr);
            drawContent(cr, n, alpha);
            cairo_restore(cr);
            return;
        }
        cairo_push_group(cr);
        drawContent(cr, n, alpha);
        cairo_pattern_t* content = cairo_pop_group(cr);
        cairo_set_source(cr, content);
        applyAffine(cr, toLocal);
        cairo_scale(cr, 1 / mask->density, 1 / mask->density);
        cairo_mask_surface(cr, a8, 0, 0);
        cairo_pattern_destroy(content);
    }
    // An unreadable mask hides its object, as a mask that shows nothing would.
    cairo_restore(cr);
}

void Renderer::Impl::drawContent(cairo_t* cr, const Node& n, double alpha) {
    switch (n.kind()) {
        case Node::Kind::group: {
            const auto& g = static_cast<const Group&>(n);
            for (size_t i = 0; i < g.numChildren(); ++i) draw(cr, g.child(i), alpha);
            break;
        }
        case Node::Kind::image: {
            const auto& img = static_cast<const Image&>(n);
            ImageCache::Entry& e = images.get(img.path());
            if (!e.surface) break;
            const Size s = img.size();
            const double iw = cairo_image_surface_get_width(e.surface),
                         ih = cairo_image_surface_get_height(e.surface);
            // No clip: a turned clip makes cairo mask the whole frame, many times slower than
            // painting a pattern that ends at the image's own edges.
            cairo_save(cr);
            cairo_translate(cr, -s.width / 2, -s.height / 2);
            cairo_scale(cr, s.width / iw, s.height / ih);
            cairo_set_source_surface(cr, e.surface, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            if (alpha >= 1) {
                cairo_paint(cr);
            } else {
                cairo_paint_with_alpha(cr, alpha);
            }
            cairo_restore(cr);
            break;
        }
        case Node::Kind::text:
        case Node::Kind::embossedText:
            drawText(cr, static_cast<const Text&>(n), alpha);
            break;
        case Node::Kind::rect:
        case Node::Kind::roundedRect: {
            const auto& r = static_cast<const Rect&>(n);
            const Size s = r.size();
            if (n.kind() == Node::Kind::roundedRect) {
                roundedPath(cr, -s.width / 2, -s.height / 2, s.width, s.height,
                            static_cast<const RoundedRect&>(n).cornerRadius());
            } else {
                cairo_rectangle(cr, -s.width / 2, -s.height / 2, s.width, s.height);
            }
            setColor(cr, r.fill(), alpha);
            if (r.strokeWidth() > 0) {
                cairo_fill_preserve(cr);
                setColor(cr, r.stroke(), alpha);
                cairo_set_line_width(cr, r.strokeWidth());
                cairo_stroke(cr);
            } else {
                cairo_fill(cr);
            }
            break;
        }
        case Node::Kind::line: {
            const auto& l = static_cast<const Line&>(n);
            const auto& pts = l.points();
            cairo_move_to(cr, pts[0].x, pts[0].y);
            for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
            setColor(cr, l.color(), alpha);
            cairo_set_line_width(cr, l.lineWidth());
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
        }
    }
}

void Renderer::Impl::drawText(cairo_t* cr, const Text& t, double alpha) {
    if (t.text().empty()) return;
    PangoLayout* layout = text.layout(t.text(), t.style());
    const Bounds b = t.localBounds();
    pango_cairo_update_layout(cr, layout);
    auto show = [&](double dy, const Color& c) {
        cairo_move_to(cr, b.x, b.y + dy);
        setColor(cr, c, alpha);
        pango_cairo_show_layout(cr, layout);
    };
    if (t.kind() == Node::Kind::embossedText) {
        const auto& e = static_cast<const EmbossedText&>(t);
        show(1, e.highlight);
        show(-1, e.shadow);
    }
    show(0, t.color());
}

Renderer::Renderer(std::string resourcesDir) : impl_(std::make_unique<Impl>(resourcesDir)) {}
Renderer::~Renderer() = default;

void Renderer::setContentScale(double scale) {
    impl_->images.setContentScale(scale);
}

void Renderer::render(const Node& root, const Letterbox& screen, PixelBuffer& into, Color background) {
    setContentScale(screen.scale());
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(into.data()),
                                            CAIRO_FORMAT_ARGB32, into.width(), into.height(), into.stride());
    cairo_t* cr = cairo_create(s);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setColor(cr, background, 1);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_translate(cr, screen.offsetX(), screen.offsetY());
    cairo_scale(cr, screen.scale(), screen.scale());
    impl_->draw(cr, root, 1);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
}

Size Renderer::measure(const std::string& text, const TextStyle& style) {
    return impl_->text.measure(text, style);
}

Size Renderer::naturalSize(const std::string& path) {
    return impl_->images.get(path).points;
}

double Renderer::greyAt(const std::string& path, Point p) {
    return impl_->images.greyAt(path, p);
}

bool Renderer::usesAppFontConfig() const {
    return impl_->text.usesAppFontConfig();
}

}  // namespace eng
