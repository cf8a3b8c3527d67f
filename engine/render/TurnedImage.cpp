#include "engine/render/TurnedImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <emmintrin.h>

namespace eng {

namespace {

// The x range a convex polygon covers within the band of rows [y0, y1): the band meets the
// polygon's inside, so its extremes lie on the polygon's edges.
bool spanOf(const std::vector<Point>& poly, double y0, double y1, double& left, double& right) {
    left = INFINITY;
    right = -INFINITY;
    for (size_t i = 0; i < poly.size(); ++i) {
        Point a = poly[i], b = poly[(i + 1) % poly.size()];
        if (a.y > b.y) std::swap(a, b);
        if (b.y < y0 || a.y > y1) continue;
        auto xAt = [&](double y) { return b.y == a.y ? a.x : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); };
        const double ya = std::max(a.y, y0), yb = std::min(b.y, y1);
        const double xa = xAt(ya), xb = b.y == a.y ? b.x : xAt(yb);
        left = std::min({left, xa, xb});
        right = std::max({right, xa, xb});
    }
    return left <= right;
}

// One step of bilinear interpolation of premultiplied pixels, two channels at a time in 16-bit
// lanes; `w` is the weight of `b`, 0..256.
inline uint32_t lerp(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = (((a & 0xff00ffu) * (256 - w) + (b & 0xff00ffu) * w) >> 8) & 0xff00ffu;
    const uint32_t ag = (((a >> 8) & 0xff00ffu) * (256 - w) + ((b >> 8) & 0xff00ffu) * w) & 0xff00ff00u;
    return rb | ag;
}

// With pixman's 7-bit weights, widened to 8.
inline uint32_t bilinear(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t distx, uint32_t disty) {
    return lerp(lerp(tl, tr, distx << 1), lerp(bl, br, distx << 1), disty << 1);
}

// Four pixels at once (SSE2, which every x86-64 has): the same arithmetic as bilinear() above in
// 16-bit lanes, two pixels to a register.
inline __m128i lerp4(__m128i a, __m128i b, __m128i w) {
    // a + (b - a) * w / 256 would need signed lanes; (a * (256 - w) + b * w) >> 8 stays unsigned
    // and below 2^16 for 8-bit channels.
    const __m128i iw = _mm_sub_epi16(_mm_set1_epi16(256), w);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, iw), _mm_mullo_epi16(b, w)), 8);
}

// Four pixels whose neighbourhoods all lie inside the image, the first at (u, v) in 16.16 source
// pixels, each next one (du, dv) further.
inline void bilinear4(const unsigned char* base, int stride, uint32_t fill, int64_t u, int64_t v, int64_t du,
                      int64_t dv, uint32_t* out) {
    uint32_t tl[4], tr[4], bl[4], br[4];
    short dx[4], dy[4];
    for (int k = 0; k < 4; ++k, u += du, v += dv) {
        const auto* r0 =
            reinterpret_cast<const uint32_t*>(base + size_t(v >> 16) * size_t(stride)) + (u >> 16);
        const auto* r1 =
            reinterpret_cast<const uint32_t*>(reinterpret_cast<const unsigned char*>(r0) + stride);
        tl[k] = r0[0] | fill, tr[k] = r0[1] | fill, bl[k] = r1[0] | fill, br[k] = r1[1] | fill;
        dx[k] = short(((u >> 9) & 0x7f) << 1), dy[k] = short(((v >> 9) & 0x7f) << 1);
    }
    const __m128i zero = _mm_setzero_si128();
    // Built from registers, not loaded from the arrays just written: a wide load of four narrow
    // stores stalls.
    auto pixels = [](const uint32_t* p) { return _mm_set_epi32(int(p[3]), int(p[2]), int(p[1]), int(p[0])); };
    const __m128i vtl = pixels(tl), vtr = pixels(tr), vbl = pixels(bl), vbr = pixels(br);
    // Each pixel's weight in all four of its lanes, two pixels to a register.
    const __m128i wx[2] = {_mm_set_epi16(dx[1], dx[1], dx[1], dx[1], dx[0], dx[0], dx[0], dx[0]),
                           _mm_set_epi16(dx[3], dx[3], dx[3], dx[3], dx[2], dx[2], dx[2], dx[2])};
    const __m128i wy[2] = {_mm_set_epi16(dy[1], dy[1], dy[1], dy[1], dy[0], dy[0], dy[0], dy[0]),
                           _mm_set_epi16(dy[3], dy[3], dy[3], dy[3], dy[2], dy[2], dy[2], dy[2])};
    const __m128i lo = lerp4(lerp4(_mm_unpacklo_epi8(vtl, zero), _mm_unpacklo_epi8(vtr, zero), wx[0]),
                             lerp4(_mm_unpacklo_epi8(vbl, zero), _mm_unpacklo_epi8(vbr, zero), wx[0]), wy[0]);
    const __m128i hi = lerp4(lerp4(_mm_unpackhi_epi8(vtl, zero), _mm_unpackhi_epi8(vtr, zero), wx[1]),
                             lerp4(_mm_unpackhi_epi8(vbl, zero), _mm_unpackhi_epi8(vbr, zero), wx[1]), wy[1]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(lo, hi));
}

