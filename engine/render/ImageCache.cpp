#include "engine/render/ImageCache.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <immintrin.h>

#include "engine/render/ImageSurface.h"
#include "engine/render/ImageVariant.h"
#include "engine/render/JpegDecoder.h"
#include "engine/render/PngDecoder.h"

namespace eng {

namespace {

bool fileExists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool endsWithPng(const std::string& p) {
    if (p.size() < 4) return false;
    std::string ext = p.substr(p.size() - 4);
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

cairo_surface_t* decodeFile(const std::string& full) {
    return endsWithPng(full) ? decodePng(full) : decodeJpeg(full);
}

// Premultiplied grey of one pixel, 0..1: a transparent pixel counts as black.
double greyOfPixel(uint32_t p) {
    const double r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    return (r + g + b) / (3 * 255.0);  // ARGB32 is premultiplied; RGB24 is opaque
}

// A pixel's grey as a mask level, 0..255: greyOfPixel rounded, in whole numbers. A sum of three
// levels over three is never a half, so rounding it is (sum + 1) / 3.
unsigned char maskLevel(uint32_t p) {
    return static_cast<unsigned char>((((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) + 1) / 3);
}

// The loops below run over every pixel of a mask, up to two million of them at a phone's scale:
// sixteen bytes at a time.

// Mask levels of a row of pixels, as maskLevel gives them: (sum + 1) * 21846 >> 16 is (sum + 1) / 3
// for every sum up to 765.
void maskLevels(const uint32_t* in, unsigned char* out, int n) {
    const __m128i byte = _mm_set1_epi32(0xff), one = _mm_set1_epi16(1), third = _mm_set1_epi16(21846);
    auto sum = [&](__m128i p) {
        return _mm_add_epi32(_mm_add_epi32(_mm_and_si128(_mm_srli_epi32(p, 16), byte),
                                           _mm_and_si128(_mm_srli_epi32(p, 8), byte)),
                             _mm_and_si128(p, byte));
    };
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x + 4));
        const __m128i level = _mm_mulhi_epu16(_mm_add_epi16(_mm_packs_epi32(sum(a), sum(b)), one), third);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(level, level));
    }
    for (; x < n; ++x) out[x] = maskLevel(in[x]);
}

// Bytes of a row equal to v.
int countOf(const unsigned char* row, int n, unsigned char v) {
    const __m128i want = _mm_set1_epi8(static_cast<char>(v));
    int count = 0, x = 0;
    for (; x + 16 <= n; x += 16)
        count += __builtin_popcount(unsigned(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), want))));
    for (; x < n; ++x) count += row[x] == v;
    return count;
}

bool allAre(const unsigned char* row, int n, unsigned char v) {
    const __m128i want = _mm_set1_epi8(static_cast<char>(v));
    int x = 0;
    for (; x + 16 <= n; x += 16)
        if (_mm_movemask_epi8(
                _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), want)) != 0xffff)
            return false;
    for (; x < n; ++x)
        if (row[x] != v) return false;
    return true;
}

// A8 levels as ARGB32 pixels of that alpha and no colour, and back.
void widenToAlpha(const unsigned char* in, uint32_t* out, int n) {
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i lo = _mm_unpacklo_epi8(zero, v), hi = _mm_unpackhi_epi8(zero, v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_unpacklo_epi16(zero, lo));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 4), _mm_unpackhi_epi16(zero, lo));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 8), _mm_unpacklo_epi16(zero, hi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 12), _mm_unpackhi_epi16(zero, hi));
    }
    for (; x < n; ++x) out[x] = uint32_t(in[x]) << 24;
}

void alphaOf(const uint32_t* in, unsigned char* out, int n) {
    auto alpha = [&](int at) {
        return _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at)), 24);
    };
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        const __m128i ab = _mm_packs_epi32(alpha(x), alpha(x + 4)),
                      cd = _mm_packs_epi32(alpha(x + 8), alpha(x + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(ab, cd));
    }
    for (; x < n; ++x) out[x] = static_cast<unsigned char>(in[x] >> 24);
}

double greyOf(cairo_surface_t* s, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    return greyOfPixel(*reinterpret_cast<const uint32_t*>(data + y * stride + x * 4));
}

// A raster's rows as they are made: each row's pixels, a row that equals another sharing them.
struct RasterRows {
    int width = 0;
    std::vector<const unsigned char*> row;
    std::vector<unsigned char> pixels;  // the rows painted, one after another
    cairo_surface_t* whole = nullptr;   // or all of them here, made the direct way
    ~RasterRows() {
        if (whole) cairo_surface_destroy(whole);
    }
};

