#pragma once
#include <algorithm>
#include <cmath>

namespace eng {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

// An axis-aligned rectangle; an empty one (width or height <= 0) contains nothing.
struct Bounds {
    double x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const {
        return !empty() && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // The smallest rectangle holding both; an empty side is ignored.
    Bounds united(const Bounds& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        const double r = std::max(x + width, o.x + o.width), b = std::max(y + height, o.y + o.height);
        return {l, t, r - l, b - t};
    }
};

// A 2D affine map p' = (a*x + c*y + tx, b*x + d*y + ty), the same layout cairo uses.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees, clockwise on screen because y points down.
    static Affine rotate(double degrees) {
        const double r = degrees * M_PI / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // (*this * o)(p) == (*this)(o(p)): o is applied first.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    // A map that squashes to a line (a scale of 0) has no inverse; callers treat it as "hits nothing".
    bool invertible() const { return std::abs(determinant()) > 1e-12; }
    Affine inverted() const {
        const double det = determinant();
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

// The axis-aligned bounds of a rectangle after a map.
inline Bounds mapBounds(const Affine& m, const Bounds& b) {
    if (b.empty()) return {};
    const Point p[] = {m.apply({b.x, b.y}), m.apply({b.x + b.width, b.y}), m.apply({b.x, b.y + b.height}),
                       m.apply({b.x + b.width, b.y + b.height})};
    double l = p[0].x, r = l, t = p[0].y, btm = t;
    for (const Point& q : p) {
        l = std::min(l, q.x);
        r = std::max(r, q.x);
        t = std::min(t, q.y);
        btm = std::max(btm, q.y);
    }
    return {l, t, r - l, btm - t};
}

}  // namespace eng