// x * a / 255 for each of the four channels, rounded as pixman does.
inline uint32_t mulUn8(uint32_t x, uint32_t a) {
    uint32_t rb = (x & 0xff00ffu) * a + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    uint32_t ag = ((x >> 8) & 0xff00ffu) * a + 0x800080u;
    ag = (ag + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// a * b / 255 as cairo's span compositor rounds it.
inline uint32_t mul8(uint32_t a, uint32_t b) {
    const auto t = uint16_t(a * b + 0x7f);
    return uint32_t(((t >> 8) + t) >> 8) & 0xff;
}

// a + b for each channel, saturating at 255.
inline uint32_t addUn8(uint32_t a, uint32_t b) {
    uint32_t rb = (a & 0xff00ffu) + (b & 0xff00ffu);
    rb = (rb | (0x1000100u - ((rb >> 8) & 0x10001u))) & 0xff00ffu;
    uint32_t ag = ((a >> 8) & 0xff00ffu) + ((b >> 8) & 0xff00ffu);
    ag = (ag | (0x1000100u - ((ag >> 8) & 0x10001u))) & 0xff00ffu;
    return rb | (ag << 8);
}

// s OVER d, s already faded by its coverage.
inline uint32_t over(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 255) return s;
    return addUn8(s, mulUn8(d, 255 - a));
}

// Four pixels s OVER d at once, as pixman's SSE2 path computes them: d * (255 - alpha(s)) / 255
// rounded, then added to s with saturation.
inline void over4(const uint32_t* s, uint32_t* d) {
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m128i zero = _mm_setzero_si128(), x80 = _mm_set1_epi16(0x80), x101 = _mm_set1_epi16(0x101);
    // 255 - alpha of each pixel in all four of its 16-bit lanes.
    const __m128i a = _mm_srli_epi32(src, 24);
    const __m128i ia = _mm_sub_epi32(_mm_set1_epi32(255), a);
    const __m128i ia2 = _mm_or_si128(ia, _mm_slli_epi32(ia, 16));
    const __m128i iaLo = _mm_unpacklo_epi32(ia2, ia2), iaHi = _mm_unpackhi_epi32(ia2, ia2);
    auto mul = [&](__m128i x, __m128i w) {
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(x, w), x80), x101);
    };
    const __m128i lo = mul(_mm_unpacklo_epi8(dst, zero), iaLo);
    const __m128i hi = mul(_mm_unpackhi_epi8(dst, zero), iaHi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_adds_epu8(src, _mm_packus_epi16(lo, hi)));
}

}  // namespace

bool TurnedImage::sample(const uint32_t* src, int sw, int sh, int stride, bool opaque, const Affine& toDevice,
                         const Bounds& limit, const std::vector<Point>& clip) {
    return run(src, sw, sh, stride, opaque, toDevice, limit, clip, 1, nullptr, 0, {nullptr, 0});
}

bool TurnedImage::drawOver(const uint32_t* src, int sw, int sh, int stride, bool opaque,
                           const Affine& toDevice, const Bounds& limit, double alpha, uint32_t* dst,
                           int dstStride) {
    return run(src, sw, sh, stride, opaque, toDevice, limit, {}, alpha, dst, dstStride, {nullptr, 0});
}

bool TurnedImage::drawOverCovered(const uint32_t* src, int sw, int sh, int stride, bool opaque,
                                  const Affine& toDevice, const Bounds& limit, const std::vector<Point>& clip,
                                  const uint8_t* coverage, int coverageStride, double alpha, uint32_t* dst,
                                  int dstStride) {
    return run(src, sw, sh, stride, opaque, toDevice, limit, clip, alpha, dst, dstStride,
               {coverage, coverageStride});
}

namespace {
// Bilinear sampling reaches half a source pixel past the image: its outline grows by that.
constexpr double kGrow = 0.5 + 1e-6;
}  // namespace

bool TurnedImage::place(int sw, int sh, const Affine& toDevice, const Bounds& limit) {
    if (!toDevice.invertible() || sw <= 0 || sh <= 0) return false;
    Bounds reach = mapBounds(toDevice, {-kGrow, -kGrow, sw + 2 * kGrow, sh + 2 * kGrow});
    const double x0 = std::max(std::floor(reach.x), std::floor(limit.x));
    const double y0 = std::max(std::floor(reach.y), std::floor(limit.y));
    const double x1 = std::min(std::ceil(reach.x + reach.width), std::ceil(limit.x + limit.width));
    const double y1 = std::min(std::ceil(reach.y + reach.height), std::ceil(limit.y + limit.height));
    if (x1 <= x0 || y1 <= y0) return false;
    x = int(x0), y = int(y0), width = int(x1 - x0), height = int(y1 - y0);
    return true;
}

