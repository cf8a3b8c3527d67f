#include "engine/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Line.h"
#include "engine/display/MaskGeometry.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/render/ImageCache.h"
#include "engine/render/ImageSurface.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TurnedImage.h"

namespace eng {

namespace {

void setColor(cairo_t* cr, const Color& c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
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

// A rectangle in device pixels, [x0, x1) x [y0, y1): what a clip lets through, as far as culling
// needs to know.
struct DeviceRect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static DeviceRect of(const Bounds& b) { return {b.x, b.y, b.x + b.width, b.y + b.height}; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    DeviceRect meet(const DeviceRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool overlaps(const DeviceRect& o) const { return !meet(o).empty(); }
    bool holds(const DeviceRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    // To whole pixels, each edge to its nearest: a clip on pixel edges stays on cairo's fast path.
    DeviceRect snapped() const { return {std::round(x0), std::round(y0), std::round(x1), std::round(y1)}; }
};

// The pixels of `box` that lie a pixel or more inside a convex polygon: the columns the polygon
// holds along every row of the box, which it does between its chords a pixel above and below the
// box (a convex outline holds what lies between two of its chords), taken a pixel in on each side,
// past the scan converter's rounding of the outline. Empty when it holds none.
DeviceRect heldInside(const std::vector<Point>& poly, const DeviceRect& box) {
    constexpr double kMargin = 1;
    double l0 = 0, r0 = 0, l1 = 0, r1 = 0;
    if (box.empty() || !spanAt(poly, box.y0 - kMargin, l0, r0) || !spanAt(poly, box.y1 + kMargin, l1, r1))
        return {};
    return box.meet(
        {std::ceil(std::max(l0, l1) + kMargin), box.y0, std::floor(std::min(r0, r1) - kMargin), box.y1});
}

// `r` less the rectangles `holes`, as rectangles that do not overlap.
std::vector<DeviceRect> without(const DeviceRect& r, const std::vector<DeviceRect>& holes) {
    std::vector<DeviceRect> pieces{r}, next;
    for (const DeviceRect& h : holes) {
        next.clear();
        for (const DeviceRect& p : pieces) {
            const DeviceRect m = p.meet(h);
            if (m.empty()) {
                next.push_back(p);
                continue;
            }
            for (const DeviceRect& q :
                 {DeviceRect{p.x0, p.y0, p.x1, m.y0}, DeviceRect{p.x0, m.y1, p.x1, p.y1},
                  DeviceRect{p.x0, m.y0, m.x0, m.y1}, DeviceRect{m.x1, m.y0, p.x1, m.y1}})
                if (!q.empty()) next.push_back(q);
        }
        std::swap(pieces, next);
    }
    return pieces;
}

// The same rectangles, those of the same columns that touch top to bottom joined: fewer paints.
std::vector<DeviceRect> merged(std::vector<DeviceRect> rs) {
    std::sort(rs.begin(), rs.end(), [](const DeviceRect& a, const DeviceRect& b) {
        return std::tie(a.x0, a.x1, a.y0) < std::tie(b.x0, b.x1, b.y0);
    });
    std::vector<DeviceRect> out;
    for (const DeviceRect& r : rs) {
        if (!out.empty() && out.back().x0 == r.x0 && out.back().x1 == r.x1 && out.back().y1 == r.y0) {
            out.back().y1 = r.y1;
        } else {
            out.push_back(r);
        }
    }
    return out;
}

double areaOf(const DeviceRect& r) {
    return r.empty() ? 0 : (r.x1 - r.x0) * (r.y1 - r.y0);
}

double areaOf(const std::vector<DeviceRect>& rs) {
    double a = 0;
    for (const DeviceRect& r : rs) a += areaOf(r);
    return a;
}

// A rectangle's outline through `m`, corner by corner.
std::vector<Point> outline(const Affine& m, const Bounds& r) {
    return {m.apply({r.x, r.y}), m.apply({r.x + r.width, r.y}), m.apply({r.x + r.width, r.y + r.height}),
            m.apply({r.x, r.y + r.height})};
}

bool axisAligned(const Affine& m) {
    return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
}

void setMatrix(cairo_t* cr, const Affine& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

void clipTo(cairo_t* cr, const DeviceRect& r) {
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    cairo_clip(cr);
}

Bounds grown(const Bounds& b, double by) {
    return {b.x - by, b.y - by, b.width + 2 * by, b.height + 2 * by};
}

// A text's layout, kept with what it was made from; valid while the text and its style stay.
struct TextLayout {
    std::string text;
    TextStyle style;
    TextScale scale{};
    PangoLayout* layout = nullptr;  // a reference of our own
    long usedInFrame = 0;
    // The scale it was drawn at in the frame it was last drawn, and whether that differed from
    // the frame before: a text scaled in two frames running is being animated.
    TextScale drawnScale{};
    bool scaling = false;
    PangoLayout* scalable = nullptr;  // a reference of our own, made on the first such frame
};

// Frames a text layout of an object not drawn meanwhile is kept.
constexpr long kTextLayoutFrames = 120;

// Where an image object's pixels went in the frame it was last drawn, and the picture it used.
struct ImagePlacement {
    // The object it was, which a new object made at a freed one's address is not.
    Handle<Node> owner;
    Affine device;
    ImageCache::PictureKey picture;
    bool hasPicture = false;
    long usedInFrame = 0;
};

// What a group's subtree paints, in the group's own frame, kept while its content version stays:
// a group that lies off the clip is skipped whole, and in a group of many children (a scroll
// view's rows) the children a clip can meet are found by bisection instead of by testing each.
struct SubtreeInk {
    uint64_t version = 0;
    Bounds all;
    // For the bisection, in stacking order: the lowest bottom edge up to each child, and the
    // highest top edge from each child on. Both only grow along the children, in any order the
    // children lie; in rows laid out down the page they bracket the rows a clip meets tightly.
    std::vector<double> maxBottom, minTop;
    long usedInFrame = 0;
};

// Children a group needs before its children are found by bisection: below this, testing each
// costs less than the search.
constexpr size_t kSearchedChildren = 16;

// Paints the source through a mask's raster, its pixel (0, 0) at device pixel (ox, oy), within
// `r`: piece by piece, each over the part of `r` it holds.
void maskWith(cairo_t* cr, const ImageCache::Raster& raster, double ox, double oy, const DeviceRect& r) {
    for (const ImageCache::Raster::Piece& p : raster.pieces) {
        const DeviceRect at = DeviceRect{ox + p.at.x0, oy + p.at.y0, ox + p.at.x1, oy + p.at.y1}.meet(r);
        if (at.empty()) continue;
        cairo_save(cr);
        clipTo(cr, at);
        cairo_mask_surface(cr, p.a8, ox + p.at.x0, oy + p.at.y0);
        cairo_restore(cr);
    }
}

bool sameLinearPart(const Affine& p, const Affine& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d;
}

// What a masked group drew (its content, before the mask), kept at device resolution: a frame in
// which the content did not change composites it through the mask instead of drawing the content
// again.
struct KeptGroup {
    // What the pixels were drawn from: the group's content, the linear part of its transform and
    // where it lies within a pixel, its alpha with its parents', the scale images were picked for,
    // and the part of the mask on the content area, relative to the whole pixel the mask's corner
    // is put on. A group moved by whole pixels keeps its key.
    struct Key {
        std::uint64_t version = 0;
        double a = 0, b = 0, c = 0, d = 0, phaseX = 0, phaseY = 0, alpha = 0, contentScale = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

        bool sameAs(const Key& o) const {
            // Sums of the same whole-pixel move differ in the last bits at most.
            constexpr double kSamePhase = 1e-9;
            return version == o.version && a == o.a && b == o.b && c == o.c && d == o.d &&
                   std::abs(phaseX - o.phaseX) < kSamePhase && std::abs(phaseY - o.phaseY) < kSamePhase &&
                   alpha == o.alpha && contentScale == o.contentScale && x0 == o.x0 && y0 == o.y0 &&
                   x1 == o.x1 && y1 == o.y1;
        }
    };
    Key key;
    // The group it was, which a new group made at a freed one's address is not.
    Handle<Node> owner;
    bool seen = false;
    // The surface holds what `key` draws, drawn without any of the short cuts a moving frame takes.
    bool valid = false;
    cairo_surface_t* surface = nullptr;  // ARGB32 of the key's rectangle; null when none is kept
    // The parts of the surface that hold any paint, in its own pixels, and where it is opaque.
    std::vector<PixelRect> inked;
    PixelRect opaque;
    long usedInFrame = 0;
    long changedInFrame = -2;
};

// Kept group drawings at most, in bytes, beside the image cache's pictures; past it the least
// recently drawn go first.
constexpr size_t kMaxKeptGroupBytes = size_t(48) << 20;

// The runs of rows of a drawing that hold any paint, each as wide as its paint: compositing the
// clear rest would leave the frame exactly as it is, at the cost of reading every pixel of it.
std::vector<PixelRect> inkedRuns(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<PixelRect> runs;
    bool open = false;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        int x0 = 0;
        while (x0 < w && row[x0] == 0) ++x0;
        if (x0 == w) {
            open = false;
            continue;
        }
        int x1 = w;
        while (row[x1 - 1] == 0) --x1;
        if (!open) {
            runs.push_back({x0, y, x1, y + 1});
            open = true;
        } else {
            PixelRect& r = runs.back();
            r.x0 = std::min(r.x0, x0);
            r.x1 = std::max(r.x1, x1);
            r.y1 = y + 1;
        }
    }
    return runs;
}

size_t bytesOf(cairo_surface_t* s) {
    return s ? size_t(cairo_image_surface_get_stride(s)) * size_t(cairo_image_surface_get_height(s)) : 0;
}

// Lets go of what was not drawn for kTextLayoutFrames frames up to `frame`, `release` freeing
// what an entry holds.
template <class Map, class Release>
void forgetUnseen(Map& kept, long frame, Release release) {
    for (auto it = kept.begin(); it != kept.end();) {
        if (frame - it->second.usedInFrame >= kTextLayoutFrames) {
            release(it->second);
            it = kept.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

struct Renderer::Impl {
    explicit Impl(const std::string& dir) : images(dir), text(dir) {}
    ~Impl() {
        for (auto& [_, t] : textLayouts) forget(t);
        for (auto& [_, k] : keptGroups) dropKept(k);
    }
    static void forget(TextLayout& t) {
        if (t.layout) g_object_unref(t.layout);
        if (t.scalable) g_object_unref(t.scalable);
    }
    ImageCache images;
    TextEngine text;
    std::unordered_map<const Node*, TextLayout> textLayouts;
    std::unordered_map<const Node*, ImagePlacement> imagePlacements;
    // By group; an entry of a freed group is never taken for a new one, whose version is new.
    std::unordered_map<const Group*, SubtreeInk> subtreeInks;
    std::unordered_map<const Node*, KeptGroup> keptGroups;
    size_t keptBytes = 0;
    KeptGroupCounts keptCounts;
    // Short cuts taken while something moves (a picture put on the nearest whole pixel, an image
    // resampled in the frame instead of from its picture, a masked group drawn straight): what
    // is drawn with one is not kept as a group's drawing.
    long shortCuts = 0;
    cairo_surface_t* frameSurface = nullptr;  // the frame being drawn
    // The frame is cleared to its background before the first thing is drawn into it, except
    // where that thing is an opaque picture copied straight onto it (a screen's background).
    cairo_t* frameCr = nullptr;
    Color clearColor;
    bool cleared = false;
    void clearFrame(const DeviceRect* except);
    bool fillsFrame(cairo_t* cr, const Node& n, const Affine& m, double alpha, const DeviceRect& clip);
    // While a turned rectangle mask clips what is drawn: its outline in device pixels, so that
    // turned images are resampled only inside it. Empty otherwise.
    std::vector<Point> turnedClip;
    // The same clip as cairo holds it while turnedClip is in force: the device box, then the
    // rectangle through its transform (points to device pixels).
    DeviceRect turnedClipBox;
    Affine turnedClipMatrix;
    Bounds turnedClipRect;
    // The antialiased coverage of that clip over one turned image's rectangle, as cairo computes
    // it (A8 rows).
    std::vector<uint8_t> coverage;
    int coverageStride = 0;
    const uint8_t* coverageOf(int x, int y, int width, int height);
    // While an image is drawn that the next object, opaque, turned and cut by a turned rectangle
    // mask (the back of the page over its shadow), will cover: where it will.
    TurnedImage::Hidden hidden;
    bool hiding = false;
    bool coverOf(const Node& n, const Affine& parent, double alpha, const DeviceRect& clip);
    // Clips in force that the cull rectangle and turnedClip do not describe exactly (a turned
    // group's clip, an outer turned mask): while any is, turned images go through cairo's clip.
    int looseClips = 0;
    TurnedImage turned;
    // Device pixels of new pictures this frame may still make (the one that uses it up is made
    // whole): a screen's first frame makes a share of its pictures and draws the rest the plain
    // way, the next frames make the rest.
    double pictureRoom = 0;
    long frame = 0;
    // The last frame's content points to device pixels; an image placed in the tree before a
    // frame has been drawn has no known place yet.
    std::optional<Affine> rootToDevice;
    // Whether this frame drew a text from its scalable layout: the frame after it settles shapes
    // it for its scale.
    bool drewInterim = false;
    DeviceRect contentArea;
    // The front-most opaque rectangle over most of the screen, and the chain of groups down to it:
    // what lies behind it, wholly inside it, is not drawn.
    std::vector<const Node*> occluderPath;
    DeviceRect occluded;

    // Where an opaque picture or kept drawing, later in the frame, will certainly leave its own
    // pixels whatever lies under them: what is drawn into the frame before it is not copied there.
    // Found before the frame is drawn; each counts only until its object is reached.
    struct Cover {
        const Node* node;
        std::vector<const Node*> within;  // the groups it lies in
        DeviceRect at;
        bool ahead;
    };
    std::vector<Cover> covers;
    std::vector<const Node*> coverPath;
    bool leavesToCovers = true;
    // Pixels of copies and of the clear left to covers, in this frame and in the last one.
    double leftToCovers = 0, leftToCoversLast = 0;
    // The turned rectangle mask an object found is cut by, as drawMasked will clip it.
    struct TurnedCut {
        std::vector<Point> outline;
        DeviceRect box;
    };
    void findCovers(const Node& root, const Affine& toDevice, const DeviceRect& frameRect);
    void findCoversIn(const Node& n, const Affine& parent, double parentAlpha, const DeviceRect& clip,
                      bool behind, const TurnedCut* cut, double least, int depth);
    void keptCover(const Node& n, const Affine& m, double alpha, const DeviceRect& clip,
                   const ImageCache::Raster& raster, double ox, double oy, double least);
    struct Placed {
        cairo_surface_t* surface;
        double x, y;
        PixelRect opaque;
    };
    std::optional<Placed> restingPicture(const Image& img, ImageCache::Entry& e, const Affine& toDevice);
    std::vector<DeviceRect> uncovered(cairo_t* cr, const DeviceRect& r);
    DeviceRect turnedMaskBox(const Node& n, const Affine& m, const Affine& toDevicePts, const Bounds& r,
                             const DeviceRect& clip) const;
    void findOccluder(const Node& root, const Affine& toDevice, const DeviceRect& frameRect);
    bool findOccluderIn(const Node& n, const Affine& parent, double area, int depth);
    void draw(cairo_t* cr, const Node& n, const Affine& parent, double alpha, const DeviceRect& clip,
              bool behind);
    void drawMasked(cairo_t* cr, const Node& n, const Affine& m, double alpha, const DeviceRect& clip);
    struct KeptPlace {
        cairo_surface_t* surface;
        double x, y;  // where its pixel (0, 0) goes, in device pixels
        const std::vector<PixelRect>* inked;
        PixelRect opaque;
    };
    std::optional<KeptGroup::Key> keptKeyOf(const Node& n, const Affine& m, double alpha, double ox,
                                            double oy, const ImageCache::Raster& raster, DeviceRect& whole);
    std::optional<KeptPlace> keptDrawingOf(const Node& n, const Affine& m, double alpha, double ox, double oy,
                                           const ImageCache::Raster& raster);
    bool makeRoomFor(size_t bytes);
    void dropKept(KeptGroup& k);
    void drawContent(cairo_t* cr, const Node& n, const Affine& m, double alpha, const DeviceRect& clip,
                     bool behind);
    void drawChildren(cairo_t* cr, const Group& g, const Affine& m, double alpha, const DeviceRect& clip,
                      bool behind);
    void drawText(cairo_t* cr, const Text& t, const Affine& m, double alpha);
    void drawImage(cairo_t* cr, const Image& img, ImageCache::Entry& e, const Affine& m, double alpha,
                   const DeviceRect& clip);
    bool paintPicture(cairo_t* cr, const Image& img, ImageCache::Entry& e, const Affine& toDevice,
                      double alpha);
    void compositeOver(cairo_t* cr, cairo_surface_t* s, double x, double y, const PixelRect& opaque,
                       double alpha);
    PangoLayout* layoutOf(const Text& t, const Affine& m);
    const SubtreeInk& subtreeInk(const Group& g);
    void forgetOldLayouts();
    Bounds inkBounds(const Node& n) const;
};

// Bounds of what a leaf object paints, in its own frame: strokes, round caps, the emboss and the
// glyphs that reach past a text's box are inside.
Bounds Renderer::Impl::inkBounds(const Node& n) const {
    switch (n.kind()) {
        case Node::Kind::rect:
        case Node::Kind::roundedRect:
            return grown(n.localBounds(), static_cast<const Rect&>(n).strokeWidth() / 2 + 1);
        case Node::Kind::line:
            return grown(n.localBounds(), static_cast<const Line&>(n).lineWidth() / 2 + 1);
        case Node::Kind::text:
        case Node::Kind::embossedText: {
            const auto& t = static_cast<const Text&>(n);
            const Bounds b = t.localBounds();
            const Size laid = t.measured();
            const Bounds all = b.united({b.x, b.y, std::max(laid.width, 1.0), std::max(laid.height, 1.0)});
            return grown(all, t.style().size * 0.5 + 2);
        }
        default:
            return grown(n.localBounds(), 1);
    }
}

bool Renderer::Impl::findOccluderIn(const Node& n, const Affine& parent, double area, int depth) {
    if (!n.isShown() || n.alpha() < 1 || n.mask()) return false;
    const Affine m = parent * n.localToParent();
    if (!axisAligned(m)) return false;
    if (n.kind() == Node::Kind::group) {
        const auto& g = static_cast<const Group&>(n);
        if (depth == 0 || g.clipRect()) return false;
        occluderPath.push_back(&n);
        for (size_t i = g.numChildren(); i-- > 0;)
            if (findOccluderIn(g.child(i), m, area, depth - 1)) return true;
        occluderPath.pop_back();
        return false;
    }
    if (n.kind() != Node::Kind::rect) return false;
    const auto& r = static_cast<const Rect&>(n);
    if (r.fill().a < 1) return false;
    // Inward to whole pixels: an antialiased edge does not hide what is under it.
    const DeviceRect d = DeviceRect::of(mapBounds(m, r.localBounds()));
    const DeviceRect inner{std::ceil(d.x0), std::ceil(d.y0), std::floor(d.x1), std::floor(d.y1)};
    if (inner.empty() || (inner.x1 - inner.x0) * (inner.y1 - inner.y0) < area) return false;
    occluderPath.push_back(&n);
    occluded = inner;
    return true;
}

void Renderer::Impl::findOccluder(const Node& root, const Affine& toDevice, const DeviceRect& frameRect) {
    occluderPath.clear();
    occluded = {};
    const double half = (frameRect.x1 - frameRect.x0) * (frameRect.y1 - frameRect.y0) / 2;
    if (!findOccluderIn(root, toDevice, half, 5)) occluderPath.clear();
}

// Covers are looked for among large objects only, down a few groups: a walk that costs next to
// nothing beside the frame.
void Renderer::Impl::findCovers(const Node& root, const Affine& toDevice, const DeviceRect& frameRect) {
    covers.clear();
    coverPath.clear();
    const double least = (frameRect.x1 - frameRect.x0) * (frameRect.y1 - frameRect.y0) / 16;
    if (leavesToCovers) findCoversIn(root, toDevice, 1, frameRect, false, nullptr, least, 6);
}

// Walks the tree as draw() will, taking only the ways whose drawing is certain beforehand: groups
// unclipped (or cut by one turned rectangle mask), at alpha 1, not behind the front-most opaque
// rectangle (whose culling could pass them over).
void Renderer::Impl::findCoversIn(const Node& n, const Affine& parent, double parentAlpha,
                                  const DeviceRect& clip, bool behind, const TurnedCut* cut, double least,
                                  int depth) {
    if (!n.isShown() || behind) return;
    const double alpha = parentAlpha * n.alpha();
    if (alpha < 1) return;
    const Affine m = parent * n.localToParent();
    if (!m.invertible()) return;
    auto large = [&](const DeviceRect& r) { return !r.empty() && (r.x1 - r.x0) * (r.y1 - r.y0) >= least; };
    if (n.kind() == Node::Kind::group) {
        const auto& g = static_cast<const Group&>(n);
        const DeviceRect d = DeviceRect::of(grown(mapBounds(m, subtreeInk(g).all), 1));
        if (depth == 0 || g.clipRect() || !large(d.meet(clip))) return;
        const TurnedCut* inner = cut;
        DeviceRect within = clip;
        TurnedCut turned;
        if (n.mask()) {
            if (cut) return;
            // Only a mask decoded already: looking for covers must neither decode nor wait.
            ImageCache::Entry* decoded = images.decodedEntry(n.mask()->path());
            if (!decoded || !decoded->surface) return;
            ImageCache::Entry& mask = *decoded;
            const Affine toLocal = maskToLocal(n, mask.points);
            const Affine toDevice = m * toLocal * Affine::scale(1 / mask.density, 1 / mask.density);
            if (axisAligned(toDevice) && toDevice.a > 0 && toDevice.d > 0) {
                if (const ImageCache::Raster* raster = images.rasterOf(mask, toDevice.a, toDevice.d))
                    keptCover(n, m, alpha, clip, *raster, std::round(toDevice.tx), std::round(toDevice.ty),
                              least);
                return;
            }
            if (!images.maskOf(mask) || !mask.maskIsRectangle) return;
            const Affine toDevicePts = m * toLocal;
            turned.box = turnedMaskBox(n, m, toDevicePts, mask.maskRectangle, clip);
            if (turned.box.empty()) return;
            turned.outline = outline(toDevicePts, mask.maskRectangle);
            inner = &turned;
            within = turned.box;
            behind = false;  // as drawMasked draws its content
        }
        // On the way down to the occluder, the children before the next step of the way are behind it.
        const Node* next = nullptr;
        for (size_t k = 0; k + 1 < occluderPath.size(); ++k)
            if (occluderPath[k] == &g) next = occluderPath[k + 1];
        const size_t nextIndex = next ? g.indexOf(*next) : 0;
        coverPath.push_back(&g);
        for (size_t i = 0; i < g.numChildren(); ++i)
            findCoversIn(g.child(i), m, alpha, within, behind || i < nextIndex, inner, least, depth - 1);
        coverPath.pop_back();
        return;
    }
    if (n.kind() != Node::Kind::image || n.mask()) return;
    if (!DeviceRect::of(mapBounds(m, inkBounds(n))).overlaps(clip)) return;
    const auto& img = static_cast<const Image&>(n);
    // Only one drawn in the last frame, from a file decoded already: a screen's first frame finds
    // none, and never decodes or waits for a file here.
    if (const auto placed = imagePlacements.find(&img);
        placed == imagePlacements.end() || placed->second.usedInFrame <= 0)
        return;
    ImageCache::Entry* decoded = images.decodedEntry(img.path());
    if (!decoded || !decoded->surface || decoded->maskOnly) return;
    ImageCache::Entry& e = *decoded;
    const Size s = img.size();
    const double iw = cairo_image_surface_get_width(e.surface),
                 ih = cairo_image_surface_get_height(e.surface);
    const Affine toDevice =
        m * Affine::translate(-s.width / 2, -s.height / 2) * Affine::scale(s.width / iw, s.height / ih);
    const std::optional<Placed> p = restingPicture(img, e, toDevice);
    if (!p || p->opaque.empty()) return;
    // Whole pixels the clip lets through whole: within the box, and inside any turned edge.
    DeviceRect at =
        DeviceRect{p->x + p->opaque.x0, p->y + p->opaque.y0, p->x + p->opaque.x1, p->y + p->opaque.y1}.meet(
            clip);
    at = {std::ceil(at.x0), std::ceil(at.y0), std::floor(at.x1), std::floor(at.y1)};
    if (cut) at = heldInside(cut->outline, at.meet(cut->box));
    if (large(at)) covers.push_back({&n, coverPath, at, true});
}

// A masked group whose kept drawing this frame will composite, found as keptDrawingOf finds it:
// where its mask is fully on and the drawing opaque, the frame shows the drawing.
void Renderer::Impl::keptCover(const Node& n, const Affine& m, double alpha, const DeviceRect& clip,
                               const ImageCache::Raster& raster, double ox, double oy, double least) {
    DeviceRect whole;
    const std::optional<KeptGroup::Key> key = keptKeyOf(n, m, alpha, ox, oy, raster, whole);
    if (!key) return;
    const auto it = keptGroups.find(&n);
    if (it == keptGroups.end()) return;
    KeptGroup& kept = it->second;
    if (kept.owner.get() != &n || !kept.seen || !kept.key.sameAs(*key) || !kept.valid || !kept.surface ||
        kept.opaque.empty())
        return;
    // Drawn in this frame: nothing drawn before it may free it to make room.
    kept.usedInFrame = frame;
    auto onScreen = [&](const PixelRect& r) {
        return DeviceRect{ox + r.x0, oy + r.y0, ox + r.x1, oy + r.y1}.meet(clip);
    };
    const DeviceRect solid = onScreen(raster.solid).meet(onScreen(raster.shown).meet(contentArea));
    DeviceRect at = solid.meet({whole.x0 + kept.opaque.x0, whole.y0 + kept.opaque.y0,
                                whole.x0 + kept.opaque.x1, whole.y0 + kept.opaque.y1});
    at = {std::ceil(at.x0), std::ceil(at.y0), std::floor(at.x1), std::floor(at.y1)};
    if (!at.empty() && (at.x1 - at.x0) * (at.y1 - at.y0) >= least)
        covers.push_back({&n, coverPath, at, true});
}

// An image at rest where it lay when last drawn, and what paintPicture will composite of it: the
// picture kept for that place (or its own pixels, on whole pixels). None when that is not certain.
std::optional<Renderer::Impl::Placed> Renderer::Impl::restingPicture(const Image& img, ImageCache::Entry& e,
                                                                     const Affine& toDevice) {
    const auto it = imagePlacements.find(&img);
    if (it == imagePlacements.end()) return std::nullopt;
    const ImagePlacement& last = it->second;
    if (last.owner.get() != &img || last.usedInFrame <= 0 || !sameLinearPart(last.device, toDevice) ||
        last.device.tx != toDevice.tx || last.device.ty != toDevice.ty)
        return std::nullopt;
    const ImageCache::PictureKey key = ImageCache::pictureKey(e, toDevice);
    const bool identity = toDevice.a == 1 && toDevice.b == 0 && toDevice.c == 0 && toDevice.d == 1;
    const bool onPixels =
        key.phaseX % ImageCache::kPhaseSteps == 0 && key.phaseY % ImageCache::kPhaseSteps == 0;
    if (identity && onPixels) {
        if (!e.opaque) return std::nullopt;
        return Placed{e.surface, std::round(toDevice.tx), std::round(toDevice.ty), *e.opaque};
    }
    // Kept for this frame once looked up: nothing made before it is drawn may free it.
    const ImageCache::Picture* p = images.keptPicture(key);
    if (!p || p->madeAhead) return std::nullopt;
    return Placed{p->surface, std::round(toDevice.tx - p->phaseX) + p->left,
                  std::round(toDevice.ty - p->phaseY) + p->top, p->opaque};
}

// `r` less what the covers still ahead will paint over, while drawing into the frame itself.
std::vector<DeviceRect> Renderer::Impl::uncovered(cairo_t* cr, const DeviceRect& r) {
    if (cr != frameCr || cairo_get_group_target(cr) != frameSurface) return {r};
    std::vector<DeviceRect> holes;
    for (const Cover& c : covers)
        if (c.ahead) holes.push_back(c.at);
    std::vector<DeviceRect> pieces = without(r, holes);
    leftToCovers += areaOf(r) - areaOf(pieces);
    return pieces;
}

// Where an object cut by a turned rectangle mask (`r`, through `toDevicePts` to device pixels) is
// drawn: where the rectangle and the object's ink meet, outward to whole pixels so that the edge
// pixels the clip shares are drawn, within the clip and the content area.
DeviceRect Renderer::Impl::turnedMaskBox(const Node& n, const Affine& m, const Affine& toDevicePts,
                                         const Bounds& r, const DeviceRect& clip) const {
    const DeviceRect reach =
        DeviceRect::of(mapBounds(toDevicePts, r)).meet(DeviceRect::of(mapBounds(m, inkBounds(n))));
    return DeviceRect{std::floor(reach.x0), std::floor(reach.y0), std::ceil(reach.x1), std::ceil(reach.y1)}
        .meet(clip.meet(contentArea));
}

void Renderer::Impl::draw(cairo_t* cr, const Node& n, const Affine& parent, double parentAlpha,
                          const DeviceRect& clip, bool behind) {
    for (Cover& c : covers)
        if (c.node == &n) c.ahead = false;
    if (!n.isShown()) return;
    const double alpha = parentAlpha * n.alpha();
    const Affine m = parent * n.localToParent();
    if (!m.invertible()) return;  // scaled to nothing
    const bool group = n.kind() == Node::Kind::group;
    if (!group) {
        const DeviceRect ink = DeviceRect::of(mapBounds(m, inkBounds(n)));
        if (!ink.overlaps(clip)) return;
        if (behind && occluded.holds(ink)) return;
    } else {
        // A pixel wider on every side than the bounds of its paint: mapped twice (child into group,
        // group onto the screen) they may round a hair inside what mapping each object once gives.
        const DeviceRect d =
            DeviceRect::of(grown(mapBounds(m, subtreeInk(static_cast<const Group&>(n)).all), 1));
        if (!d.overlaps(clip)) return;
        if (behind && occluded.holds(d)) return;
    }
    if (!cleared && !group && !n.mask() && n.kind() == Node::Kind::rect &&
        fillsFrame(cr, n, m, alpha, clip)) {
        // An opaque fill of the whole frame drawn first is the frame's clear, in its colour.
        clearColor = static_cast<const Rect&>(n).fill();
        return;
    }
    // A group leaves it to what it holds, and an image clears the frame itself as it composites.
    if (!cleared && (n.mask() || (!group && n.kind() != Node::Kind::image))) clearFrame(nullptr);
    if (n.mask()) {
        drawMasked(cr, n, m, alpha, clip);
    } else {
        drawContent(cr, n, m, alpha, clip, behind);
    }
}

// Whether a rectangle, drawn straight into the frame with no clip short of the frame, paints every
// pixel of the frame with its opaque fill and nothing else.
bool Renderer::Impl::fillsFrame(cairo_t* cr, const Node& n, const Affine& m, double alpha,
                                const DeviceRect& clip) {
    const auto& r = static_cast<const Rect&>(n);
    if (r.strokeWidth() > 0 || r.fill().a < 1 || alpha < 1 || !axisAligned(m) || !turnedClip.empty() ||
        looseClips != 0 || cr != frameCr || cairo_get_group_target(cr) != frameSurface)
        return false;
    const DeviceRect frameRect{0, 0, double(cairo_image_surface_get_width(frameSurface)),
                               double(cairo_image_surface_get_height(frameSurface))};
    const Size size = r.size();
    const DeviceRect d =
        DeviceRect::of(mapBounds(m, {-size.width / 2, -size.height / 2, size.width, size.height}));
    return clip.holds(frameRect) && d.holds(frameRect);
}

void Renderer::Impl::clearFrame(const DeviceRect* except) {
    cleared = true;
    cairo_t* cr = frameCr;
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setColor(cr, clearColor, 1);
    // What covers ahead will paint over need not be cleared either.
    std::vector<DeviceRect> holes;
    if (except) holes.push_back(*except);
    for (const Cover& c : covers)
        if (c.ahead) holes.push_back(c.at);
    if (holes.empty()) {
        cairo_paint(cr);
    } else {
        const DeviceRect all{0, 0, double(cairo_image_surface_get_width(frameSurface)),
                             double(cairo_image_surface_get_height(frameSurface))};
        const std::vector<DeviceRect> pieces = without(all, holes);
        for (const DeviceRect& r : pieces) cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        cairo_fill(cr);
        leftToCovers +=
            areaOf(except ? without(all, {*except}) : std::vector<DeviceRect>{all}) - areaOf(pieces);
    }
    cairo_restore(cr);
}

void Renderer::Impl::drawMasked(cairo_t* cr, const Node& n, const Affine& m, double alpha,
                                const DeviceRect& clip) {
    ImageCache::Entry& mask = images.maskEntry(n.mask()->path());
    // An unreadable mask hides its object, as a mask that shows nothing would.
    if (!mask.surface) return;
    const Affine toLocal = maskToLocal(n, mask.points);
    // Mask pixels to device pixels.
    const Affine toDevice = m * toLocal * Affine::scale(1 / mask.density, 1 / mask.density);
    const ImageCache::Raster* raster = nullptr;
    if (axisAligned(toDevice) && toDevice.a > 0 && toDevice.d > 0)
        raster = images.rasterOf(mask, toDevice.a, toDevice.d);
    if (!raster) {
        // Turned or mirrored: the mask goes through its transform every frame, exactly.
        cairo_surface_t* a8 = images.maskOf(mask);
        if (!a8) return;
        if (mask.maskIsRectangle) {
            // One white rectangle on black (the page curl's fold): a clip to that rectangle shows
            // exactly what the mask would, drawn straight into the frame and only where the
            // object and the rectangle meet.
            const Bounds& r = mask.maskRectangle;
            const DeviceRect inner = turnedMaskBox(n, m, m * toLocal, r, clip);
            if (inner.empty()) return;
            cairo_save(cr);
            clipTo(cr, inner);
            setMatrix(cr, m * toLocal);
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            cairo_clip(cr);
            const Affine toDevicePts = m * toLocal;
            std::vector<Point> outer = std::move(turnedClip);
            const DeviceRect outerBox = turnedClipBox;
            const Affine outerMatrix = turnedClipMatrix;
            const Bounds outerRect = turnedClipRect;
            turnedClip = outline(toDevicePts, r);
            turnedClipBox = inner;
            turnedClipMatrix = toDevicePts;
            turnedClipRect = r;
            // Nested turned masks: the inner one alone limits the sampling, the clips do the rest.
            const int loose = outer.empty() ? 0 : 1;
            looseClips += loose;
            drawContent(cr, n, m, alpha, inner, false);
            looseClips -= loose;
            turnedClip = std::move(outer);
            turnedClipBox = outerBox;
            turnedClipMatrix = outerMatrix;
            turnedClipRect = outerRect;
            cairo_restore(cr);
            return;
        }
        const DeviceRect inner =
            clip.meet(contentArea)
                .meet(DeviceRect::of(mapBounds(m * toLocal, {0, 0, mask.points.width, mask.points.height})));
        if (inner.empty()) return;
        cairo_save(cr);
        clipTo(cr, clip.meet(contentArea));
        setMatrix(cr, m * toLocal);
        cairo_rectangle(cr, 0, 0, mask.points.width, mask.points.height);
        cairo_clip(cr);
        cairo_push_group(cr);
        ++looseClips;
        drawContent(cr, n, m, alpha, inner, false);
        --looseClips;
        cairo_pattern_t* content = cairo_pop_group(cr);
        cairo_set_source(cr, content);
        setMatrix(cr, toDevice);
        cairo_mask_surface(cr, a8, 0, 0);
        cairo_pattern_destroy(content);
        cairo_restore(cr);
        return;
    }
    // The raster sits on whole pixels (at most half a pixel from where the transform puts it), so
    // both the clip and the composite stay on pixman's fast paths.
    const double ox = std::round(toDevice.tx), oy = std::round(toDevice.ty);
    auto onScreen = [&](const PixelRect& r) {
        return DeviceRect{ox + r.x0, oy + r.y0, ox + r.x1, oy + r.y1}.meet(clip);
    };
    // A masked object is a window on content laid out in points: it never shows in the bands.
    const DeviceRect shown = onScreen(raster->shown).meet(contentArea);
    if (shown.empty()) return;
    const DeviceRect solid = onScreen(raster->solid).meet(shown);
    // The bands around the solid part go through the mask: above, below, left and right of it.
    const DeviceRect s = solid.empty() ? DeviceRect{shown.x0, shown.y0, shown.x0, shown.y0} : solid;
    const DeviceRect bands[] = {{shown.x0, shown.y0, shown.x1, s.y0},
                                {shown.x0, s.y1, shown.x1, shown.y1},
                                {shown.x0, s.y0, s.x0, s.y1},
                                {s.x1, s.y0, shown.x1, s.y1}};
    // Inside a turned clip the drawing depends on that clip too: drawn straight every time.
    if (turnedClip.empty() && looseClips == 0) {
        if (const std::optional<KeptPlace> kept = keptDrawingOf(n, m, alpha, ox, oy, *raster)) {
            auto paint = [&](const DeviceRect& r, bool masked) {
                cairo_save(cr);
                clipTo(cr, r);
                if (masked) {
                    cairo_set_source_surface(cr, kept->surface, kept->x, kept->y);
                    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                    maskWith(cr, *raster, ox, oy, r);
                } else {
                    compositeOver(cr, kept->surface, kept->x, kept->y, kept->opaque, 1);
                }
                cairo_restore(cr);
            };
            for (const PixelRect& r : *kept->inked) {
                const DeviceRect at{kept->x + r.x0, kept->y + r.y0, kept->x + r.x1, kept->y + r.y1};
                if (const DeviceRect d = at.meet(solid); !d.empty()) paint(d, false);
                for (const DeviceRect& band : bands)
                    if (const DeviceRect d = at.meet(band); !d.empty()) paint(d, true);
            }
            return;
        }
        // Its content changes in frame after frame: drawn straight, which is quicker than drawing
        // it aside and compositing that, and a pixel level off where see-through parts overlap.
        ++shortCuts;
    }
    // Where the mask is fully on, the object is drawn straight into the frame.
    if (!solid.empty()) {
        cairo_save(cr);
        clipTo(cr, solid);
        drawContent(cr, n, m, alpha, solid, false);
        cairo_restore(cr);
    }
    for (const DeviceRect& band : bands) {
        if (band.empty()) continue;
        cairo_save(cr);
        clipTo(cr, band);
        cairo_push_group(cr);
        drawContent(cr, n, m, alpha, band, false);
        cairo_pattern_t* content = cairo_pop_group(cr);
        cairo_identity_matrix(cr);
        cairo_set_source(cr, content);
        maskWith(cr, *raster, ox, oy, band);
        cairo_pattern_destroy(content);
        cairo_restore(cr);
    }
}

// What a masked group's kept drawing is keyed by in this frame, and the device rectangle it spans:
// all of the mask that can show, not only what this frame's clip lets through, so that a clip that
// moves over a group at rest finds it whole. None when none of it lies on the content area.
std::optional<KeptGroup::Key> Renderer::Impl::keptKeyOf(const Node& n, const Affine& m, double alpha,
                                                        double ox, double oy,
                                                        const ImageCache::Raster& raster, DeviceRect& whole) {
    whole = DeviceRect{ox + raster.shown.x0, oy + raster.shown.y0, ox + raster.shown.x1, oy + raster.shown.y1}
                .meet(contentArea);
    if (whole.empty()) return std::nullopt;
    return KeptGroup::Key{n.contentVersion(),
                          m.a,
                          m.b,
                          m.c,
                          m.d,
                          m.tx - ox,
                          m.ty - oy,
                          alpha,
                          images.contentScale(),
                          int(whole.x0 - ox),
                          int(whole.y0 - oy),
                          int(whole.x1 - ox),
                          int(whole.y1 - oy)};
}

// The group's content as kept for this frame, drawn now when it changed; none when it is to be
// drawn straight. A group whose content changed in the frame before as well is drawn straight:
// motion (a scroll, a slide, an animation inside) would otherwise draw it aside in every frame
// for nothing. It is kept again in the first frame it has not changed.
std::optional<Renderer::Impl::KeptPlace> Renderer::Impl::keptDrawingOf(const Node& n, const Affine& m,
                                                                       double alpha, double ox, double oy,
                                                                       const ImageCache::Raster& raster) {
    DeviceRect whole;
    const std::optional<KeptGroup::Key> wholeKey = keptKeyOf(n, m, alpha, ox, oy, raster, whole);
    if (!wholeKey) return std::nullopt;
    const KeptGroup::Key& key = *wholeKey;
    KeptGroup& kept = keptGroups[&n];
    if (kept.owner.get() != &n) {
        // A freed group's drawing, not this one's: this group is seen for the first time.
        dropKept(kept);
        kept = KeptGroup{};
        kept.owner = n.handle();
    }
    kept.usedInFrame = frame;
    const bool same = kept.seen && kept.key.sameAs(key);
    if (same && kept.valid && kept.surface) {
        ++keptCounts.reused;
        return KeptPlace{kept.surface, whole.x0, whole.y0, &kept.inked, kept.opaque};
    }
    if (!same) {
        // A group seen for the first time is drawn straight too: a screen's first frame has
        // enough to do, and the frame after it, at rest, keeps it.
        const bool changing = !kept.seen || kept.changedInFrame == frame - 1;
        kept.key = key;
        kept.seen = true;
        kept.valid = false;
        kept.changedInFrame = frame;
        if (changing) {
            // The frame after it rests keeps it again, and shows it exactly.
            drewInterim = true;
            ++keptCounts.straight;
            return std::nullopt;
        }
    }
    const int w = int(whole.x1 - whole.x0), h = int(whole.y1 - whole.y0);
    if (kept.surface && (cairo_image_surface_get_width(kept.surface) != w ||
                         cairo_image_surface_get_height(kept.surface) != h))
        dropKept(kept);
    if (!kept.surface) {
        const size_t bytes = size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w)) * size_t(h);
        if (!makeRoomFor(bytes)) {
            ++keptCounts.straight;
            return std::nullopt;
        }
        cairo_surface_t* made = createImageSurface(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(made) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(made);
            ++keptCounts.straight;
            return std::nullopt;
        }
        kept.surface = made;
        keptBytes += bytesOf(made);
    } else {
        cairo_surface_flush(kept.surface);
        std::memset(cairo_image_surface_get_data(kept.surface), 0, bytesOf(kept.surface));
        cairo_surface_mark_dirty(kept.surface);
    }
    // Drawn in device pixels, as into the frame: the surface's pixel (0, 0) is the device pixel
    // at the rectangle's corner.
    cairo_surface_set_device_offset(kept.surface, -whole.x0, -whole.y0);
    cairo_t* aside = cairo_create(kept.surface);
    const long shortCutsBefore = shortCuts;
    drawContent(aside, n, m, alpha, whole, false);
    cairo_destroy(aside);
    cairo_surface_flush(kept.surface);
    cairo_surface_set_device_offset(kept.surface, 0, 0);
    kept.valid = shortCuts == shortCutsBefore;
    kept.inked = inkedRuns(kept.surface);
    kept.opaque = opaqueRect(kept.surface);
    ++keptCounts.drawn;
    return KeptPlace{kept.surface, whole.x0, whole.y0, &kept.inked, kept.opaque};
}

// Frees kept drawings, least recently drawn first, until `bytes` more fit; never one drawn in this
// frame, which may be under way. False when they cannot.
bool Renderer::Impl::makeRoomFor(size_t bytes) {
    while (keptBytes + bytes > kMaxKeptGroupBytes) {
        KeptGroup* oldest = nullptr;
        for (auto& [_, k] : keptGroups)
            if (k.surface && k.usedInFrame < frame && (!oldest || k.usedInFrame < oldest->usedInFrame))
                oldest = &k;
        if (!oldest) return false;
        dropKept(*oldest);
    }
    return true;
}

void Renderer::Impl::dropKept(KeptGroup& k) {
    if (!k.surface) return;
    keptBytes -= bytesOf(k.surface);
    cairo_surface_destroy(k.surface);
    k.surface = nullptr;
    k.valid = false;
}

void Renderer::Impl::drawChildren(cairo_t* cr, const Group& g, const Affine& m, double alpha,
                                  const DeviceRect& clip, bool behind) {
    // On the way down to the occluder, the children before the next step of the way are behind it.
    const Node* next = nullptr;
    for (size_t k = 0; k + 1 < occluderPath.size(); ++k)
        if (occluderPath[k] == &g) next = occluderPath[k + 1];
    const size_t nextIndex = next ? g.indexOf(*next) : 0;
    size_t from = 0, to = g.numChildren();
    if (to >= kSearchedChildren && axisAligned(m) && m.invertible()) {
        // The clip in the group's frame, a pixel wider: only children that lie wholly above or
        // below it are passed over, and each of the rest is still tested as it is drawn.
        const Affine toLocal = m.inverted();
        const Bounds local =
            mapBounds(toLocal, {clip.x0 - 1, clip.y0 - 1, clip.x1 - clip.x0 + 2, clip.y1 - clip.y0 + 2});
        const SubtreeInk& ink = subtreeInk(g);
        from = size_t(std::lower_bound(ink.maxBottom.begin(), ink.maxBottom.end(), local.y) -
                      ink.maxBottom.begin());
        to = size_t(std::upper_bound(ink.minTop.begin(), ink.minTop.end(), local.y + local.height) -
                    ink.minTop.begin());
    }
    for (size_t i = from; i < to; ++i) {
        const Node& c = g.child(i);
        hiding = c.kind() == Node::Kind::image && i + 1 < to && coverOf(g.child(i + 1), m, alpha, clip);
        draw(cr, c, m, alpha, clip, behind || i < nextIndex);
        hiding = false;
    }
    // Past the group, whatever it holds lies under what comes next.
    for (Cover& c : covers)
        if (c.ahead && std::find(c.within.begin(), c.within.end(), &g) != c.within.end()) c.ahead = false;
}

const SubtreeInk& Renderer::Impl::subtreeInk(const Group& g) {
    SubtreeInk& ink = subtreeInks[&g];
    ink.usedInFrame = frame;
    if (ink.version == g.contentVersion()) return ink;
    ink.version = g.contentVersion();
    ink.all = {};
    const size_t n = g.numChildren();
    const bool searched = n >= kSearchedChildren;
    ink.maxBottom.assign(searched ? n : 0, -INFINITY);
    ink.minTop.assign(searched ? n : 0, INFINITY);
    for (size_t i = 0; i < n; ++i) {
        const Node& c = g.child(i);
        // A hidden child paints nothing; showing it changes the version.
        if (!c.isShown()) continue;
        const Bounds own =
            c.kind() == Node::Kind::group ? subtreeInk(static_cast<const Group&>(c)).all : inkBounds(c);
        const Bounds b = mapBounds(c.localToParent(), own);
        if (b.empty()) continue;
        ink.all = ink.all.united(b);
        if (searched) {
            ink.maxBottom[i] = b.y + b.height;
            ink.minTop[i] = b.y;
        }
    }
    for (size_t i = 1; i < ink.maxBottom.size(); ++i)
        ink.maxBottom[i] = std::max(ink.maxBottom[i], ink.maxBottom[i - 1]);
    for (size_t i = ink.minTop.size(); i-- > 1;)
        ink.minTop[i - 1] = std::min(ink.minTop[i - 1], ink.minTop[i]);
    return ink;
}

void Renderer::Impl::drawContent(cairo_t* cr, const Node& n, const Affine& m, double alpha,
                                 const DeviceRect& clip, bool behind) {
    switch (n.kind()) {
        case Node::Kind::group: {
            const auto& g = static_cast<const Group&>(n);
            if (!g.clipRect()) {
                drawChildren(cr, g, m, alpha, clip, behind);
                break;
            }
            const DeviceRect box = DeviceRect::of(mapBounds(m, *g.clipRect())).meet(contentArea);
            cairo_save(cr);
            if (axisAligned(m)) {
                const DeviceRect inner = box.snapped().meet(clip);
                if (inner.empty()) {
                    cairo_restore(cr);
                    break;
                }
                clipTo(cr, inner);
                drawChildren(cr, g, m, alpha, inner, behind);
            } else {
                const Bounds& r = *g.clipRect();
                clipTo(cr, contentArea);
                setMatrix(cr, m);
                cairo_rectangle(cr, r.x, r.y, r.width, r.height);
                cairo_clip(cr);
                ++looseClips;
                drawChildren(cr, g, m, alpha, box.meet(clip), behind);
                --looseClips;
            }
            cairo_restore(cr);
            break;
        }
        case Node::Kind::image: {
            const auto& img = static_cast<const Image&>(n);
            ImageCache::Entry& e = images.get(img.path());
            if (e.surface) drawImage(cr, img, e, m, alpha, clip);
            break;
        }
        case Node::Kind::text:
        case Node::Kind::embossedText:
            setMatrix(cr, m);
            drawText(cr, static_cast<const Text&>(n), m, alpha);
            break;
        case Node::Kind::rect:
        case Node::Kind::roundedRect: {
            const auto& r = static_cast<const Rect&>(n);
            const Size s = r.size();
            setMatrix(cr, m);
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
            setMatrix(cr, m);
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

void Renderer::Impl::drawImage(cairo_t* cr, const Image& img, ImageCache::Entry& e, const Affine& m,
                               double alpha, const DeviceRect& clip) {
    const Size s = img.size();
    const double iw = cairo_image_surface_get_width(e.surface),
                 ih = cairo_image_surface_get_height(e.surface);
    // The image's own pixels to device pixels.
    const Affine toDevice =
        m * Affine::translate(-s.width / 2, -s.height / 2) * Affine::scale(s.width / iw, s.height / ih);
    if (paintPicture(cr, img, e, toDevice, alpha)) return;
    if (!cleared) clearFrame(nullptr);
    cairo_identity_matrix(cr);
    if (!axisAligned(toDevice)) {
        // Turning (the page curl): resampled only where it can show, then composited untransformed.
        cairo_surface_flush(e.surface);
        const auto* src = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(e.surface));
        const bool opaque = cairo_image_surface_get_format(e.surface) == CAIRO_FORMAT_RGB24;
        const Bounds limit{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
        if (!e.rowRuns)
            e.rowRuns = TurnedImage::RowRuns::of(src, int(iw), int(ih),
                                                 cairo_image_surface_get_stride(e.surface), opaque);
        const TurnedImage::RowRuns* runs = &*e.rowRuns;
        // Straight onto the frame only while drawing into the frame itself, not a group's drawing.
        if (turnedClip.empty() && looseClips == 0 && cairo_get_group_target(cr) == frameSurface) {
            // The only clip in force is the cull rectangle (the fold's shadow strips): the image
            // goes straight onto the frame as it is sampled, with no scratch buffer to clear.
            cairo_surface_flush(frameSurface);
            auto* frame = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(frameSurface));
            if (turned.drawOver(src, int(iw), int(ih), cairo_image_surface_get_stride(e.surface), opaque,
                                toDevice, limit, alpha, frame, cairo_image_surface_get_stride(frameSurface),
                                hiding ? &hidden : nullptr, runs))
                cairo_surface_mark_dirty_rectangle(frameSurface, turned.x, turned.y, turned.width,
                                                   turned.height);
            return;
        }
        if (!turnedClip.empty() && looseClips == 0 && cairo_get_group_target(cr) == frameSurface) {
            // Cut by one turned rectangle mask (the page curl's back page and its shadow): the
            // image goes straight onto the frame too, each pixel faded by the clip's coverage as
            // cairo computes it, instead of being sampled into a buffer that cairo then composites
            // through the clip.
            if (!turned.place(int(iw), int(ih), toDevice, limit)) return;
            const uint8_t* coverage = coverageOf(turned.x, turned.y, turned.width, turned.height);
            if (!coverage) return;
            cairo_surface_flush(frameSurface);
            auto* frame = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(frameSurface));
            if (turned.drawOverCovered(src, int(iw), int(ih), cairo_image_surface_get_stride(e.surface),
                                       opaque, toDevice, limit, turnedClip, coverage, coverageStride, alpha,
                                       frame, cairo_image_surface_get_stride(frameSurface),
                                       hiding ? &hidden : nullptr, runs))
                cairo_surface_mark_dirty_rectangle(frameSurface, turned.x, turned.y, turned.width,
                                                   turned.height);
            return;
        }
        if (!turned.sample(src, int(iw), int(ih), cairo_image_surface_get_stride(e.surface), opaque, toDevice,
                           limit, turnedClip, nullptr, runs))
            return;
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(turned.pixels.data()), CAIRO_FORMAT_ARGB32, turned.width,
            turned.height, turned.width * 4);
        cairo_set_source_surface(cr, s, turned.x, turned.y);
        if (alpha >= 1) {
            cairo_paint(cr);
        } else {
            cairo_paint_with_alpha(cr, alpha);
        }
        // The source goes before the buffer it points into is used again.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_surface_destroy(s);
        return;
    }
    // Being scaled: resampled through its transform. No clip: a turned clip makes cairo mask the
    // whole frame, many times slower than painting a pattern that ends at the image's own edges.
    setMatrix(cr, toDevice);
    cairo_set_source_surface(cr, e.surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    if (alpha >= 1) {
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, alpha);
    }
}

// Where an opaque image turned and cut by a turned rectangle mask will certainly leave its own
// pixels, whatever lies under them: pixels inside the mask's rectangle (a quarter of a pixel in,
// past the scan converter's rounding) and inside the image by half a source pixel (where its
// resampling starts to fade) and a pixel and a half more (past the half pixel its kept picture
// may move by), within the cull rectangle.
bool Renderer::Impl::coverOf(const Node& n, const Affine& parent, double alpha, const DeviceRect& clip) {
    if (!n.isShown() || n.kind() != Node::Kind::image || !n.mask() || alpha * n.alpha() < 1) return false;
    const Affine m = parent * n.localToParent();
    if (!m.invertible()) return false;
    const auto& img = static_cast<const Image&>(n);
    ImageCache::Entry& e = images.get(img.path());
    if (!e.surface || cairo_image_surface_get_format(e.surface) != CAIRO_FORMAT_RGB24) return false;
    ImageCache::Entry& mask = images.maskEntry(n.mask()->path());
    if (!mask.surface || !images.maskOf(mask) || !mask.maskIsRectangle) return false;
    const Size s = img.size();
    const double iw = cairo_image_surface_get_width(e.surface),
                 ih = cairo_image_surface_get_height(e.surface);
    const Affine toDevice =
        m * Affine::translate(-s.width / 2, -s.height / 2) * Affine::scale(s.width / iw, s.height / ih);
    const Affine toLocal = maskToLocal(n, mask.points);
    const Affine maskDevice = m * toLocal;
    if (axisAligned(toDevice) || axisAligned(maskDevice)) return false;
    const DeviceRect box = clip.meet(contentArea);
    if (box.empty()) return false;
    const Bounds& r = mask.maskRectangle;
    hidden.box = {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    hidden.polygons = {
        {maskDevice.apply({r.x, r.y}), maskDevice.apply({r.x + r.width, r.y}),
         maskDevice.apply({r.x + r.width, r.y + r.height}), maskDevice.apply({r.x, r.y + r.height})},
        {toDevice.apply({0.5, 0.5}), toDevice.apply({iw - 0.5, 0.5}), toDevice.apply({iw - 0.5, ih - 0.5}),
         toDevice.apply({0.5, ih - 0.5})}};
    hidden.margins = {0.25, 1.5};
    return true;
}

// Painting solid through the same clips (the box, then the turned rectangle) into an A8 surface
// over the same rectangle that the image's paint would cover gives exactly the coverage cairo
// composites that paint with: its scan converter sees the same polygon there.
const uint8_t* Renderer::Impl::coverageOf(int x, int y, int width, int height) {
    coverageStride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    if (coverageStride <= 0) return nullptr;
    coverage.assign(size_t(coverageStride) * size_t(height), 0);
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(coverage.data(), CAIRO_FORMAT_A8, width, height, coverageStride);
    cairo_surface_set_device_offset(s, -x, -y);
    cairo_t* cr = cairo_create(s);
    clipTo(cr, turnedClipBox);
    setMatrix(cr, turnedClipMatrix);
    cairo_rectangle(cr, turnedClipRect.x, turnedClipRect.y, turnedClipRect.width, turnedClipRect.height);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    return ok ? coverage.data() : nullptr;
}

// An image is resampled once for its scale and turn and its sub-pixel offset, and then composited
// on whole pixels. At rest it is drawn from the picture made for exactly where it lies, so it
// shows the same pixels as resampling it in every frame would; while it moves (a slide, a scroll)
// its last picture goes to the whole pixel nearest to where it should be (half a pixel off at
// most, and only while it moves) instead of being resampled in every frame of the motion. While
// its scale or turn changes it is drawn through its transform.
bool Renderer::Impl::paintPicture(cairo_t* cr, const Image& img, ImageCache::Entry& e, const Affine& toDevice,
                                  double alpha) {
    ImagePlacement& last = imagePlacements[&img];
    if (last.owner.get() != &img) last = ImagePlacement{img.handle()};
    const bool seen = last.usedInFrame > 0;
    const Affine before = last.device;
    last.device = toDevice;
    last.usedInFrame = frame + 1;
    if (seen && !sameLinearPart(before, toDevice)) {
        last.hasPicture = false;
        ++shortCuts;
        return false;
    }
    const bool moving = seen && (before.tx != toDevice.tx || before.ty != toDevice.ty);
    const ImageCache::PictureKey key = ImageCache::pictureKey(e, toDevice);
    cairo_surface_t* surface = nullptr;
    PixelRect opaque;
    double x = 0, y = 0;
    const bool identity = toDevice.a == 1 && toDevice.b == 0 && toDevice.c == 0 && toDevice.d == 1;
    const bool onPixels =
        key.phaseX % ImageCache::kPhaseSteps == 0 && key.phaseY % ImageCache::kPhaseSteps == 0;
    if (identity && (moving || onPixels)) {
        // Its own pixels are device pixels already.
        if (!onPixels) ++shortCuts;
        surface = e.surface;
        if (!e.opaque) {
            cairo_surface_flush(e.surface);
            e.opaque = cairo_image_surface_get_format(e.surface) == CAIRO_FORMAT_RGB24
                           ? PixelRect{0, 0, cairo_image_surface_get_width(e.surface),
                                       cairo_image_surface_get_height(e.surface)}
                           : opaqueRect(e.surface);
        }
        opaque = *e.opaque;
        x = std::round(toDevice.tx);
        y = std::round(toDevice.ty);
        last.hasPicture = false;
    } else {
        // Moving: the picture it had. At rest (or without one): the one made for where it lies,
        // made now if this frame has room for it.
        const ImageCache::Picture* p = nullptr;
        if (moving && last.hasPicture && last.picture.entry == &e) {
            p = images.keptPicture(last.picture);
            // Not made for where it lies now: put on the nearest whole pixel instead.
            if (p && !(last.picture == key)) ++shortCuts;
        }
        if (!p) {
            // One made ahead (waited for while still being made) is drawn even past the room,
            // and counts as made now: what comes after it is made or not as before.
            p = images.keptPicture(key);
            const bool fresh = !p || p->madeAhead;
            if (!p) {
                // A turned picture goes through pixman's general path, many times slower than
                // resampling the turned image straight into the frame (tens of milliseconds for
                // the page curl's shadow when it first shows): made ahead by the worker that
                // decodes the file, or not at all.
                if (!axisAligned(toDevice)) return false;
                if (pictureRoom <= 0) {
                    ++shortCuts;
                    return false;
                }
                p = images.pictureOf(e, toDevice);
                if (!p) return false;
            }
            if (fresh) {
                p->madeAhead = false;
                pictureRoom -= double(cairo_image_surface_get_width(p->surface)) *
                               double(cairo_image_surface_get_height(p->surface));
            }
            last.picture = key;
            last.hasPicture = true;
        }
        // At rest this is the pixel the corner falls in; moving, the nearest whole-pixel place.
        x = std::round(toDevice.tx - p->phaseX);
        y = std::round(toDevice.ty - p->phaseY);
        surface = p->surface;
        opaque = p->opaque;
        x += p->left;
        y += p->top;
    }
    compositeOver(cr, surface, x, y, opaque, alpha);
    return true;
}

// Composites `s`, its pixel (0, 0) at the whole device pixel (x, y), OVER what is drawn. Where its
// pixels are opaque and the clip lets all of each pixel through, OVER leaves them as they are:
// there it is copied (pixman's fastest path), and only the rest is blended.
void Renderer::Impl::compositeOver(cairo_t* cr, cairo_surface_t* s, double x, double y,
                                   const PixelRect& opaque, double alpha) {
    cairo_identity_matrix(cr);
    auto blend = [&] {
        if (!cleared) clearFrame(nullptr);
        cairo_set_source_surface(cr, s, x, y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        if (alpha >= 1) {
            cairo_paint(cr);
        } else {
            cairo_paint_with_alpha(cr, alpha);
        }
    };
    // Only while every clip in force is a device box, so that the clip is the box its extents give,
    // or that and one turned rectangle (the page cut along the fold).
    if (alpha < 1 || opaque.empty() || looseClips != 0) {
        blend();
        return;
    }
    double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    DeviceRect shown{std::ceil(cx0), std::ceil(cy0), std::floor(cx1), std::floor(cy1)};
    const DeviceRect opaqueAt{x + opaque.x0, y + opaque.y0, x + opaque.x1, y + opaque.y1};
    // What is copied: one box, or under a turned edge one box a band of rows, each band as wide as
    // the turned rectangle holds it whole, so that only a sliver along the edge goes through the
    // edge's coverage.
    std::vector<DeviceRect> copies;
    DeviceRect copy;
    if (turnedClip.empty()) {
        copy = shown.meet(opaqueAt);
        copies.push_back(copy);
    } else {
        shown = shown.meet(turnedClipBox).meet(opaqueAt);
        if (shown.empty()) {
            blend();
            return;
        }
        copy = heldInside(turnedClip, shown);
        constexpr double kBandRows = 64;
        for (double y0 = shown.y0; y0 < shown.y1; y0 += kBandRows) {
            const DeviceRect band =
                heldInside(turnedClip, {shown.x0, y0, shown.x1, std::min(y0 + kBandRows, shown.y1)});
            if (!band.empty()) copies.push_back(band);
        }
    }
    // A small copy saves less than the paints around it cost.
    constexpr double kLeastCopied = 64 * 64;
    if (copy.empty() || (copy.x1 - copy.x0) * (copy.y1 - copy.y0) < kLeastCopied) {
        blend();
        return;
    }
    // The first thing drawn into the frame: what it covers need not be cleared first.
    if (!cleared) {
        if (cr == frameCr && cairo_get_group_target(cr) == frameSurface) {
            clearFrame(&copy);
        } else {
            clearFrame(nullptr);
        }
    }
    // The boxes lie within every clip in force, whole pixels inside any turned edge: they alone are
    // the clip of the copy. What a cover ahead will paint over is left out.
    cairo_save(cr);
    cairo_reset_clip(cr);
    bool any = false;
    for (const DeviceRect& c : copies)
        for (const DeviceRect& piece : uncovered(cr, c)) {
            cairo_rectangle(cr, piece.x0, piece.y0, piece.x1 - piece.x0, piece.y1 - piece.y0);
            any = true;
        }
    if (any) {
        cairo_clip(cr);
        cairo_set_source_surface(cr, s, x, y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    } else {
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    // The rest of the picture is blended, within the clips in force.
    const DeviceRect all{x, y, x + cairo_image_surface_get_width(s), y + cairo_image_surface_get_height(s)};
    const DeviceRect clipped{cx0, cy0, cx1, cy1};
    for (const DeviceRect& r : merged(without(all, copies))) {
        if (r.meet(clipped).empty()) continue;
        cairo_save(cr);
        clipTo(cr, r);
        blend();
        cairo_restore(cr);
    }
}

PangoLayout* Renderer::Impl::layoutOf(const Text& t, const Affine& m) {
    TextLayout& kept = textLayouts[&t];
    const TextScale scale{m.a, m.b, m.c, m.d};
    const bool same = kept.layout && kept.text == t.text() && kept.style == t.style();
    // Scaled (or turned) anew in this frame and in the one before, as a pulse or a zoom is: drawn
    // through its transform from one layout made for every scale, instead of being shaped again
    // in every frame. Its glyphs then lie where they fall rather than on whole device pixels,
    // only while it moves; once it rests, it is shaped for its scale as before.
    const bool scaling = same && kept.usedInFrame == frame - 1 && kept.drawnScale != scale;
    const bool animated = scaling && kept.scaling;
    kept.scaling = scaling;
    kept.drawnScale = scale;
    kept.usedInFrame = frame;
    if (same && kept.scale == scale) return kept.layout;
    if (animated) {
        if (!kept.scalable) {
            kept.scalable = text.scalableLayout(t.text(), t.style());
            g_object_ref(kept.scalable);
        }
        drewInterim = true;
        ++shortCuts;
        return kept.scalable;
    }
    if (kept.layout) g_object_unref(kept.layout);
    if (kept.scalable && !same) {
        g_object_unref(kept.scalable);
        kept.scalable = nullptr;
    }
    kept.layout = text.layout(t.text(), t.style(), scale);
    kept.scale = scale;
    g_object_ref(kept.layout);
    kept.text = t.text();
    kept.style = t.style();
    return kept.layout;
}

void Renderer::Impl::forgetOldLayouts() {
    if (frame % kTextLayoutFrames != 0) return;
    forgetUnseen(keptGroups, frame, [&](KeptGroup& k) { dropKept(k); });
    // A placement is noted for the frame after the one that drew it.
    forgetUnseen(imagePlacements, frame + 1, [](ImagePlacement&) {});
    forgetUnseen(subtreeInks, frame, [](SubtreeInk&) {});
    forgetUnseen(textLayouts, frame, [&](TextLayout& t) { forget(t); });
}

void Renderer::Impl::drawText(cairo_t* cr, const Text& t, const Affine& m, double alpha) {
    if (t.text().empty()) return;
    // Laid out once for its scale, not every frame: only a change of text, style or scale
    // shapes it again.
    PangoLayout* layout = layoutOf(t, m);
    const Bounds b = t.localBounds();
    auto show = [&](double dy, const Color& c) {
        cairo_move_to(cr, b.x, b.y + dy);
        setColor(cr, c, alpha);
        pango_cairo_show_layout(cr, layout);
    };
    if (t.kind() == Node::Kind::embossedText) {
        const auto& e = static_cast<const EmbossedText&>(t);
        show(1, e.highlight());
        show(-1, e.shadow());
    }
    show(0, t.color());
}

Renderer::Renderer(std::string resourcesDir) : impl_(std::make_unique<Impl>(resourcesDir)) {}
Renderer::~Renderer() = default;

void Renderer::setContentScale(double scale) {
    // An image given no size takes its file's, which may differ between the 1x and 2x files.
    if (scale != impl_->images.contentScale()) impl_->subtreeInks.clear();
    impl_->images.setContentScale(scale);
    impl_->text.setContentScale(scale);
}

void Renderer::render(const Node& root, const Letterbox& screen, PixelBuffer& into, Color background) {
    setContentScale(screen.scale());
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(into.data()),
                                            CAIRO_FORMAT_ARGB32, into.width(), into.height(), into.stride());
    cairo_t* cr = cairo_create(s);
    impl_->frameSurface = s;
    impl_->frameCr = cr;
    impl_->clearColor = background;
    impl_->cleared = false;
    const DeviceRect frameRect{0, 0, double(into.width()), double(into.height())};
    const double k = screen.scale();
    impl_->contentArea =
        DeviceRect{screen.offsetX(), screen.offsetY(), screen.offsetX() + Letterbox::kContentWidth * k,
                   screen.offsetY() + Letterbox::kContentHeight * k}
            .snapped();
    const Affine toDevice = Affine::translate(screen.offsetX(), screen.offsetY()) * Affine::scale(k, k);
    impl_->rootToDevice = toDevice;
    impl_->findOccluder(root, toDevice, frameRect);
    impl_->findCovers(root, toDevice, frameRect);
    // An eighth of the frame: one full-screen background, or the icons of a list.
    impl_->drewInterim = false;
    impl_->pictureRoom = std::max(double(into.width()) * into.height() / 8, 320.0 * 480 * k * k / 4);
    impl_->draw(cr, root, toDevice, 1, frameRect, false);
    if (!impl_->cleared) impl_->clearFrame(nullptr);
    impl_->covers.clear();
    impl_->leftToCoversLast = impl_->leftToCovers;
    impl_->leftToCovers = 0;
    ++impl_->frame;
    impl_->forgetOldLayouts();
    impl_->images.trim();
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    impl_->frameSurface = nullptr;
    impl_->frameCr = nullptr;
}

Size Renderer::measure(const std::string& text, const TextStyle& style) {
    return impl_->text.measure(text, style);
}

TextFitting Renderer::fit(const std::string& text, const TextStyle& style) {
    return impl_->text.fit(text, style);
}

Size Renderer::naturalSize(const std::string& path) {
    // The same for a mask-only entry, which need not be decoded whole for it.
    return impl_->images.maskEntry(path).points;
}

double Renderer::greyAt(const std::string& path, Point p) {
    return impl_->images.greyAt(path, p);
}

double Renderer::alphaAt(const std::string& path, Point p) {
    return impl_->images.alphaAt(path, p);
}

void Renderer::prepare(const std::string& path, bool asMask) {
    if (!asMask) {
        // Decoded beside the building of the screen; the first frame that draws it takes it.
        impl_->images.ahead(path);
        return;
    }
    // Its mask and raster are made beside the building of the screen too.
    impl_->images.aheadAsMask(path);
}

void Renderer::prepareImage(const Image& image) {
    // Where it lies now, composed from the top down as the frame composes it. A frame that draws
    // it elsewhere (it moved, or lies in a group drawn aside) makes its own picture.
    std::optional<Affine> m = impl_->rootToDevice;
    if (m && image.hasOwnSize()) {
        std::vector<const Node*> chain;
        for (const Node* n = &image; n; n = n->parent()) chain.push_back(n);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) *m = *m * (*it)->localToParent();
        const Size s = image.size();
        const Affine corner = *m * Affine::translate(-s.width / 2, -s.height / 2);
        // Scaled or turned (a hint's tilted finger), not mirrored.
        const bool kept = axisAligned(corner) ? corner.a > 0 && corner.d > 0
                                              : corner.a * corner.d - corner.b * corner.c > 0;
        if (kept) {
            impl_->images.aheadAsPicture(image.path(), corner, s);
            return;
        }
    }
    prepare(image.path(), false);
}

bool Renderer::drewInterim() const {
    return impl_->drewInterim;
}

Renderer::KeptGroupCounts Renderer::keptGroupCounts() const {
    return impl_->keptCounts;
}

void Renderer::setLeavesToCovers(bool on) {
    impl_->leavesToCovers = on;
}

long Renderer::pixelsLeftToCovers() const {
    return long(impl_->leftToCoversLast);
}

size_t Renderer::imageBytes() const {
    return impl_->images.bytes();
}

bool Renderer::usesAppFontConfig() const {
    return impl_->text.usesAppFontConfig();
}

}  // namespace eng
