#include "engine/render/TurnedImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <immintrin.h>

// Kernels for processors with 256-bit integer registers, chosen at run time.
#define FG_AVX2 __attribute__((target("avx2")))

namespace eng {

bool spanAt(const std::vector<Point>& poly, double y, double& left, double& right) {
    left = INFINITY;
    right = -INFINITY;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point a = poly[i], b = poly[(i + 1) % poly.size()];
        if (std::min(a.y, b.y) > y || std::max(a.y, b.y) < y) continue;
        if (a.y == b.y) {
            left = std::min({left, a.x, b.x});
            right = std::max({right, a.x, b.x});
            continue;
        }
        const double xy = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        left = std::min(left, xy);
        right = std::max(right, xy);
    }
    return left <= right;
}

namespace {

// A convex polygon's edges made ready for the x ranges of row after row: each edge from its top
// end down, with its slope, so that a row costs a few multiplications.
class Convex {
  public:
    explicit Convex(const std::vector<Point>& poly) {
        edges_.reserve(poly.size());
        for (size_t i = 0; i < poly.size(); ++i) {
            Point a = poly[i], b = poly[(i + 1) % poly.size()];
            if (a.y > b.y) std::swap(a, b);
            edges_.push_back({a.x, a.y, b.x, b.y, a.y == b.y ? 0 : (b.x - a.x) / (b.y - a.y)});
        }
    }
    bool empty() const { return edges_.empty(); }

    // The x range the polygon covers within the band of rows [y0, y1): the band meets the
    // polygon's inside, so its extremes lie on the polygon's edges.
    bool spanOf(double y0, double y1, double& left, double& right) const {
        left = INFINITY;
        right = -INFINITY;
        for (const Edge& e : edges_) {
            if (e.by < y0 || e.ay > y1) continue;
            double xa = e.ax, xb = e.bx;
            if (e.ay != e.by) {
                xa = e.ax + e.slope * (std::max(e.ay, y0) - e.ay);
                xb = e.ax + e.slope * (std::min(e.by, y1) - e.ay);
            }
            left = std::min({left, xa, xb});
            right = std::max({right, xa, xb});
        }
        return left <= right;
    }
    // The x range along the line at height y; false when the line misses the polygon.
    bool spanAt(double y, double& left, double& right) const { return spanOf(y, y, left, right); }

  private:
    struct Edge {
        double ax, ay, bx, by, slope;
    };
    std::vector<Edge> edges_;
};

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

// Two pixels' horizontal neighbours, [left0 right0 left1 right1] as loaded, to the lefts and the
// rights in 16-bit lanes, two pixels to a register.
inline void splitPairs(__m128i pairs, __m128i& left, __m128i& right) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lr = _mm_shuffle_epi32(pairs, _MM_SHUFFLE(3, 1, 2, 0));
    left = _mm_unpacklo_epi8(lr, zero);
    right = _mm_unpackhi_epi8(lr, zero);
}

// Stepping through four pixels at once in 32-bit lanes, which hold 16.16 source positions inside
// an image narrower and lower than 2^15 pixels with rows shorter than 2^15 bytes.
struct Steps4 {
    __m128i du, dv;    // 0, 1, 2 and 3 steps
    __m128i toOffset;  // (u, v) in 16-bit halves to a byte offset: u * 4 + v * stride
    uint32_t fill;

    Steps4(int64_t u1, int64_t v1, int stride, uint32_t f)
        : du(_mm_setr_epi32(0, int(u1), int(2 * u1), int(3 * u1))),
          dv(_mm_setr_epi32(0, int(v1), int(2 * v1), int(3 * v1))),
          toOffset(_mm_set1_epi32(int(uint32_t(stride) << 16 | 4u))),
          fill(f) {}
    static bool fits(int sw, int sh, int stride, int64_t u1, int64_t v1) {
        return sw < (1 << 15) && sh < (1 << 15) && stride < (1 << 15) && std::abs(u1) < (1 << 28) &&
               std::abs(v1) < (1 << 28);
    }
};

// Four pixels whose neighbourhoods all lie inside the image, the first at (u, v) in 16.16 source
// pixels, each next one a step further. Each pixel's two horizontal neighbours are next to each
// other in memory: one 8-byte load a row.
inline void bilinear4(const unsigned char* base, int stride, const Steps4& st, int64_t u, int64_t v,
                      uint32_t* out) {
    const __m128i uu = _mm_add_epi32(_mm_set1_epi32(int(u)), st.du);
    const __m128i vv = _mm_add_epi32(_mm_set1_epi32(int(v)), st.dv);
    // The pixels' top-left neighbours as byte offsets, and their 7-bit weights widened to 8.
    const __m128i uv = _mm_or_si128(_mm_srli_epi32(uu, 16), _mm_andnot_si128(_mm_set1_epi32(0xffff), vv));
    alignas(16) int32_t offset[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(offset), _mm_madd_epi16(uv, st.toOffset));
    const __m128i fe = _mm_set1_epi32(0xfe);
    const __m128i w =
        _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(uu, 8), fe), _mm_and_si128(_mm_srli_epi32(vv, 8), fe));
    const __m128i f = _mm_set1_epi32(int(st.fill));
    // Each pixel's weights in all four of its lanes, two pixels to a register.
    const __m128i wxx = _mm_unpacklo_epi16(w, w), wyy = _mm_unpackhi_epi16(w, w);
    auto pair = [&](int k, int row) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(base + offset[k] + row));
    };
    // Two pixels, k and k + 1, whose weights are in wx and wy.
    auto two = [&](int k, __m128i wx, __m128i wy) {
        __m128i tl, tr, bl, br;
        splitPairs(_mm_or_si128(_mm_unpacklo_epi64(pair(k, 0), pair(k + 1, 0)), f), tl, tr);
        splitPairs(_mm_or_si128(_mm_unpacklo_epi64(pair(k, stride), pair(k + 1, stride)), f), bl, br);
        return lerp4(lerp4(tl, tr, wx), lerp4(bl, br, wx), wy);
    };
    const __m128i lo = two(0, _mm_unpacklo_epi32(wxx, wxx), _mm_unpacklo_epi32(wyy, wyy));
    const __m128i hi = two(2, _mm_unpackhi_epi32(wxx, wxx), _mm_unpackhi_epi32(wyy, wyy));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(lo, hi));
}