// Where the raster is not zero, and the largest rectangle around its centre that is fully on
// (or around the centre of where it is not zero) found by growing the centre row's run of full
// pixels up and down.
void measureRaster(ImageCache::Raster& r, const RasterRows& rows) {
    const int w = r.width, h = r.height;
    auto at = [&](int x, int y) { return rows.row[size_t(y)][x]; };
    PixelRect shown{w, h, 0, 0};
    for (int y = 0; y < h; ++y) {
        // Only a row's ends are looked at: its first and last pixel that are not zero.
        const unsigned char* row = rows.row[size_t(y)];
        if (allAre(row, w, 0)) continue;
        int first = 0;
        while (!row[first]) ++first;
        int last = w - 1;
        while (!row[last]) --last;
        shown.x0 = std::min(shown.x0, first), shown.x1 = std::max(shown.x1, last + 1);
        shown.y0 = std::min(shown.y0, y), shown.y1 = std::max(shown.y1, y + 1);
    }
    r.shown = shown.empty() ? PixelRect{} : shown;
    r.solid = {};
    if (h == 0 || w == 0) return;
    // Around the mask's centre, or else around the centre of what it shows: a window mask (the
    // page curl's) has its opening off the centre.
    int cy = h / 2, cx = w / 2;
    if (at(cx, cy) != 255) {
        if (shown.empty()) return;
        cy = (shown.y0 + shown.y1) / 2, cx = (shown.x0 + shown.x1) / 2;
        if (at(cx, cy) != 255) return;
    }
    int x0 = cx, x1 = cx + 1;
    while (x0 > 0 && at(x0 - 1, cy) == 255) --x0;
    while (x1 < w && at(x1, cy) == 255) ++x1;
    auto full = [&](int y) { return allAre(rows.row[size_t(y)] + x0, x1 - x0, 255); };
    int y0 = cy, y1 = cy + 1;
    while (y0 > 0 && full(y0 - 1)) --y0;
    while (y1 < h && full(y1)) ++y1;
    r.solid = {x0, y0, x1, y1};
}

// The band between a raster's solid part and what it shows, as the renderer cuts it: above, below,
// left and right of the solid part (all below it when there is none).
std::vector<PixelRect> bandsOf(const PixelRect& shown, const PixelRect& solid) {
    const PixelRect s = solid.empty() ? PixelRect{shown.x0, shown.y0, shown.x0, shown.y0} : solid;
    return {{shown.x0, shown.y0, shown.x1, s.y0},
            {shown.x0, s.y1, shown.x1, shown.y1},
            {shown.x0, s.y0, s.x0, s.y1},
            {s.x1, s.y0, shown.x1, s.y1}};
}

// `from` painted into `into` scaled by (sx, sy), replacing what was there, with cairo's default
// filter and no extend; only in the given stretches of rows when there are some.
void paintScaled(cairo_surface_t* from, double sx, double sy, cairo_surface_t* into,
                 const std::vector<std::pair<int, int>>* rows = nullptr) {
    cairo_t* cr = cairo_create(into);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (rows) {
        const int width = cairo_image_surface_get_width(into);
        for (const auto& [from, to] : *rows) cairo_rectangle(cr, 0, from, width, to - from);
        cairo_clip(cr);
    }
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_NONE);
    cairo_paint(cr);
    cairo_destroy(cr);
}

// How each row of a mask scaled up by `sy` is made. A row that samples only rows of one run of
// equal source rows equals every other such row of that run, whatever its weights between them:
// the bilinear filter mixes equal values into the same value. So of each unbroken stretch of
// such rows only the first is painted, and the rest are copies of it. A scroll view's mask, a few
// dozen fading rows at each end of hundreds of equal ones, is painted a tenth of its height.
// Scaled down, the filter reaches further: every row is painted.
struct RowPlan {
    std::vector<int> copyOf;                   // per row: -1 to paint it, else the painted row it equals
    std::vector<std::pair<int, int>> painted;  // the rows to paint, as [from, to) stretches
};

RowPlan planRows(cairo_surface_t* a8, double sy, int outHeight) {
    const int w = cairo_image_surface_get_width(a8), h = cairo_image_surface_get_height(a8);
    const unsigned char* d = cairo_image_surface_get_data(a8);
    const int stride = cairo_image_surface_get_stride(a8);
    RowPlan plan;
    plan.copyOf.assign(size_t(std::max(outHeight, 0)), -1);
    if (sy >= 1 && h > 0) {
        // The run of equal rows each source row belongs to, by its first row.
        std::vector<int> run(static_cast<size_t>(h), 0);
        for (int y = 1; y < h; ++y)
            run[size_t(y)] =
                std::memcmp(d + y * stride, d + (y - 1) * stride, size_t(w)) == 0 ? run[size_t(y - 1)] : y;
        int stretchRun = -1, first = -1;
        for (int y = 0; y < outHeight; ++y) {
            // The two rows the filter takes, with a row to spare either side for the rounding of
            // its fixed-point position.
            const int at = int(std::floor((y + 0.5) / sy - 0.5));
            const int lo = at - 1, hi = at + 2;
            const bool inOneRun = lo >= 0 && hi < h && run[size_t(lo)] == run[size_t(hi)];
            if (!inOneRun) {
                stretchRun = -1;
                continue;
            }
            if (run[size_t(lo)] == stretchRun) {
                plan.copyOf[size_t(y)] = first;
            } else {
                stretchRun = run[size_t(lo)];
                first = y;
            }
        }
    }
    for (int y = 0; y < outHeight;) {
        if (plan.copyOf[size_t(y)] >= 0) {
            ++y;
            continue;
        }
        int to = y + 1;
        while (to < outHeight && plan.copyOf[size_t(to)] < 0) ++to;
        plan.painted.emplace_back(y, to);
        y = to;
    }
    return plan;
}

