#include "engine/display/LayoutAudit.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "engine/display/DisplayContext.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/MaskGeometry.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"

namespace eng {

namespace {

constexpr double kSlack = 1;           // points a text may reach past its place before it counts
constexpr double kOverhang = 3;        // a glyph's swash may reach this far out of its box
constexpr double kMinAlpha = 0.1;      // fainter than this, a text is not really seen
constexpr double kOpaque = 0.9;        // an object this opaque hides what lies below it
constexpr int kSamples = 5;            // samples per side when asking what covers a rectangle
constexpr double kShadowDistance = 3;  // a copy of a text this near is its shadow
// Texts side by side on one line closer than this share of their size read as one word (a space
// leaves about twice as much between the glyphs).
constexpr double kWordGap = 0.3;

Bounds intersect(const Bounds& a, const Bounds& b) {
    const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    const double r = std::min(a.x + a.width, b.x + b.width), btm = std::min(a.y + a.height, b.y + b.height);
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}

Bounds inset(const Bounds& b, double d) {
    return {b.x + d, b.y + d, b.width - 2 * d, b.height - 2 * d};
}

bool within(const Bounds& inner, const Bounds& outer, double slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Something drawn: a text, or an object that may hide what lies below it.
struct Drawn {
    const Node* node;
    Affine toContent;
    double alpha;
    std::optional<Bounds> clip;  // the masks above it, in content points
    std::optional<Bounds> laid;  // the same as the screen laid them out, before the bands cut them
    int order;
};

struct TextItem {
    Drawn drawn;
    const Text* text;
    Bounds box, ink, visible;
};

class Auditor {
  public:
    Auditor(Bounds screen, Bounds content) : screen_(screen), content_(content) {}

    void walk(const Node& n, const Affine& parent, double parentAlpha, std::optional<Bounds> clip,
              std::optional<Bounds> laid) {
        if (!n.isShown()) return;
        const double alpha = parentAlpha * n.alpha();
        const Affine m = parent * n.localToParent();
        if (!m.invertible()) return;
        // A mask or a clip rectangle shows nothing in the letterbox bands (as the renderer draws).
        const auto cut = [&](const Bounds& shows) {
            laid = laid ? intersect(*laid, shows) : shows;
            clip = intersect(*laid, content_);
        };
        if (n.mask()) cut(maskShowing(n, m));
        if (n.kind() == Node::Kind::group)
            if (const auto& r = static_cast<const Group&>(n).clipRect()) cut(mapBounds(m, *r));
        if (laid && laid->empty()) return;
        Drawn d{&n, m, alpha, clip, laid, order_++};
        switch (n.kind()) {
            case Node::Kind::group: {
                const auto& g = static_cast<const Group&>(n);
                for (size_t i = 0; i < g.numChildren(); ++i) walk(g.child(i), m, alpha, clip, laid);
                break;
            }
            case Node::Kind::text:
            case Node::Kind::embossedText:
                addText(d, static_cast<const Text&>(n));
                break;
            case Node::Kind::image:
            case Node::Kind::rect:
            case Node::Kind::roundedRect:
                if (alpha >= kOpaque) covers_.push_back(d);
                break;
            case Node::Kind::line:
                break;
        }
    }

    std::vector<LayoutIssue> issues() {
        std::vector<LayoutIssue> out = sideways_;
        std::vector<const TextItem*> seen;
        for (const TextItem& t : texts_) {
            const int hidden = hiddenSamples(t.visible, t.drawn.order);
            if (hidden == kSamples * kSamples) continue;  // wholly under something opaque
            seen.push_back(&t);
            const auto issue = [&](LayoutIssue::Kind k, Bounds place, const Text* other = nullptr) {
                out.push_back({k, t.text, other, t.ink, place});
            };
            if (t.text->style().fits() && !within(t.ink, t.box, kOverhang))
                issue(LayoutIssue::Kind::outsideBox, t.box);
            if (t.drawn.clip) {
                const Bounds& c = *t.drawn.clip;
                if (t.ink.x < c.x - kSlack || t.ink.y < c.y - kSlack ||
                    t.ink.x + t.ink.width > c.x + c.width + kSlack)
                    issue(LayoutIssue::Kind::cutByClip, c);
            }
            if (!within(t.visible, screen_, kSlack)) issue(LayoutIssue::Kind::offScreen, screen_);
            if (const Bounds band = bandOf(t); !band.empty()) issue(LayoutIssue::Kind::inBand, band);
            if (hidden > 0) issue(LayoutIssue::Kind::partlyCovered, coverOf(t.visible, t.drawn.order));
        }
        for (size_t i = 0; i < seen.size(); ++i) {
            for (size_t j = i + 1; j < seen.size(); ++j) {
                const TextItem& a = *seen[i];  // drawn first
                const TextItem& b = *seen[j];
                Bounds both = intersect(inset(a.visible, kSlack), inset(b.visible, kSlack));
                if (both.empty())
                    both = sideBySide(a.visible, b.visible,
                                      std::min(a.text->fitting().size * a.drawn.toContent.a,
                                               b.text->fitting().size * b.drawn.toContent.a));
                if (both.empty() || isShadow(a, b)) continue;
                // Where something opaque lies above the first text, the two are not seen together.
                if (hiddenSamples(both, a.drawn.order) == kSamples * kSamples) continue;
                out.push_back({LayoutIssue::Kind::overlap, b.text, a.text, b.ink, a.ink});
            }
        }
        return out;
    }

  private:
    void addText(const Drawn& d, const Text& t) {
        if (t.text().empty() || d.alpha * t.color().a < kMinAlpha) return;
        const Bounds local = t.localBounds();
        const TextFitting f = t.fitting();
        const Bounds inkLocal{local.x + f.ink.x, local.y + f.ink.y, f.ink.width, f.ink.height};
        TextItem item{d, &t, mapBounds(d.toContent, local), mapBounds(d.toContent, inkLocal), {}};
        if (item.ink.empty()) return;  // blanks only
        item.visible = d.clip ? intersect(item.ink, *d.clip) : item.ink;
        // Where its clip was laid out into a band, the band hides what the screen meant to show at
        // its top or sides (at the bottom, as at a list's bottom edge, rows may be cut).
        if (d.laid) {
            const Bounds meant = intersect(item.ink, *d.laid);
            const Bounds& c = *d.clip;
            if (!meant.empty() && (meant.y < c.y - kSlack || meant.x < c.x - kSlack ||
                                   meant.x + meant.width > c.x + c.width + kSlack)) {
                sideways_.push_back({LayoutIssue::Kind::cutByClip, &t, nullptr, item.ink, c});
                return;
            }
        }
        if (item.visible.empty()) {
            // Scrolled away above or below its clip is where a list keeps it; beside the clip,
            // on the screen, it is a text that ran out of its place sideways.
            const Bounds& c = *d.clip;
            const bool beside = item.ink.y < c.y + c.height && item.ink.y + item.ink.height > c.y;
            if (beside && !intersect(item.ink, screen_).empty())
                sideways_.push_back({LayoutIssue::Kind::cutByClip, &t, nullptr, item.ink, c});
            return;
        }
        // Parked off the screen (a title waiting to slide in) is not drawn where anyone sees it.
        if (intersect(item.visible, screen_).empty()) return;
        texts_.push_back(item);
    }

    // The band a text shows in, outside the content area.
    Bounds bandOf(const TextItem& t) const {
        if (within(t.visible, content_, kSlack)) return {};
        const double cr = content_.x + content_.width, cb = content_.y + content_.height;
        const double sr = screen_.x + screen_.width, sb = screen_.y + screen_.height;
        const Bounds bands[] = {{screen_.x, screen_.y, screen_.width, content_.y - screen_.y},
                                {screen_.x, cb, screen_.width, sb - cb},
                                {screen_.x, content_.y, content_.x - screen_.x, content_.height},
                                {cr, content_.y, sr - cr, content_.height}};
        for (const Bounds& b : bands)
            if (!intersect(inset(t.visible, kSlack), b).empty()) return b;
        return {};
    }

    // The content rectangle where a mask shows anything, from its grey levels.
    Bounds maskShowing(const Node& n, const Affine& toContent) {
        ImageSource* images = n.context() ? n.context()->images : nullptr;
        if (!images) return {};
        const std::string& path = n.mask()->path();
        const Size size = images->naturalSize(path);
        auto it = maskBounds_.find(path);
        if (it == maskBounds_.end()) {
            double l = size.width, t = size.height, r = 0, b = 0;
            for (double y = 0.5; y < size.height; y += 1) {
                for (double x = 0.5; x < size.width; x += 1) {
                    if (images->greyAt(path, {x, y}) < 0.5) continue;
                    l = std::min(l, x - 0.5);
                    t = std::min(t, y - 0.5);
                    r = std::max(r, x + 0.5);
                    b = std::max(b, y + 0.5);
                }
            }
            it = maskBounds_.emplace(path, r > l && b > t ? Bounds{l, t, r - l, b - t} : Bounds{}).first;
        }
        return mapBounds(toContent * maskToLocal(n, size), it->second);
    }

    bool covered(const Drawn& c, Point p) const {
        if (c.clip && !c.clip->contains(p)) return false;
        const Point local = c.toContent.inverted().apply(p);
        const Bounds lb = c.node->localBounds();
        if (!lb.contains(local)) return false;
        if (c.node->kind() == Node::Kind::image) {
            const auto& img = static_cast<const Image&>(*c.node);
            ImageSource* images = img.context() ? img.context()->images : nullptr;
            if (!images) return false;
            const Size natural = images->naturalSize(img.path());
            if (natural.width <= 0 || natural.height <= 0) return false;
            const Point at{(local.x - lb.x) * natural.width / lb.width,
                           (local.y - lb.y) * natural.height / lb.height};
            return images->alphaAt(img.path(), at) * c.alpha >= kOpaque;
        }
        const auto& r = static_cast<const Rect&>(*c.node);
        if (r.fill().a * c.alpha < kOpaque) return false;
        if (c.node->kind() == Node::Kind::roundedRect) {
            const double rad = static_cast<const RoundedRect&>(r).cornerRadius();
            const bool inCross = (local.x >= lb.x + rad && local.x <= lb.x + lb.width - rad) ||
                                 (local.y >= lb.y + rad && local.y <= lb.y + lb.height - rad);
            if (!inCross) return false;
        }
        return true;
    }

    template <class F>
    void forSamples(const Bounds& b, F f) const {
        for (int i = 0; i < kSamples; ++i)
            for (int j = 0; j < kSamples; ++j)
                f(Point{b.x + b.width * (i + 0.5) / kSamples, b.y + b.height * (j + 0.5) / kSamples});
    }

    // How many samples of a rectangle lie under something opaque drawn after `order`.
    int hiddenSamples(const Bounds& b, int order) const {
        int hidden = 0;
        forSamples(b, [&](Point p) {
            for (const Drawn& c : covers_)
                if (c.order > order && covered(c, p)) {
                    ++hidden;
                    break;
                }
        });
        return hidden;
    }

    Bounds coverOf(const Bounds& b, int order) const {
        Bounds out;
        forSamples(b, [&](Point p) {
            for (const Drawn& c : covers_)
                if (c.order > order && covered(c, p)) {
                    out = out.united(c.node->contentBounds());
                    break;
                }
        });
        return out;
    }

    // The gap between two texts that share most of a line when it is too small to read them apart.
    static Bounds sideBySide(const Bounds& a, const Bounds& b, double minSize) {
        const double top = std::max(a.y, b.y), bottom = std::min(a.y + a.height, b.y + b.height);
        if (bottom - top < 0.5 * std::min(a.height, b.height)) return {};
        const double gapL = std::min(a.x + a.width, b.x + b.width), gapR = std::max(a.x, b.x);
        if (gapR - gapL >= kWordGap * minSize) return {};
        return {std::min(gapL, gapR) - 0.5, top, std::abs(gapR - gapL) + 1, bottom - top};
    }

    static bool isShadow(const TextItem& a, const TextItem& b) {
        return a.text->text() == b.text->text() && std::abs(a.ink.x - b.ink.x) <= kShadowDistance &&
               std::abs(a.ink.y - b.ink.y) <= kShadowDistance;
    }

    Bounds screen_, content_;
    int order_ = 0;
    std::vector<Drawn> covers_;
    std::vector<TextItem> texts_;
    std::vector<LayoutIssue> sideways_;  // texts wholly hidden beside their clip
    std::map<std::string, Bounds> maskBounds_;
};

std::string rect(const Bounds& b) {
    char s[96];
    std::snprintf(s, sizeof s, "(%.0f,%.0f %.0fx%.0f)", b.x, b.y, b.width, b.height);
    return s;
}

std::string quoted(const Text& t) {
    std::string s = t.text();
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    std::string out = "\"";
    for (char c : s) out += c == '\n' ? ' ' : c;
    char style[80];
    std::snprintf(style, sizeof style, "\" [%s %.1f", t.style().font.c_str(), t.fitting().size);
    out += style;
    if (t.style().fits()) {
        char box[64];
        std::snprintf(box, sizeof box, ", box %.0fx%.0f", t.style().boxWidth, t.style().boxHeight);
        out += box;
    }
    return out + "]";
}

}  // namespace

const char* kindName(LayoutIssue::Kind kind) {
    switch (kind) {
        case LayoutIssue::Kind::outsideBox:
            return "outside";
        case LayoutIssue::Kind::cutByClip:
            return "clipped";
        case LayoutIssue::Kind::offScreen:
            return "offscreen";
        case LayoutIssue::Kind::overlap:
            return "overlap";
        case LayoutIssue::Kind::partlyCovered:
            return "covered";
        case LayoutIssue::Kind::inBand:
            return "band";
    }
    return "?";
}

std::string LayoutIssue::describe() const {
    const std::string what = text ? quoted(*text) : "?";
    switch (kind) {
        case Kind::outsideBox:
            return what + " draws " + rect(ink) + " outside its box " + rect(place);
        case Kind::cutByClip:
            return what + " draws " + rect(ink) + " but its clip shows only " + rect(place);
        case Kind::offScreen:
            return what + " draws " + rect(ink) + " partly off the screen " + rect(place);
        case Kind::overlap:
            return what + " " + rect(ink) + " draws over " + (other ? quoted(*other) : "?") + " " +
                   rect(place);
        case Kind::partlyCovered:
            return what + " " + rect(ink) + " is partly hidden under " + rect(place);
        case Kind::inBand:
            return what + " draws " + rect(ink) + " in the letterbox band " + rect(place);
    }
    return what;
}

std::vector<LayoutIssue> auditLayout(const Node& root, Bounds screen) {
    Auditor a(screen, screen);
    a.walk(root, root.parent() ? root.parent()->localToContent() : Affine{}, 1, std::nullopt, std::nullopt);
    return a.issues();
}

std::vector<LayoutIssue> auditLayout(const Node& root, const Letterbox& screen) {
    Auditor a({screen.screenOriginX(), screen.screenOriginY(), screen.screenWidth(), screen.screenHeight()},
              {0, 0, Letterbox::kContentWidth, Letterbox::kContentHeight});
    a.walk(root, root.parent() ? root.parent()->localToContent() : Affine{}, 1, std::nullopt, std::nullopt);
    return a.issues();
}

}  // namespace eng