// bilinear4() for pixels whose two source rows are equal: lerping a row with itself leaves it as
// it is, so the one row, lerped across, is the same result. `row` is that row, whichever of a run of
// equal rows the pixels fall on: only u steps.
inline void across4(const unsigned char* row, const Steps4& st, int64_t u, uint32_t* out) {
    const __m128i uu = _mm_add_epi32(_mm_set1_epi32(int(u)), st.du);
    alignas(16) int32_t offset[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(offset), _mm_slli_epi32(_mm_srli_epi32(uu, 16), 2));
    const __m128i w =
        _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(uu, 8), _mm_set1_epi32(0xfe)), _mm_setzero_si128());
    const __m128i wxx = _mm_unpacklo_epi16(w, w);
    const __m128i f = _mm_set1_epi32(int(st.fill));
    auto pair = [&](int k) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + offset[k])); };
    auto two = [&](int k, __m128i wx) {
        __m128i l, r;
        splitPairs(_mm_or_si128(_mm_unpacklo_epi64(pair(k), pair(k + 1)), f), l, r);
        return lerp4(l, r, wx);
    };
    const __m128i lo = two(0, _mm_unpacklo_epi32(wxx, wxx));
    const __m128i hi = two(2, _mm_unpackhi_epi32(wxx, wxx));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(lo, hi));
}

int64_t floorDiv(int64_t n, int64_t d) {
    const int64_t q = n / d;
    return q - ((n % d != 0) && ((n < 0) != (d < 0)));
}

// Narrows [k0, k1] to the steps k at which lo <= a + k * d <= hi.
void stepsWithin(int64_t a, int64_t d, int64_t lo, int64_t hi, int64_t& k0, int64_t& k1) {
    if (d == 0) {
        if (a < lo || a > hi) k0 = k1 + 1;
        return;
    }
    if (d < 0) {
        std::swap(lo, hi);
    }
    k0 = std::max(k0, -floorDiv(a - lo, d));  // the smallest k with a + k * d past lo
    k1 = std::min(k1, floorDiv(hi - a, d));
}

// The pixels [hideFrom, hideTo) of the row [top, bottom) (indices from column x) lying within
// the hidden box and, each grown by its polygon's margin, within every polygon: a convex
// polygon holds a rectangle when it holds the rectangle's corners.
void hiddenSpan(const TurnedImage::Hidden& h, const std::vector<Convex>& polygons, int x, double top,
                double bottom, int from, int to, int& hideFrom, int& hideTo) {
    if (top < h.box.y || bottom > h.box.y + h.box.height) return;
    double l = h.box.x, r = h.box.x + h.box.width;
    for (size_t k = 0; k < polygons.size(); ++k) {
        const double m = h.margins[k];
        double l0, r0, l1, r1;
        if (!polygons[k].spanAt(top - m, l0, r0) || !polygons[k].spanAt(bottom + m, l1, r1)) return;
        l = std::max({l, l0 + m, l1 + m});
        r = std::min({r, r0 - m, r1 - m});
    }
    const int a = std::max(from, int(std::ceil(l)) - x), b = std::min(to, int(std::floor(r)) - x);
    if (a < b) hideFrom = a, hideTo = b;
}

// n pixels (a multiple of four) four at a time, each a step further than the one before.
void sampleRun4(const unsigned char* base, int stride, const Steps4& st, int64_t u, int64_t v, int n,
                uint32_t* out) {
    const int64_t du = int64_t(_mm_cvtsi128_si32(_mm_srli_si128(st.du, 4)));
    const int64_t dv = int64_t(_mm_cvtsi128_si32(_mm_srli_si128(st.dv, 4)));
    for (int i = 0; i < n; i += 4, u += 4 * du, v += 4 * dv) bilinear4(base, stride, st, u, v, out + i);
}

// (a * (256 - w) + b * w) / 256 in 16-bit lanes, as lerp4().
FG_AVX2 inline __m256i lerp16(__m256i a, __m256i b, __m256i w) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(a, _mm256_sub_epi16(_mm256_set1_epi16(256), w)),
                         _mm256_mullo_epi16(b, w)),
        8);
}