// `a8` scaled by (sx, sy) to `dw` x `dh` rows, as painting it with cairo's default filter
// and no extend would. Drawn through ARGB32 with the mask in the alpha channel: cairo picks the
// same transform, filter and weights for either format and interpolates each channel alone, so
// the alpha comes out the same; but pixman scales ARGB32 on a fast path and A8 on its general
// one, at several times the cost. Only the rows planRows asks for are painted, from only the
// source rows they sample: a mask's few megabytes of fresh memory cost more in page faults than
// its scaling does.
void scaleMask(cairo_surface_t* a8, double sx, double sy, int dw, int dh, RasterRows& rows) {
    const int w = cairo_image_surface_get_width(a8), h = cairo_image_surface_get_height(a8);
    cairo_surface_flush(a8);
    const RowPlan plan = planRows(a8, sy, dh);
    // The source rows a stretch of painted rows samples, [first, last), with the same spare row
    // either side as the plan; scaled down, the filter's reach is wider, and the stretch takes all.
    auto sampled = [&](int from, int to) {
        if (sy < 1) return std::pair{0, h};
        auto at = [&](int y) { return int(std::floor((y + 0.5) / sy - 0.5)); };
        return std::pair{std::clamp(at(from) - 1, 0, h), std::clamp(at(to - 1) + 3, 0, h)};
    };
    // Not cleared: the source rows the painted rows sample are filled below, and painting with
    // SOURCE sets every painted row of the second; the other rows of either are never read, nor
    // touched, so their pages are never even mapped.
    std::unique_ptr<uint32_t[]> widePixels(new (std::nothrow) uint32_t[size_t(w) * size_t(h)]);
    std::unique_ptr<uint32_t[]> outPixels(new (std::nothrow) uint32_t[size_t(dw) * size_t(dh)]);
    cairo_surface_t* wide = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(widePixels.get()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_surface_t* out = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(outPixels.get()), CAIRO_FORMAT_ARGB32, dw, dh, dw * 4);
    if (!widePixels || !outPixels || cairo_surface_status(wide) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(wide);
        cairo_surface_destroy(out);
        // Short of memory for the detour: the direct way, slower but the same.
        rows.whole = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(dw, 1), std::max(dh, 1));
        paintScaled(a8, sx, sy, rows.whole);
        cairo_surface_flush(rows.whole);
        rows.width = dw;
        rows.row.resize(size_t(dh));
        for (int y = 0; y < dh; ++y)
            rows.row[size_t(y)] =
                cairo_image_surface_get_data(rows.whole) + y * cairo_image_surface_get_stride(rows.whole);
        return;
    }
    {
        const unsigned char* src = cairo_image_surface_get_data(a8);
        const int ss = cairo_image_surface_get_stride(a8);
        int filled = 0;  // rows below it are filled; the stretches come top to bottom
        for (const auto& [from, to] : plan.painted) {
            const auto [first, last] = sampled(from, to);
            // Premultiplied, so no colour.
            for (int y = std::max(first, filled); y < last; ++y)
                widenToAlpha(src + y * ss, widePixels.get() + size_t(y) * size_t(w), w);
            filled = std::max(filled, last);
        }
        cairo_surface_mark_dirty(wide);
    }
    paintScaled(wide, sx, sy, out, &plan.painted);
    cairo_surface_flush(out);
    rows.width = dw;
    size_t painted = 0;
    for (const auto& [from, to] : plan.painted) painted += size_t(to - from);
    rows.pixels.resize(painted * size_t(dw));
    rows.row.resize(size_t(dh));
    unsigned char* next = rows.pixels.data();
    for (const auto& [from, to] : plan.painted)
        for (int y = from; y < to; ++y, next += dw) {
            alphaOf(outPixels.get() + size_t(y) * size_t(dw), next, dw);
            rows.row[size_t(y)] = next;
        }
    for (int y = 0; y < dh; ++y)
        if (const int of = plan.copyOf[size_t(y)]; of >= 0) rows.row[size_t(y)] = rows.row[size_t(of)];
    // The surfaces go before the pixels they point into.
    cairo_surface_destroy(wide);
    cairo_surface_destroy(out);
}

// An image's grey levels as an A8 mask, and whether they are one white rectangle on black.
struct AlphaMask {
    cairo_surface_t* a8 = nullptr;
    bool isRectangle = false;
    int left = 0, top = 0, width = 0, height = 0;  // the rectangle, in the image's pixels
};

// Makes an AlphaMask a row of pixels at a time, from the image's pixels or as they are decoded.
class AlphaMaskMaker {
  public:
    AlphaMaskMaker(int w, int h) : w_(w), h_(h), left_(w), top_(h) {
        m_.a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        cairo_surface_flush(m_.a8);
        dst_ = cairo_image_surface_get_data(m_.a8);
        ds_ = cairo_image_surface_get_stride(m_.a8);
    }
    bool ok() const { return cairo_surface_status(m_.a8) == CAIRO_STATUS_SUCCESS; }
    void row(int y, const uint32_t* in) {
        unsigned char* out = dst_ + y * ds_;
        maskLevels(in, out, w_);
        const long rowOn = w_ - countOf(out, w_, 0);
        if (rowOn == 0) return;
        const long rowWhite = countOf(out, w_, 255);
        white_ += rowWhite;
        grey_ += rowOn - rowWhite;
        int first = 0;
        while (!out[first]) ++first;
        int last = w_ - 1;
        while (!out[last]) --last;
        left_ = std::min(left_, first), right_ = std::max(right_, last);
        top_ = std::min(top_, y), bottom_ = y;
    }
    // Once every row is in; the caller owns the A8.
    AlphaMask done() {
        cairo_surface_mark_dirty(m_.a8);
        m_.isRectangle =
            right_ >= 0 && grey_ == 0 && white_ == long(right_ - left_ + 1) * (bottom_ - top_ + 1);
        if (m_.isRectangle) m_ = {m_.a8, true, left_, top_, right_ - left_ + 1, bottom_ - top_ + 1};
        return std::exchange(m_, {});
    }
    ~AlphaMaskMaker() {
        if (m_.a8) cairo_surface_destroy(m_.a8);
    }
    AlphaMaskMaker(const AlphaMaskMaker&) = delete;
    AlphaMaskMaker& operator=(const AlphaMaskMaker&) = delete;