bool TurnedImage::run(const uint32_t* src, int sw, int sh, int stride, bool opaque, const Affine& toDevice,
                      const Bounds& limit, const std::vector<Point>& clip, double alpha, uint32_t* dst,
                      int dstStride, Covered covered) {
    if (!place(sw, sh, toDevice, limit)) return false;
    const double grow = kGrow;
    const std::vector<Point> outline = {toDevice.apply({-grow, -grow}), toDevice.apply({sw + grow, -grow}),
                                        toDevice.apply({sw + grow, sh + grow}),
                                        toDevice.apply({-grow, sh + grow})};
    if (dst) {
        row_.resize(size_t(width) + 4);
    } else {
        pixels.assign(size_t(width) * size_t(height), 0);
    }
    const auto fade = uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    if (fade == 0) return false;
    // A paint's alpha as cairo keeps it (16 bits) and hands it on to its span compositor (8 bits).
    const auto op = uint32_t(std::clamp(alpha, 0.0, 1.0) * 65535 + 0.5) >> 8;
    const Affine inv = toDevice.inverted();
    // 16.16 fixed point, as pixman steps through a row.
    auto fixed = [](double v) { return int64_t(std::llround(v * 65536.0)); };
    const int64_t du = fixed(inv.a), dv = fixed(inv.b);
    const auto* base = reinterpret_cast<const unsigned char*>(src);
    // RGB24 leaves the top byte undefined: every pixel inside the image is opaque.
    const uint32_t fill = opaque ? 0xff000000u : 0;
    auto at = [&](int u, int v) -> uint32_t {
        if (u < 0 || v < 0 || u >= sw || v >= sh) return 0;
        return reinterpret_cast<const uint32_t*>(base + size_t(v) * size_t(stride))[u] | fill;
    };
    // Whether a pixel's whole neighbourhood lies inside the image. Along a row the pixels that do
    // form one run, so four in a row do when the first and the last do.
    auto inside = [&](int64_t pu, int64_t pv) {
        const int64_t iu = pu >> 16, iv = pv >> 16;
        return iu >= 0 && iv >= 0 && iu + 1 < sw && iv + 1 < sh;
    };
    bool any = false;
    for (int row = 0; row < height; ++row) {
        const double top = y + row, bottom = top + 1;
        double left, right;
        if (!spanOf(outline, top, bottom, left, right)) continue;
        if (!clip.empty()) {
            double cl, cr;
            if (!spanOf(clip, top, bottom, cl, cr)) continue;
            left = std::max(left, cl);
            right = std::min(right, cr);
        }
        const int from = std::max(0, int(std::floor(left)) - 1 - x);
        const int to = std::min(width, int(std::ceil(right)) + 1 - x);
        if (from >= to) continue;
        any = true;
        uint32_t* out = dst ? row_.data() - from : pixels.data() + size_t(row) * size_t(width);
        // The source point of the first pixel's centre, less half a pixel (pixman's convention).
        const double cx = x + from + 0.5, cy = top + 0.5;
        int64_t u = fixed(inv.a * cx + inv.c * cy + inv.tx) - 32768;
        int64_t v = fixed(inv.b * cx + inv.d * cy + inv.ty) - 32768;
        for (int i = from; i < to;) {
            if (i + 4 <= to && inside(u, v) && inside(u + 3 * du, v + 3 * dv)) {
                bilinear4(base, stride, fill, u, v, du, dv, out + i);
                i += 4, u += 4 * du, v += 4 * dv;
                continue;
            }
            const int iu = int(u >> 16), iv = int(v >> 16);
            const auto distx = uint32_t((u >> 9) & 0x7f), disty = uint32_t((v >> 9) & 0x7f);
            const uint32_t tl = at(iu, iv), tr = at(iu + 1, iv), bl = at(iu, iv + 1), br = at(iu + 1, iv + 1);
            out[i] = (tl | tr | bl | br) ? bilinear(tl, tr, bl, br, distx, disty) : 0;
            ++i, u += du, v += dv;
        }
        if (!dst) continue;
        uint32_t* d = reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(dst) +
                                                  size_t(y + row) * size_t(dstStride)) +
                      x;
        int i = from;
        if (covered.data) {
            // As cairo composites through a clip: the coverage, faded, is the mask of IN and OVER.
            const uint8_t* c = covered.data + size_t(row) * size_t(covered.stride);
            for (; i < to; ++i) {
                if (op == 255 && i + 4 <= to) {
                    uint32_t four;
                    std::memcpy(&four, c + i, 4);
                    if (four == 0xffffffffu) {
                        over4(out + i, d + i);
                        i += 3;
                        continue;
                    }
                }
                const uint32_t m = op == 255 ? c[i] : mul8(c[i], op);
                if (m && out[i]) d[i] = over(m == 255 ? out[i] : mulUn8(out[i], m), d[i]);
            }
            continue;
        }
        if (fade == 255)
            for (; i + 4 <= to; i += 4) over4(out + i, d + i);
        for (; i < to; ++i)
            if (out[i]) d[i] = over(fade == 255 ? out[i] : mulUn8(out[i], fade), d[i]);
    }
    return any;
}

}  // namespace eng