// The same arithmetic as bilinear4(), eight pixels at once in 256-bit registers (where the
// processor has them), four to a register: pixels 0, 1, 4 and 5 in one, 2, 3, 6 and 7 in the other,
// so that packing the two leaves the eight in order.
FG_AVX2 void sampleRun8(const unsigned char* base, int stride, const Steps4& st, int64_t u, int64_t v, int n,
                        uint32_t* out) {
    const int64_t du = int64_t(_mm_cvtsi128_si32(_mm_srli_si128(st.du, 4)));
    const int64_t dv = int64_t(_mm_cvtsi128_si32(_mm_srli_si128(st.dv, 4)));
    const __m256i du8 = _mm256_setr_epi32(0, int(du), int(2 * du), int(3 * du), int(4 * du), int(5 * du),
                                          int(6 * du), int(7 * du));
    const __m256i dv8 = _mm256_setr_epi32(0, int(dv), int(2 * dv), int(3 * dv), int(4 * dv), int(5 * dv),
                                          int(6 * dv), int(7 * dv));
    const __m256i toOffset = _mm256_set1_epi32(int(uint32_t(stride) << 16 | 4u));
    const __m256i low16 = _mm256_set1_epi32(0xffff), fe = _mm256_set1_epi32(0xfe);
    const __m256i f = _mm256_set1_epi32(int(st.fill)), zero = _mm256_setzero_si256();
    if (n < 8) {
        sampleRun4(base, stride, st, u, v, n, out);
        return;
    }
    // As in acrossRun8(), the last eight may overlap those before them.
    for (int next = 0; next < n; next += 8) {
        const int i = std::min(next, n - 8);
        const __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(int(u + i * du)), du8);
        const __m256i vv = _mm256_add_epi32(_mm256_set1_epi32(int(v + i * dv)), dv8);
        const __m256i uv = _mm256_or_si256(_mm256_srli_epi32(uu, 16), _mm256_andnot_si256(low16, vv));
        alignas(32) int32_t offset[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(offset), _mm256_madd_epi16(uv, toOffset));
        // Per 128-bit half: weights x of its four pixels, then weights y.
        const __m256i w = _mm256_packs_epi32(_mm256_and_si256(_mm256_srli_epi32(uu, 8), fe),
                                             _mm256_and_si256(_mm256_srli_epi32(vv, 8), fe));
        const __m256i wxx = _mm256_unpacklo_epi16(w, w), wyy = _mm256_unpackhi_epi16(w, w);
        __m256i half[2];
        for (int h = 0; h < 2; ++h) {
            // Pixels 2h and 2h + 1 in the lower half, 4 + 2h and 5 + 2h in the upper.
            const int k = 2 * h;
            __m256i rows[2];
            for (int r = 0; r < 2; ++r) {
                const int at = r * stride;
                auto pair = [&](int p) {
                    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(base + offset[p] + at));
                };
                const __m128i lo = _mm_unpacklo_epi64(pair(k), pair(k + 1));
                const __m128i hi = _mm_unpacklo_epi64(pair(k + 4), pair(k + 5));
                rows[r] = _mm256_or_si256(_mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1), f);
            }
            const __m256i wx = h == 0 ? _mm256_unpacklo_epi32(wxx, wxx) : _mm256_unpackhi_epi32(wxx, wxx);
            const __m256i wy = h == 0 ? _mm256_unpacklo_epi32(wyy, wyy) : _mm256_unpackhi_epi32(wyy, wyy);
            __m256i across[2];
            for (int r = 0; r < 2; ++r) {
                const __m256i lr = _mm256_shuffle_epi32(rows[r], _MM_SHUFFLE(3, 1, 2, 0));
                across[r] = lerp16(_mm256_unpacklo_epi8(lr, zero), _mm256_unpackhi_epi8(lr, zero), wx);
            }
            half[h] = lerp16(across[0], across[1], wy);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(half[0], half[1]));
    }
}

// Lanes of x within [0, size).
FG_AVX2 inline __m256i within(__m256i x, int size) {
    return _mm256_and_si256(_mm256_cmpgt_epi32(x, _mm256_set1_epi32(-1)),
                            _mm256_cmpgt_epi32(_mm256_set1_epi32(size), x));
}

// The pixels at byte offsets `at` from `from` where `mask` is set, with `fill`; 0 elsewhere.
FG_AVX2 inline __m256i gatherIn(const unsigned char* from, __m256i at, __m256i mask, __m256i fill) {
    const __m256i p =
        _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(from), at, mask, 1);
    return _mm256_or_si256(p, _mm256_and_si256(fill, mask));
}

// Half of eight pixels' bilinear result in 16-bit lanes: pixels 0, 1, 4 and 5, or with `high` 2, 3,
// 6 and 7; wx and wy hold each pixel's weight in both halves of its 32-bit lane.
FG_AVX2 inline __m256i bilinearHalf(__m256i tl, __m256i tr, __m256i bl, __m256i br, __m256i wx, __m256i wy,
                                    bool high) {
    const __m256i zero = _mm256_setzero_si256();
    auto widen = [&](__m256i p)
                     FG_AVX2 { return high ? _mm256_unpackhi_epi8(p, zero) : _mm256_unpacklo_epi8(p, zero); };
    const __m256i x = high ? _mm256_unpackhi_epi32(wx, wx) : _mm256_unpacklo_epi32(wx, wx);
    const __m256i y = high ? _mm256_unpackhi_epi32(wy, wy) : _mm256_unpacklo_epi32(wy, wy);
    return lerp16(lerp16(widen(tl), widen(tr), x), lerp16(widen(bl), widen(br), x), y);
}