  private:
    AlphaMask m_;
    int w_, h_;
    unsigned char* dst_ = nullptr;
    int ds_ = 0;
    int left_, top_, right_ = -1, bottom_ = -1;
    long white_ = 0, grey_ = 0;
};

AlphaMask makeAlphaMask(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    AlphaMaskMaker maker(w, h);
    const unsigned char* src = cairo_image_surface_get_data(surface);
    const int ss = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) maker.row(y, reinterpret_cast<const uint32_t*>(src + y * ss));
    return maker.done();
}

// The grey levels of a PNG that is only a mask, decoded straight into its A8: its pixels pass a
// row at a time and the image itself is never made. Unset when the fast decoder does not take it.
std::optional<AlphaMask> decodeAlphaMask(const std::string& file) {
    std::optional<AlphaMaskMaker> maker;
    const bool decoded = decodePngRows(
        file,
        [&](int w, int h) {
            maker.emplace(w, h);
            return maker->ok();
        },
        [&](int y, const uint32_t* pixels) { maker->row(y, pixels); });
    if (!decoded) return std::nullopt;
    return maker->done();
}

// The A8 mask `a8` scaled by (sx, sy) to device pixels, measured, its band kept.
ImageCache::Raster makeRaster(cairo_surface_t* a8, double sx, double sy) {
    ImageCache::Raster r;
    r.width = int(std::ceil(cairo_image_surface_get_width(a8) * sx));
    r.height = int(std::ceil(cairo_image_surface_get_height(a8) * sy));
    // The same sampling the mask would get drawn through its transform, done once.
    RasterRows rows;
    scaleMask(a8, sx, sy, r.width, r.height, rows);
    measureRaster(r, rows);
    for (const PixelRect& band : bandsOf(r.shown, r.solid)) {
        if (band.empty()) continue;
        cairo_surface_t* piece =
            cairo_image_surface_create(CAIRO_FORMAT_A8, band.x1 - band.x0, band.y1 - band.y0);
        if (cairo_surface_status(piece) != CAIRO_STATUS_SUCCESS) {
            // Not made whole, it is not made: the mask then hides its object, as an unreadable one does.
            cairo_surface_destroy(piece);
            r.release();
            return {};
        }
        cairo_surface_flush(piece);
        unsigned char* d = cairo_image_surface_get_data(piece);
        const int ds = cairo_image_surface_get_stride(piece);
        for (int y = band.y0; y < band.y1; ++y)
            std::memcpy(d + (y - band.y0) * ds, rows.row[size_t(y)] + band.x0, size_t(band.x1 - band.x0));
        cairo_surface_mark_dirty(piece);
        r.pieces.push_back({band, piece});
    }
    return r;
}

// What a worker makes of a file that is to be a mask, besides decoding it: its A8 and its raster
// at the scale asked for. It rides on the decoded surface until the cache takes it.
struct MaskAhead {
    AlphaMask mask;  // its A8 is the decoded surface itself when the file is only a mask
    bool maskOnly = false;
    double scale = 1;
    ImageCache::Raster raster;
    ~MaskAhead() {
        if (mask.a8 && !maskOnly) cairo_surface_destroy(mask.a8);
        raster.release();
    }
};
const cairo_user_data_key_t kMaskAheadKey{};

// Lets `mask` and its raster at `scale` ride on `surface`, the decoded file (or, mask only, the
// mask's own A8); false, and the mask freed unless it is the surface, when they cannot.
bool attachMask(cairo_surface_t* surface, const AlphaMask& mask, bool maskOnly, double scale) {
    auto* ahead = new MaskAhead;
    ahead->mask = mask;
    ahead->maskOnly = maskOnly;
    ahead->scale = scale;
    ahead->raster = makeRaster(mask.a8, scale, scale);
    if (cairo_surface_set_user_data(surface, &kMaskAheadKey, ahead, [](void* p) {
            delete static_cast<MaskAhead*>(p);
        }) == CAIRO_STATUS_SUCCESS)
        return true;
    delete ahead;
    return false;
}

// What is known of a picture made alone on a worker, on its surface.
const cairo_user_data_key_t kPictureFactsKey{};

// A picture made on a worker, as the surface installPicture takes: its facts ride on it. Null when
// none was made.
cairo_surface_t* withFacts(const ImageCache::Picture& p) {
    if (!p.surface) return nullptr;
    auto* facts = new ImageCache::Picture(p);
    if (cairo_surface_set_user_data(p.surface, &kPictureFactsKey, facts, [](void* q) {
            delete static_cast<ImageCache::Picture*>(q);
        }) != CAIRO_STATUS_SUCCESS) {
        delete facts;
        cairo_surface_destroy(p.surface);
        return nullptr;
    }
    return p.surface;
}

// Pictures a worker made right after decoding their file, for places asked for before it was
// decoded (each with its facts, by its key without the entry); they ride on the decoded surface
// until the cache takes it.
struct PicturesAhead {
    std::vector<std::pair<ImageCache::PictureKey, cairo_surface_t*>> made;
    ~PicturesAhead() {
        for (auto& [_, surface] : made)
            if (surface) cairo_surface_destroy(surface);
    }
};
const cairo_user_data_key_t kPicturesAheadKey{};

void setMaskFacts(ImageCache::Entry& e, const AlphaMask& m) {
    e.maskIsRectangle = m.isRectangle;
    if (m.isRectangle)
        e.maskRectangle = {m.left / e.density, m.top / e.density, m.width / e.density, m.height / e.density};
}

// Rasters kept at most: a few masks at a few scales each; a pinch or a turning mask makes new
// ones all the time, and those must not pile up.
constexpr size_t kMaxRasters = 24;

}  // namespace