// Up to eight pixels whose neighbourhoods may reach past the image, as the pixel-at-a-time loop
// samples them: a neighbour outside is 0 and one inside has `fill`, rows read through `firstRow`
// when given. Only the neighbours inside are read (masked gathers).
FG_AVX2 void sampleEdge8(const unsigned char* base, int stride, int sw, int sh, const int32_t* firstRow,
                         const Steps4& st, int64_t u, int64_t v, int n, uint32_t* out) {
    const int64_t du = int64_t(_mm_cvtsi128_si32(_mm_srli_si128(st.du, 4)));
    const int64_t dv = int64_t(_mm_cvtsi128_si32(_mm_srli_si128(st.dv, 4)));
    const __m256i k = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i uu =
        _mm256_add_epi32(_mm256_set1_epi32(int(u)), _mm256_mullo_epi32(k, _mm256_set1_epi32(int(du))));
    const __m256i vv =
        _mm256_add_epi32(_mm256_set1_epi32(int(v)), _mm256_mullo_epi32(k, _mm256_set1_epi32(int(dv))));
    const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), k);
    const __m256i one = _mm256_set1_epi32(1), zero = _mm256_setzero_si256();
    const __m256i iu = _mm256_srai_epi32(uu, 16), iv = _mm256_srai_epi32(vv, 16);
    const __m256i iv1 = _mm256_add_epi32(iv, one);
    const __m256i c0 = within(iu, sw), c1 = within(_mm256_add_epi32(iu, one), sw);
    const __m256i r0 = _mm256_and_si256(within(iv, sh), live), r1 = _mm256_and_si256(within(iv1, sh), live);
    __m256i row0 = iv, row1 = iv1;
    if (firstRow) {
        row0 = _mm256_mask_i32gather_epi32(zero, firstRow, iv, r0, 4);
        row1 = _mm256_mask_i32gather_epi32(zero, firstRow, iv1, r1, 4);
    }
    const __m256i stridex = _mm256_set1_epi32(stride), col = _mm256_slli_epi32(iu, 2);
    const __m256i at0 = _mm256_add_epi32(_mm256_mullo_epi32(row0, stridex), col);
    const __m256i at1 = _mm256_add_epi32(_mm256_mullo_epi32(row1, stridex), col);
    const __m256i f = _mm256_set1_epi32(int(st.fill));
    const __m256i tl = gatherIn(base, at0, _mm256_and_si256(r0, c0), f);
    const __m256i tr = gatherIn(base + 4, at0, _mm256_and_si256(r0, c1), f);
    const __m256i bl = gatherIn(base, at1, _mm256_and_si256(r1, c0), f);
    const __m256i br = gatherIn(base + 4, at1, _mm256_and_si256(r1, c1), f);
    // Each pixel's 7-bit weights widened to 8, in both 16-bit halves of its lane.
    const __m256i fe = _mm256_set1_epi32(0xfe);
    const __m256i wx0 = _mm256_and_si256(_mm256_srli_epi32(uu, 8), fe),
                  wy0 = _mm256_and_si256(_mm256_srli_epi32(vv, 8), fe);
    const __m256i wx = _mm256_or_si256(wx0, _mm256_slli_epi32(wx0, 16)),
                  wy = _mm256_or_si256(wy0, _mm256_slli_epi32(wy0, 16));
    const __m256i result = _mm256_packus_epi16(bilinearHalf(tl, tr, bl, br, wx, wy, false),
                                               bilinearHalf(tl, tr, bl, br, wx, wy, true));
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out), live, result);
}

// Whether the 256-bit kernels run: where the processor has them, unless a test asks for the others.
const bool kHasWide = __builtin_cpu_supports("avx2");
bool wideKernels = kHasWide;

void sampleRun(const unsigned char* base, int stride, const Steps4& st, int64_t u, int64_t v, int n,
               uint32_t* out) {
    if (wideKernels) {
        sampleRun8(base, stride, st, u, v, n, out);
    } else {
        sampleRun4(base, stride, st, u, v, n, out);
    }
}

void acrossRun4(const unsigned char* row, const Steps4& st, int64_t u, int n, uint32_t* out) {
    const int64_t du = int64_t(_mm_cvtsi128_si32(_mm_srli_si128(st.du, 4)));
    for (int i = 0; i < n; i += 4, u += 4 * du) across4(row, st, u, out + i);
}