namespace {

// Two workers beside the event thread, fewer on a machine with fewer cores: a screen's few
// dozen pictures decode in a third of the time, and each worker keeps a decoding buffer.
int decodeWorkers() {
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 2);
}

}  // namespace

size_t ImageCache::Raster::bytes() const {
    size_t n = 0;
    for (const Piece& p : pieces)
        n += size_t(cairo_image_surface_get_stride(p.a8)) * size_t(cairo_image_surface_get_height(p.a8));
    return n;
}

cairo_surface_t* ImageCache::Raster::whole() const {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(width, 1), std::max(height, 1));
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    const int ds = cairo_image_surface_get_stride(s);
    for (int y = solid.y0; y < solid.y1; ++y)
        std::memset(d + y * ds + solid.x0, 255, size_t(solid.x1 - solid.x0));
    for (const Piece& p : pieces) {
        const unsigned char* from = cairo_image_surface_get_data(p.a8);
        const int fs = cairo_image_surface_get_stride(p.a8);
        for (int y = p.at.y0; y < p.at.y1; ++y)
            std::memcpy(d + y * ds + p.at.x0, from + (y - p.at.y0) * fs, size_t(p.at.x1 - p.at.x0));
    }
    cairo_surface_mark_dirty(s);
    return s;
}

void ImageCache::Raster::release() {
    for (Piece& p : pieces) cairo_surface_destroy(p.a8);
    pieces.clear();
}

ImageCache::ImageCache(std::string resourcesDir)
    : resourcesDir_(std::move(resourcesDir)),
      ahead_(
          [this](const std::string& file) {
              const std::string full = fullPath(file);
              if (cairo_surface_t* a8 = decodeMaskOnly(file, full)) return a8;
              cairo_surface_t* surface = decodeFile(full);
              if (surface) {
                  makeMaskAhead(file, surface);
                  makePicturesAhead(file, surface);
              }
              return surface;
          },
          decodeWorkers()) {}

ImageCache::~ImageCache() {
    for (auto& [_, e] : files_) {
        if (e.surface) cairo_surface_destroy(e.surface);
        if (e.alphaMask) cairo_surface_destroy(e.alphaMask);
    }
    for (auto& [_, r] : rasters_) r.release();
    dropPictures();
}

std::string ImageCache::fullPath(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    return resourcesDir_ + "/" + path;
}

const ImageVariant& ImageCache::variantOf(const std::string& path) {
    const bool twice = scale_ >= kDoubleResolutionScale;
    auto c = chosen_.find({path, twice});
    if (c == chosen_.end())
        c = chosen_
                .emplace(std::make_pair(path, twice),
                         chooseImageVariant(path, scale_,
                                            [this](const std::string& p) { return fileExists(fullPath(p)); }))
                .first;
    return c->second;
}

ImageCache::Entry& ImageCache::install(const ImageVariant& v, cairo_surface_t* surface) {
    Entry e;
    e.density = v.density;
    e.surface = surface;
    if (e.surface) {
        e.points = {cairo_image_surface_get_width(e.surface) / e.density,
                    cairo_image_surface_get_height(e.surface) / e.density};
        bytes_ += size_t(cairo_image_surface_get_stride(e.surface)) *
                  size_t(cairo_image_surface_get_height(e.surface));
    } else {
        std::fprintf(stderr, "image not found or unreadable: %s\n", fullPath(v.file).c_str());
    }
    Entry& kept = files_[v.file] = e;
    {
        std::lock_guard lock(workerMapsMutex_);
        maskScales_.erase(v.file);
        pictureWishes_.erase(v.file);  // asked for after its decoding began
    }
    auto* ahead =
        surface ? static_cast<MaskAhead*>(cairo_surface_get_user_data(surface, &kMaskAheadKey)) : nullptr;
    if (ahead) {
        if (ahead->maskOnly) {
            // The surface is the A8, counted once.
            kept.alphaMask = cairo_surface_reference(surface);
            kept.maskOnly = true;
        } else {
            kept.alphaMask = std::exchange(ahead->mask.a8, nullptr);
            bytes_ += size_t(cairo_image_surface_get_stride(kept.alphaMask)) *
                      size_t(cairo_image_surface_get_height(kept.alphaMask));
        }
        setMaskFacts(kept, ahead->mask);
        keepRaster({&kept, ahead->scale, ahead->scale}, std::exchange(ahead->raster, {}));
        cairo_surface_set_user_data(surface, &kMaskAheadKey, nullptr, nullptr);  // frees what is left
    }
    if (auto* pictures =
            surface ? static_cast<PicturesAhead*>(cairo_surface_get_user_data(surface, &kPicturesAheadKey))
                    : nullptr) {
        for (auto& [bare, made] : pictures->made) {
            PictureKey key = bare;
            key.entry = &kept;
            installPicture(key, std::exchange(made, nullptr), false);
        }
        cairo_surface_set_user_data(surface, &kPicturesAheadKey, nullptr, nullptr);
    }
    return kept;
}

double ImageCache::maskScaleOf(const std::string& file) {
    std::lock_guard lock(workerMapsMutex_);
    auto it = maskScales_.find(file);
    return it == maskScales_.end() ? 0 : it->second;
}

void ImageCache::makeMaskAhead(const std::string& file, cairo_surface_t* surface) {
    const double scale = maskScaleOf(file);
    if (scale <= 0) return;
    // When they cannot ride on it, the cache makes them when they are first drawn.
    (void)attachMask(surface, makeAlphaMask(surface), false, scale);
}

void ImageCache::makePicturesAhead(const std::string& file, cairo_surface_t* surface) {
    std::vector<std::pair<Affine, Size>> places;
    {
        std::lock_guard lock(workerMapsMutex_);
        auto it = pictureWishes_.find(file);
        if (it == pictureWishes_.end()) return;
        places = std::move(it->second);
        pictureWishes_.erase(it);
    }
    auto* pictures = new PicturesAhead;
    for (const auto& [corner, size] : places) {
        const PictureKey key = keyOfPlace(corner, size, surface);
        if (isOwnPixels(key)) continue;
        if (cairo_surface_t* made = withFacts(makePicture(surface, key)))
            pictures->made.emplace_back(key, made);
    }
    if (cairo_surface_set_user_data(surface, &kPicturesAheadKey, pictures, [](void* p) {
            delete static_cast<PicturesAhead*>(p);
        }) != CAIRO_STATUS_SUCCESS)
        delete pictures;  // the frame makes them
}

cairo_surface_t* ImageCache::decodeMaskOnly(const std::string& file, const std::string& full) {
    const double scale = maskScaleOf(file);
    if (scale <= 0 || !endsWithPng(full)) return nullptr;
    std::optional<AlphaMask> m = decodeAlphaMask(full);
    if (!m) return nullptr;
    if (!attachMask(m->a8, *m, true, scale)) {
        // Without its facts the A8 could be taken for an image: the file is decoded whole instead.
        cairo_surface_destroy(m->a8);
        return nullptr;
    }
    return m->a8;
}

ImageCache::PictureKey ImageCache::keyOfPlace(const Affine& cornerToDevice, Size size,
                                              cairo_surface_t* surface) {
    const double iw = cairo_image_surface_get_width(surface), ih = cairo_image_surface_get_height(surface);
    // As the frame composes it: the corner's transform, then the file's pixels to points.
    const Affine toDevice = cornerToDevice * Affine::scale(size.width / iw, size.height / ih);
    PictureKey key = pictureKey(Entry{}, toDevice);
    key.entry = nullptr;
    return key;
}

const ImageCache::Raster* ImageCache::keepRaster(const RasterKey& key, const Raster& r) {
    if (rasters_.size() >= kMaxRasters) {
        for (auto& [_, kept] : rasters_) {
            bytes_ -= std::min(bytes_, kept.bytes());
            kept.release();
        }
        rasters_.clear();
    }
    bytes_ += r.bytes();
    return &rasters_.emplace(key, r).first->second;
}

ImageCache::Entry& ImageCache::get(const std::string& path) {
    Entry& e = maskEntry(path);
    if (!e.maskOnly) return e;
    // Drawn as an image after all: decoded whole now, its mask kept.
    const std::string& file = variantOf(path).file;
    cairo_surface_t* image = decodeFile(fullPath(file));
    if (!image) {
        std::fprintf(stderr, "image not found or unreadable: %s\n", fullPath(file).c_str());
        return unreadable_;
    }
    cairo_surface_destroy(e.surface);  // the A8 stays, as the mask
    e.surface = image;
    e.maskOnly = false;
    bytes_ += size_t(cairo_image_surface_get_stride(image)) * size_t(cairo_image_surface_get_height(image));
    return e;
}

ImageCache::Entry* ImageCache::decodedEntry(const std::string& path) {
    auto f = files_.find(variantOf(path).file);
    return f == files_.end() ? nullptr : &f->second;
}

ImageCache::Entry& ImageCache::maskEntry(const std::string& path) {
    const ImageVariant& v = variantOf(path);
    if (auto f = files_.find(v.file); f != files_.end()) return f->second;
    // Decoded here, or taken from a worker that began it.
    sentAhead_.erase(v.file);
    return install(v, ahead_.take(v.file));
}

void ImageCache::ahead(const std::string& path) {
    const ImageVariant& v = variantOf(path);
    if (files_.count(v.file)) return;
    sentAhead_.emplace(v.file, v.density);
    ahead_.start(v.file);
}

void ImageCache::aheadAsMask(const std::string& path) {
    const ImageVariant& v = variantOf(path);
    // At the screen's scale, which is what a mask on an unscaled object is drawn at.
    const double k = scale_ / v.density;
    if (auto f = files_.find(v.file); f != files_.end()) {
        (void)rasterOf(f->second, k, k);
        return;
    }
    {
        std::lock_guard lock(workerMapsMutex_);
        maskScales_.emplace(v.file, k);
    }
    sentAhead_.emplace(v.file, v.density);
    ahead_.start(v.file);
}