// across4() eight pixels at once, laid out as in sampleRun8().
FG_AVX2 void acrossRun8(const unsigned char* row, const Steps4& st, int64_t u, int n, uint32_t* out) {
    const int64_t du = int64_t(_mm_cvtsi128_si32(_mm_srli_si128(st.du, 4)));
    const __m256i du8 = _mm256_setr_epi32(0, int(du), int(2 * du), int(3 * du), int(4 * du), int(5 * du),
                                          int(6 * du), int(7 * du));
    const __m256i fe = _mm256_set1_epi32(0xfe);
    const __m256i f = _mm256_set1_epi32(int(st.fill)), zero = _mm256_setzero_si256();
    if (n < 8) {
        acrossRun4(row, st, u, n, out);
        return;
    }
    if (du > 0 && du < 65536) {
        // Less than a source pixel a step: eight pixels read at most nine neighbouring source
        // pixels, two loads of eight, each pixel's pair picked out of them.
        const __m256i w2 = _mm256_set1_epi32(0x00010001);
        for (int next = 0; next < n; next += 8) {
            const int i = std::min(next, n - 8);
            const int64_t ui = u + i * du;
            const __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(int(ui)), du8);
            const int iu0 = int(ui >> 16);
            const __m256i rel = _mm256_sub_epi32(_mm256_srli_epi32(uu, 16), _mm256_set1_epi32(iu0));
            const auto* at = reinterpret_cast<const __m256i*>(row + size_t(iu0) * 4);
            const __m256i left = _mm256_or_si256(_mm256_permutevar8x32_epi32(_mm256_loadu_si256(at), rel), f);
            const __m256i right = _mm256_or_si256(
                _mm256_permutevar8x32_epi32(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + size_t(iu0) * 4 + 4)), rel),
                f);
            // Each pixel's weight in both 16-bit halves of its lane.
            const __m256i w = _mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(uu, 8), fe), w2);
            const __m256i lo = lerp16(_mm256_unpacklo_epi8(left, zero), _mm256_unpacklo_epi8(right, zero),
                                      _mm256_unpacklo_epi32(w, w));
            const __m256i hi = lerp16(_mm256_unpackhi_epi8(left, zero), _mm256_unpackhi_epi8(right, zero),
                                      _mm256_unpackhi_epi32(w, w));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
        }
        return;
    }
    // Eight at a time, the last eight overlapping those before them where n is not a multiple of
    // eight: they come out the same.
    for (int next = 0; next < n; next += 8) {
        const int i = std::min(next, n - 8);
        const __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(int(u + i * du)), du8);
        alignas(32) int32_t offset[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(offset),
                           _mm256_slli_epi32(_mm256_srli_epi32(uu, 16), 2));
        const __m256i w = _mm256_packs_epi32(_mm256_and_si256(_mm256_srli_epi32(uu, 8), fe), zero);
        const __m256i wxx = _mm256_unpacklo_epi16(w, w);
        __m256i half[2];
        for (int h = 0; h < 2; ++h) {
            const int k = 2 * h;
            auto pair = [&](int p) {
                return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + offset[p]));
            };
            const __m128i lo = _mm_unpacklo_epi64(pair(k), pair(k + 1));
            const __m128i hi = _mm_unpacklo_epi64(pair(k + 4), pair(k + 5));
            const __m256i both =
                _mm256_or_si256(_mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1), f);
            const __m256i wx = h == 0 ? _mm256_unpacklo_epi32(wxx, wxx) : _mm256_unpackhi_epi32(wxx, wxx);
            const __m256i lr = _mm256_shuffle_epi32(both, _MM_SHUFFLE(3, 1, 2, 0));
            half[h] = lerp16(_mm256_unpacklo_epi8(lr, zero), _mm256_unpackhi_epi8(lr, zero), wx);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(half[0], half[1]));
    }
}

void acrossRun(const unsigned char* row, const Steps4& st, int64_t u, int n, uint32_t* out) {
    if (wideKernels) {
        acrossRun8(row, st, u, n, out);
    } else {
        acrossRun4(row, st, u, n, out);
    }
}

// n pixels (a multiple of four) whose neighbourhoods all lie inside the image: where a pixel's two
// source rows are one run of equal rows, from the one row; elsewhere from both.
void sampleSpan(const unsigned char* base, int stride, const Steps4& st, int64_t u, int64_t v, int64_t du,
                int64_t dv, int n, uint32_t* out, const TurnedImage::RowRuns* runs) {
    if (!runs) {
        sampleRun(base, stride, st, u, v, n, out);
        return;
    }
    // Steps from v that stay within [lo, hi] (v is within), at most `most`: the room left towards
    // the edge v steps to, in whole steps. The positions stay below 2^31 (Steps4::fits), where
    // a 32-bit division is quick.
    const uint64_t step = uint64_t(dv < 0 ? -dv : dv);
    auto stepsIn = [&](int64_t v, int64_t lo, int64_t hi, int64_t most) {
        if (dv == 0) return most;
        const auto room = uint64_t(dv > 0 ? hi - v : v - lo);
        const uint64_t k =
            room <= UINT32_MAX && step <= UINT32_MAX ? uint32_t(room) / uint32_t(step) : room / step;
        return std::min(int64_t(k), most);
    };
    // The steps from v that keep both of a pixel's rows within one run of equal rows (0 when
    // they are not equal), and those that keep it on the same row.
    auto oneRow = [&](int64_t v, int64_t most) -> int64_t {
        const auto iv = size_t(v >> 16);
        if (runs->last[iv] <= int32_t(iv)) return -1;
        return stepsIn(v, int64_t(runs->first[iv]) << 16, (int64_t(runs->last[iv]) << 16) - 1, most);
    };
    auto sameRow = [&](int64_t v, int64_t most) {
        const int64_t iv = v >> 16;
        return stepsIn(v, iv << 16, ((iv + 1) << 16) - 1, most);
    };
    // Pieces shorter than this are read from both rows: starting a piece costs more than the one
    // row saves over a few pixels.
    constexpr int64_t kLeastAcross = 16;
    for (int i = 0; i < n;) {
        const int64_t one = oneRow(v, n - i - 1) + 1;
        int m;
        if (one >= kLeastAcross) {
            m = int(one) & ~3;
            // Every pixel of the piece lies on the run: its first row serves them all, so a run
            // of many rows is read as one.
            acrossRun(base + size_t(runs->first[size_t(v >> 16)]) * size_t(stride), st, u, m, out + i);
        } else {
            // Both rows, on to where a piece long enough to read from one row begins.
            int64_t k = 0;
            while (i + k < n) {
                const int64_t at = v + k * dv, most = n - i - k - 1;
                const int64_t ahead = oneRow(at, most) + 1;
                if (k > 0 && ahead >= kLeastAcross) break;
                k += std::max<int64_t>(1, std::max(ahead, sameRow(at, most) + 1));
            }
            m = std::min(n - i, int((k + 3) & ~3));
            sampleRun(base, stride, st, u, v, m, out + i);
        }
        i += m, u += m * du, v += m * dv;
    }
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
// rounded, then added to s with saturation. Four opaque pixels simply replace d.
inline void over4(const uint32_t* s, uint32_t* d) {
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    if ((s[0] & s[1] & s[2] & s[3]) >> 24 == 255) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), src);
        return;
    }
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