void ImageCache::aheadAsPicture(const std::string& path, const Affine& cornerToDevice, Size size) {
    const ImageVariant& v = variantOf(path);
    if (auto f = files_.find(v.file); f != files_.end()) {
        // Decoded already: a worker makes the picture from the same pixels, after the files
        // waiting to be decoded.
        Entry& e = f->second;
        if (!e.surface || e.maskOnly) return;
        PictureKey key = keyOfPlace(cornerToDevice, size, e.surface);
        key.entry = &e;
        if (isOwnPixels(key)) return;
        if (pictures_.count(key) || picturesAhead_.count(key)) return;
        char name[160];
        std::snprintf(name, sizeof name, "\x1fpicture %p %a %a %a %a %d %d", static_cast<const void*>(&e),
                      key.a, key.b, key.c, key.d, key.phaseX, key.phaseY);
        // The worker reads the pixels through a surface of its own: the entry's is the event
        // thread's. The reference keeps the pixels while the job waits or runs.
        std::shared_ptr<cairo_surface_t> source(cairo_surface_reference(e.surface), cairo_surface_destroy);
        PictureKey bare = key;
        bare.entry = nullptr;
        picturesAhead_.emplace(key, name);
        pictureJobs_.emplace(name, key);
        ahead_.start(name, [source, bare]() -> cairo_surface_t* {
            cairo_surface_t* own = cairo_image_surface_create_for_data(
                cairo_image_surface_get_data(source.get()), cairo_image_surface_get_format(source.get()),
                cairo_image_surface_get_width(source.get()), cairo_image_surface_get_height(source.get()),
                cairo_image_surface_get_stride(source.get()));
            Picture p = makePicture(own, bare);
            cairo_surface_destroy(own);
            return withFacts(p);
        });
        return;
    }
    // Not decoded yet. Turned, its picture is made on the worker that decodes it, right after
    // (unless its decoding has begun already: the frame then makes it), since drawing it turned
    // costs a first frame dearly. Scaled, only its decoding is begun: the frame waits for what
    // the workers make, and a scaled image is quickly drawn without its picture.
    if (cornerToDevice.b != 0 || cornerToDevice.c != 0) {
        std::lock_guard lock(workerMapsMutex_);
        pictureWishes_[v.file].emplace_back(cornerToDevice, size);
    }
    ahead(path);
}

cairo_surface_t* ImageCache::maskOf(Entry& e) {
    if (!e.surface) return nullptr;
    if (!e.alphaMask) {
        const AlphaMask m = makeAlphaMask(e.surface);
        e.alphaMask = m.a8;
        bytes_ += size_t(cairo_image_surface_get_stride(m.a8)) * size_t(cairo_image_surface_get_height(m.a8));
        setMaskFacts(e, m);
    }
    return e.alphaMask;
}

const ImageCache::Raster* ImageCache::rasterOf(Entry& e, double sx, double sy) {
    const auto key = std::make_tuple(&e, sx, sy);
    if (auto it = rasters_.find(key); it != rasters_.end()) return &it->second;
    cairo_surface_t* a8 = maskOf(e);
    if (!a8) return nullptr;
    return keepRaster(key, makeRaster(a8, sx, sy));
}

PixelRect opaqueRect(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (w <= 0 || h <= 0 || cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) return {};
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    auto row = [&](int y) { return reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride)); };
    auto solid = [](uint32_t p) { return p >> 24 == 255; };
    // The run of opaque pixels through the middle of the middle row, then every row above and below
    // it that is opaque all along that run.
    const int my = h / 2, mx = w / 2;
    const uint32_t* middle = row(my);
    if (!solid(middle[mx])) return {};
    PixelRect r{mx, my, mx + 1, my + 1};
    while (r.x0 > 0 && solid(middle[r.x0 - 1])) --r.x0;
    while (r.x1 < w && solid(middle[r.x1])) ++r.x1;
    auto allSolid = [&](int y) {
        const uint32_t* p = row(y);
        for (int x = r.x0; x < r.x1; ++x)
            if (!solid(p[x])) return false;
        return true;
    };
    while (r.y0 > 0 && allSolid(r.y0 - 1)) --r.y0;
    while (r.y1 < h && allSolid(r.y1)) ++r.y1;
    return r;
}

ImageCache::PictureKey ImageCache::pictureKey(const Entry& e, const Affine& m) {
    const double fx = m.tx - std::floor(m.tx), fy = m.ty - std::floor(m.ty);
    return {&e, m.a, m.b, m.c, m.d, int(std::lround(fx * kPhaseSteps)), int(std::lround(fy * kPhaseSteps))};
}

void ImageCache::installPicture(const PictureKey& key, cairo_surface_t* surface, bool evenPastRoom) {
    if (!surface) return;
    const auto* facts = static_cast<const Picture*>(cairo_surface_get_user_data(surface, &kPictureFactsKey));
    if (!facts || pictures_.count(key)) {
        cairo_surface_destroy(surface);
        return;
    }
    Picture p = *facts;
    p.surface = surface;
    p.madeAhead = true;
    cairo_surface_set_user_data(surface, &kPictureFactsKey, nullptr, nullptr);
    keepPicture(key, p, evenPastRoom);
}

const ImageCache::Picture* ImageCache::keptPicture(const PictureKey& key) {
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        // Being made on a worker: waited for.
        auto ahead = picturesAhead_.find(key);
        if (ahead == picturesAhead_.end()) return nullptr;
        const std::string name = ahead->second;
        picturesAhead_.erase(ahead);
        pictureJobs_.erase(name);
        installPicture(key, ahead_.take(name), true);
        it = pictures_.find(key);
        if (it == pictures_.end()) return nullptr;
    }
    it->second.usedInFrame = frame_;
    return &it->second;
}