// x * m / 255 in each 16-bit lane, rounded as mulUn8() rounds it: (t + t / 256) / 256 with
// t = x * m + 128 is t * 257 / 65536 for t below 2^16.
FG_AVX2 inline __m256i mulUn8x16(__m256i x, __m256i m) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(x, m), _mm256_set1_epi16(0x80)),
                              _mm256_set1_epi16(0x101));
}

// a * b / 255 in each 16-bit lane as mul8() (cairo's span compositor) rounds it: t = a * b + 127,
// then (t + t / 256) / 256.
FG_AVX2 inline __m256i mul8x16(__m256i a, __m256i b) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(0x7f));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Each pixel's byte 3 (its alpha) in all four of its bytes.
FG_AVX2 inline __m256i alphaBytes(__m256i p) {
    return _mm256_shuffle_epi8(p, _mm256_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 3,
                                                   3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15));
}

// x * m / 255 in every byte of eight pixels, rounded as mulUn8() rounds it.
FG_AVX2 inline __m256i mulBytes(__m256i x, __m256i m) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(mulUn8x16(_mm256_unpacklo_epi8(x, zero), _mm256_unpacklo_epi8(m, zero)),
                               mulUn8x16(_mm256_unpackhi_epi8(x, zero), _mm256_unpackhi_epi8(m, zero)));
}

// s OVER d for eight pixels at once, as over4() computes four.
FG_AVX2 inline __m256i over8(__m256i s, __m256i d) {
    const __m256i ia = _mm256_xor_si256(alphaBytes(s), _mm256_set1_epi8(char(0xff)));
    return _mm256_adds_epu8(s, mulBytes(d, ia));
}

// Eight pixels s, each first faded by its byte in `m` (every byte of a pixel holding it), then
// OVER d: what mulUn8() and over() give one pixel at a time. Lanes of 0 leave d as it is
// (0 OVER d is d), lanes of 255 take s whole (s * 255 / 255 is s).
FG_AVX2 inline __m256i fadeOver8(__m256i s, __m256i m, __m256i d) {
    return over8(mulBytes(s, m), d);
}

// n pixels of `s` composited onto `d`: faded by coverage `c` (itself first faded by `op` as
// cairo fades it, unless op is 255), or with no coverage by `fade`, then OVER. Eight at a time;
// returns how many it did, the rest being left to the pixel-at-a-time loop.
FG_AVX2 int compositeRun8(const uint32_t* s, uint32_t* d, const uint8_t* c, int n, uint32_t op,
                          uint32_t fade) {
    const __m256i allOn = _mm256_set1_epi8(char(0xff));
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5,
                                            5, 5, 6, 6, 6, 6, 7, 7, 7, 7);
    const __m256i opx = _mm256_set1_epi16(short(op));
    const __m256i fadeAll = _mm256_set1_epi8(char(fade));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        if (_mm256_testz_si256(src, src)) continue;  // nothing to add
        __m256i m;
        if (c) {
            uint64_t eight;
            std::memcpy(&eight, c + i, 8);
            if (eight == 0) continue;
            if (op == 255 && eight == ~uint64_t(0)) {
                m = allOn;
            } else {
                // The eight coverage bytes, each in its pixel's four bytes.
                const __m128i c8 = _mm_cvtsi64_si128(int64_t(eight));
                m = _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(c8), spread);
                if (op != 255) {
                    const __m256i zero = _mm256_setzero_si256();
                    m = _mm256_packus_epi16(mul8x16(_mm256_unpacklo_epi8(m, zero), opx),
                                            mul8x16(_mm256_unpackhi_epi8(m, zero), opx));
                }
            }
        } else {
            m = fade == 255 ? allOn : fadeAll;
        }
        __m256i* at = reinterpret_cast<__m256i*>(d + i);
        const bool whole = _mm256_movemask_epi8(_mm256_cmpeq_epi8(m, allOn)) == -1;
        if (whole) {
            // Opaque pixels simply replace d.
            const __m256i opaque =
                _mm256_cmpeq_epi8(_mm256_or_si256(src, _mm256_set1_epi32(0x00ffffff)), allOn);
            if (_mm256_movemask_epi8(opaque) == -1) {
                _mm256_storeu_si256(at, src);
                continue;
            }
            _mm256_storeu_si256(at, over8(src, _mm256_loadu_si256(at)));
            continue;
        }
        _mm256_storeu_si256(at, fadeOver8(src, m, _mm256_loadu_si256(at)));
    }
    return i;
}

}  // namespace

bool TurnedImage::useWideKernels(bool on) {
    wideKernels = on && kHasWide;
    return wideKernels;
}

TurnedImage::RowRuns TurnedImage::RowRuns::of(const uint32_t* src, int sw, int sh, int stride, bool opaque) {
    RowRuns r;
    if (sw <= 0 || sh <= 0) return r;
    r.first.resize(size_t(sh));
    r.last.resize(size_t(sh));
    const uint32_t fill = opaque ? 0xff000000u : 0;
    auto row = [&](int v) {
        return reinterpret_cast<const uint32_t*>(reinterpret_cast<const unsigned char*>(src) +
                                                 size_t(v) * size_t(stride));
    };
    auto same = [&](int a, int b) {
        const uint32_t *p = row(a), *q = row(b);
        if (std::memcmp(p, q, size_t(sw) * 4) == 0) return true;
        if (!opaque) return false;
        for (int x = 0; x < sw; ++x)
            if ((p[x] | fill) != (q[x] | fill)) return false;
        return true;
    };
    for (int v = 0; v < sh;) {
        int end = v;
        while (end + 1 < sh && same(v, end + 1)) ++end;
        for (int k = v; k <= end; ++k) r.first[size_t(k)] = v, r.last[size_t(k)] = end;
        v = end + 1;
    }
    return r;
}

bool TurnedImage::sample(const uint32_t* src, int sw, int sh, int stride, bool opaque, const Affine& toDevice,
                         const Bounds& limit, const std::vector<Point>& clip, const Hidden* hidden,
                         const RowRuns* runs) {
    return run(src, sw, sh, stride, opaque, toDevice, limit, clip, 1, nullptr, 0, {nullptr, 0}, hidden, runs);
}

bool TurnedImage::drawOver(const uint32_t* src, int sw, int sh, int stride, bool opaque,
                           const Affine& toDevice, const Bounds& limit, double alpha, uint32_t* dst,
                           int dstStride, const Hidden* hidden, const RowRuns* runs) {
    return run(src, sw, sh, stride, opaque, toDevice, limit, {}, alpha, dst, dstStride, {nullptr, 0}, hidden,
               runs);
}

bool TurnedImage::drawOverCovered(const uint32_t* src, int sw, int sh, int stride, bool opaque,
                                  const Affine& toDevice, const Bounds& limit, const std::vector<Point>& clip,
                                  const uint8_t* coverage, int coverageStride, double alpha, uint32_t* dst,
                                  int dstStride, const Hidden* hidden, const RowRuns* runs) {
    return run(src, sw, sh, stride, opaque, toDevice, limit, clip, alpha, dst, dstStride,
               {coverage, coverageStride}, hidden, runs);
}