ImageCache::Picture ImageCache::makePicture(cairo_surface_t* surface, const PictureKey& key) {
    const int iw = cairo_image_surface_get_width(surface), ih = cairo_image_surface_get_height(surface);
    Picture p;
    p.phaseX = double(key.phaseX) / kPhaseSteps;
    p.phaseY = double(key.phaseY) / kPhaseSteps;
    // The image's pixels to the picture's: the corner at (phase - left, phase - top).
    const Affine linear{key.a, key.b, key.c, key.d, p.phaseX, p.phaseY};
    const Bounds reach = mapBounds(linear, {0, 0, double(iw), double(ih)});
    // Bilinear sampling reaches half a source pixel past the image's edges.
    const int margin = int(
        std::ceil(std::max(std::abs(key.a) + std::abs(key.c), std::abs(key.b) + std::abs(key.d)) / 2 + 1));
    p.left = int(std::floor(reach.x)) - margin;
    p.top = int(std::floor(reach.y)) - margin;
    const int w = int(std::ceil(reach.x + reach.width)) + margin - p.left;
    const int h = int(std::ceil(reach.y + reach.height)) + margin - p.top;
    // One picture may take a quarter of the room at most; a bigger one is drawn the plain way.
    if (size_t(std::max(w, 1)) * size_t(std::max(h, 1)) * 4 > kMaxPictureBytes / 4) return {};
    p.surface = createImageSurface(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1));
    p.bytes = size_t(cairo_image_surface_get_stride(p.surface)) * size_t(std::max(h, 1));
    // The same sampling the image gets when drawn through its transform, done once. Over the
    // fresh (clear) surface, as SOURCE would, but on pixman's fast bilinear path.
    cairo_t* cr = cairo_create(p.surface);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, linear.a, linear.b, linear.c, linear.d, linear.tx - p.left, linear.ty - p.top);
    cairo_set_matrix(cr, &cm);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_NONE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(p.surface);
    p.opaque = opaqueRect(p.surface);
    return p;
}

bool ImageCache::keepPicture(const PictureKey& key, Picture& p, bool evenPastRoom) {
    // Room first: the least recently drawn pictures go, never one drawn in this frame.
    if (pictureBytes_ + p.bytes > kMaxPictureBytes) {
        std::vector<std::pair<long, PictureKey>> byAge;
        for (auto& [k, q] : pictures_)
            if (q.usedInFrame < frame_) byAge.emplace_back(q.usedInFrame, k);
        std::sort(byAge.begin(), byAge.end());
        for (const auto& [_, k] : byAge) {
            if (pictureBytes_ + p.bytes <= kMaxPictureBytes) break;
            auto it = pictures_.find(k);
            pictureBytes_ -= it->second.bytes;
            cairo_surface_destroy(it->second.surface);
            pictures_.erase(it);
        }
    }
    if (!evenPastRoom && pictureBytes_ + p.bytes > kMaxPictureBytes) {
        cairo_surface_destroy(p.surface);
        p.surface = nullptr;
        return false;
    }
    p.usedInFrame = frame_;
    pictureBytes_ += p.bytes;
    pictures_.emplace(key, p);
    return true;
}

const ImageCache::Picture* ImageCache::pictureOf(Entry& e, const Affine& toDevice) {
    if (!e.surface) return nullptr;
    const PictureKey key = pictureKey(e, toDevice);
    if (const Picture* kept = keptPicture(key)) return kept;
    Picture p = makePicture(e.surface, key);
    if (!p.surface) return nullptr;
    // Kept even past the room when this frame draws every other: the frame needs it.
    keepPicture(key, p, true);
    return &pictures_.find(key)->second;
}

void ImageCache::dropPictures() {
    for (auto& [_, p] : pictures_) cairo_surface_destroy(p.surface);
    pictures_.clear();
    pictureBytes_ = 0;
}

void ImageCache::trim() {
    ++frame_;
    // What the workers finished joins the cache, and its bound.
    for (auto& [file, surface] : ahead_.takeFinished()) {
        if (auto job = pictureJobs_.find(file); job != pictureJobs_.end()) {
            const PictureKey key = job->second;
            picturesAhead_.erase(key);
            pictureJobs_.erase(job);
            installPicture(key, surface, false);
            continue;
        }
        auto sent = sentAhead_.find(file);
        if (sent == sentAhead_.end()) {  // cannot happen: every file sent ahead is listed
            if (surface) cairo_surface_destroy(surface);
            continue;
        }
        install({file, sent->second}, surface);
        sentAhead_.erase(sent);
    }
    if (bytes_ <= kMaxBytes) return;
    ahead_.clear();
    sentAhead_.clear();
    picturesAhead_.clear();
    pictureJobs_.clear();
    {
        std::lock_guard lock(workerMapsMutex_);
        maskScales_.clear();
        pictureWishes_.clear();
    }
    dropPictures();
    for (auto& [_, r] : rasters_) r.release();
    rasters_.clear();
    for (auto& [_, e] : files_) {
        if (e.surface) cairo_surface_destroy(e.surface);
        if (e.alphaMask) cairo_surface_destroy(e.alphaMask);
    }
    files_.clear();
    chosen_.clear();
    bytes_ = 0;
}

double ImageCache::greyAt(const std::string& path, Point p) {
    Entry& e = maskEntry(path);
    if (!e.surface) return 0;
    const int x = int(p.x * e.density), y = int(p.y * e.density);
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(e.surface) ||
        y >= cairo_image_surface_get_height(e.surface))
        return 0;
    if (e.maskOnly) {
        // Its level is its grey rounded to 1/255, which lies on the same side of one half.
        cairo_surface_flush(e.surface);
        return cairo_image_surface_get_data(e.surface)[y * cairo_image_surface_get_stride(e.surface) + x] /
               255.0;
    }
    return greyOf(e.surface, x, y);
}

double ImageCache::alphaAt(const std::string& path, Point p) {
    Entry& e = get(path);
    if (!e.surface) return 0;
    const int x = int(p.x * e.density), y = int(p.y * e.density);
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(e.surface) ||
        y >= cairo_image_surface_get_height(e.surface))
        return 0;
    if (cairo_image_surface_get_format(e.surface) != CAIRO_FORMAT_ARGB32) return 1;
    cairo_surface_flush(e.surface);
    const unsigned char* row =
        cairo_image_surface_get_data(e.surface) + y * cairo_image_surface_get_stride(e.surface);
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    return double(pixel >> 24) / 255.0;
}

}  // namespace eng