namespace {
// How many rows ahead the frame's pixels under a turned image are fetched.
constexpr int kAheadRows = 3;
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
                      int dstStride, Covered covered, const Hidden* hidden, const RowRuns* runs) {
    if (!place(sw, sh, toDevice, limit)) return false;
    // Runs made for another image are not trusted.
    if (runs && (runs->first.size() != size_t(sh) || runs->last.size() != size_t(sh))) runs = nullptr;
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
    // A row of a run of equal rows is read from the run's first row: fewer rows to fetch.
    const int32_t* firstRow = runs ? runs->first.data() : nullptr;
    auto at = [&](int u, int v) -> uint32_t {
        if (u < 0 || v < 0 || u >= sw || v >= sh) return 0;
        const size_t r = size_t(firstRow ? firstRow[v] : v);
        return reinterpret_cast<const uint32_t*>(base + r * size_t(stride))[u] | fill;
    };
    // Whether a pixel's whole neighbourhood lies inside the image. Along a row the pixels that do
    // form one run, so four in a row do when the first and the last do.
    const bool four = Steps4::fits(sw, sh, stride, du, dv);
    const Steps4 steps(du, dv, stride, fill);
    bool any = false;
    const Convex outlineEdges(outline), clipEdges(clip);
    std::vector<Convex> hiddenEdges;
    if (hidden)
        for (const std::vector<Point>& polygon : hidden->polygons) hiddenEdges.emplace_back(polygon);
    for (int row = 0; row < height; ++row) {
        const double top = y + row, bottom = top + 1;
        double left, right;
        if (!outlineEdges.spanOf(top, bottom, left, right)) continue;
        if (!clipEdges.empty()) {
            double cl, cr;
            if (!clipEdges.spanOf(top, bottom, cl, cr)) continue;
            left = std::max(left, cl);
            right = std::min(right, cr);
        }
        const int from = std::max(0, int(std::floor(left)) - 1 - x);
        const int to = std::min(width, int(std::ceil(right)) + 1 - x);
        if (from >= to) continue;
        any = true;
        uint32_t* out = dst ? row_.data() - from : pixels.data() + size_t(row) * size_t(width);
        uint32_t* d = dst ? reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(dst) +
                                                        size_t(y + row) * size_t(dstStride)) +
                                x
                          : nullptr;
        const uint8_t* c = covered.data ? covered.data + size_t(row) * size_t(covered.stride) : nullptr;
        // The source point of the first pixel's centre, less half a pixel (pixman's convention).
        const double cx = x + from + 0.5, cy = top + 0.5;
        const int64_t u0 = fixed(inv.a * cx + inv.c * cy + inv.tx) - 32768;
        const int64_t v0 = fixed(inv.b * cx + inv.d * cy + inv.ty) - 32768;
        // The pixels whose whole neighbourhood lies inside the image form one run: four at a time
        // there, one at a time (with the image's edges) around it.
        int runFrom = to, runTo = to;
        if (four) {
            int64_t k0 = 0, k1 = to - from - 1;
            stepsWithin(u0, du, 0, (int64_t(sw - 1) << 16) - 1, k0, k1);
            stepsWithin(v0, dv, 0, (int64_t(sh - 1) << 16) - 1, k0, k1);
            if (k0 <= k1) runFrom = from + int(k0), runTo = from + int(k1) + 1;
        }
        // Pixels [a, b) of the row, stepped to from the first as pixman steps.
        auto segment = [&](int a, int b) {
            int64_t u = u0 + (a - from) * du, v = v0 + (a - from) * dv;
            for (int i = a; i < b;) {
                if (i >= runFrom && i + 4 <= std::min(runTo, b)) {
                    const int n = (std::min(runTo, b) - i) & ~3;
                    sampleSpan(base, stride, steps, u, v, du, dv, n, out + i, runs);
                    i += n, u += n * du, v += n * dv;
                    continue;
                }
                // The pixels up to where four at a time can take over, eight at a time; a pixel
                // or two (a row's ends) costs less one at a time than a gather.
                if (const int upTo = i < runFrom ? std::min(b, runFrom) : b;
                    wideKernels && four && upTo - i > 2) {
                    const int m = std::min(8, upTo - i);
                    sampleEdge8(base, stride, sw, sh, firstRow, steps, u, v, m, out + i);
                    i += m, u += m * du, v += m * dv;
                    continue;
                }
                const int iu = int(u >> 16), iv = int(v >> 16);
                const auto distx = uint32_t((u >> 9) & 0x7f), disty = uint32_t((v >> 9) & 0x7f);
                const uint32_t tl = at(iu, iv), tr = at(iu + 1, iv), bl = at(iu, iv + 1),
                               br = at(iu + 1, iv + 1);
                out[i] = (tl | tr | bl | br) ? bilinear(tl, tr, bl, br, distx, disty) : 0;
                ++i, u += du, v += dv;
            }
            if (!d) return;
            int i = a;
            if (wideKernels) i += compositeRun8(out + a, d + a, c ? c + a : nullptr, b - a, op, fade);
            if (c) {
                // As cairo composites through a clip: the coverage, faded, is the mask of IN and OVER.
                for (; i < b; ++i) {
                    if (op == 255 && i + 4 <= b) {
                        uint32_t all;
                        std::memcpy(&all, c + i, 4);
                        if (all == 0xffffffffu) {
                            over4(out + i, d + i);
                            i += 3;
                            continue;
                        }
                    }
                    const uint32_t m = op == 255 ? c[i] : mul8(c[i], op);
                    if (m && out[i]) d[i] = over(m == 255 ? out[i] : mulUn8(out[i], m), d[i]);
                }
                return;
            }
            if (fade == 255)
                for (; i + 4 <= b; i += 4) over4(out + i, d + i);
            for (; i < b; ++i)
                if (out[i]) d[i] = over(fade == 255 ? out[i] : mulUn8(out[i], fade), d[i]);
        };
        int hideFrom = to, hideTo = to;
        if (hidden) hiddenSpan(*hidden, hiddenEdges, x, top, bottom, from, to, hideFrom, hideTo);
        if (d && row + kAheadRows < height) {
            // The frame's rows under a turned image are short pieces far apart, which the
            // processor does not fetch ahead by itself: a few rows on, about the same columns.
            const int ahead = row + kAheadRows;
            const auto* next = reinterpret_cast<const char*>(dst) + size_t(y + ahead) * size_t(dstStride);
            const int a = std::max(0, x + from - 16), b = std::min(x + width, x + to + 16);
            for (int px = a; px < b; px += 16) _mm_prefetch(next + size_t(px) * 4, _MM_HINT_T0);
            if (c) {
                const auto* cnext = covered.data + size_t(ahead) * size_t(covered.stride);
                for (int px = std::max(0, from - 64); px < std::min(width, to + 64); px += 64)
                    _mm_prefetch(reinterpret_cast<const char*>(cnext + px), _MM_HINT_T0);
            }
        }
        segment(from, hideFrom);
        segment(hideTo, to);
    }
    return any;
}

}  // namespace eng
