#include "engine/render/PngDecoder.h"

#include <libdeflate.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/ImageSurface.h"

namespace eng {

namespace {

// 8192 x 8192: far beyond the largest picture the app ships (a 1080 x 1920 screen's at 2x).
constexpr uint64_t kMaxPixels = uint64_t(8192) * 8192;

uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// cairo's premultiplication, to the bit (cairo-png.c).
inline uint32_t multiplyAlpha(uint32_t alpha, uint32_t colour) {
    const uint32_t t = alpha * colour + 0x80;
    return (t + (t >> 8)) >> 8;
}

// The predictor nearest to left + up - corner (the PNG rule, ties to left, then up).
inline uint8_t paeth(int left, int up, int corner) {
    const int pa = std::abs(up - corner), pb = std::abs(left - corner), pc = std::abs(left + up - 2 * corner);
    return uint8_t(pa <= pb && pa <= pc ? left : pb <= pc ? up : corner);
}

// Four byte-wise sums in one word, no carry from one byte into the next.
inline uint32_t addBytes(uint32_t a, uint32_t b) {
    return ((a & 0x7f7f7f7fu) + (b & 0x7f7f7f7fu)) ^ ((a ^ b) & 0x80808080u);
}

// The Sub filter of 4-byte pixels a pixel at a time, the pixel to the left kept in a register.
void unfilterSub4(unsigned char* r, size_t bytes) {
    uint32_t left = 0;
    for (size_t i = 0; i + 4 <= bytes; i += 4) {
        uint32_t v;
        std::memcpy(&v, r + i, 4);
        left = addBytes(v, left);
        std::memcpy(r + i, &left, 4);
    }
}

// The Up filter eight bytes at a time (each row a whole, separate stretch of memory).
void unfilterUp(unsigned char* r, const unsigned char* up, size_t bytes) {
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t v, u;
        std::memcpy(&v, r + i, 8);
        std::memcpy(&u, up + i, 8);
        v = ((v & 0x7f7f7f7f7f7f7f7full) + (u & 0x7f7f7f7f7f7f7f7full)) ^ ((v ^ u) & 0x8080808080808080ull);
        std::memcpy(r + i, &v, 8);
    }
    for (; i < bytes; ++i) r[i] = uint8_t(r[i] + up[i]);
}

#if defined(__SSE2__)
// The Paeth filter of 4-byte pixels with the four bytes of a pixel side by side in 16-bit lanes.
void unfilterPaeth4(unsigned char* r, const unsigned char* up, size_t bytes) {
    const __m128i zero = _mm_setzero_si128();
    auto load = [&](const unsigned char* p) {
        uint32_t w;
        std::memcpy(&w, p, 4);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(w)), zero);
    };
    auto abs16 = [&](__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(zero, x)); };
    auto pick = [](__m128i mask, __m128i yes, __m128i no) {
        return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
    };
    __m128i a = zero, c = zero;  // the pixel to the left and the one above it
    for (size_t i = 0; i + 4 <= bytes; i += 4) {
        const __m128i b = load(up + i);
        const __m128i x = load(r + i);
        __m128i pa = _mm_sub_epi16(b, c), pb = _mm_sub_epi16(a, c);
        __m128i pc = abs16(_mm_add_epi16(pa, pb));
        pa = abs16(pa), pb = abs16(pb);
        const __m128i least = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
        // Ties go to the left, then to the one above.
        const __m128i nearest = pick(_mm_cmpeq_epi16(least, pa), a, pick(_mm_cmpeq_epi16(least, pb), b, c));
        a = _mm_and_si128(_mm_add_epi16(x, nearest), _mm_set1_epi16(0xff));
        c = b;
        const int w = _mm_cvtsi128_si32(_mm_packus_epi16(a, zero));
        std::memcpy(r + i, &w, 4);
    }
}
#endif

// Undoes the row filters in place: each row is its filter byte and `bytes` bytes of `bpp`-byte
// pixels. The first row has no row above it (zeros), and a row's first pixel none to its left.
bool unfilter(unsigned char* data, size_t rows, size_t bytes, size_t bpp) {
    const std::vector<unsigned char> zeros(bytes, 0);
    const unsigned char* prev = zeros.data();
    for (size_t y = 0; y < rows; ++y) {
        unsigned char* r = data + y * (bytes + 1) + 1;
        switch (r[-1]) {
            case 0:
                break;
            case 1:
                if (bpp == 4) {
                    unfilterSub4(r, bytes);
                } else {
                    for (size_t i = bpp; i < bytes; ++i) r[i] = uint8_t(r[i] + r[i - bpp]);
                }
                break;
            case 2:
                unfilterUp(r, prev, bytes);
                break;
            case 3:
                for (size_t i = 0; i < bpp && i < bytes; ++i) r[i] = uint8_t(r[i] + (prev[i] >> 1));
                for (size_t i = bpp; i < bytes; ++i) r[i] = uint8_t(r[i] + ((r[i - bpp] + prev[i]) >> 1));
                break;
            case 4:
#if defined(__SSE2__)
                if (bpp == 4) {
                    unfilterPaeth4(r, prev, bytes);
                    break;
                }
#endif
                for (size_t i = 0; i < bpp && i < bytes; ++i) r[i] = uint8_t(r[i] + prev[i]);
                for (size_t i = bpp; i < bytes; ++i)
                    r[i] = uint8_t(r[i] + paeth(r[i - bpp], prev[i], prev[i - bpp]));
                break;
            default:
                return false;
        }
        prev = r;
    }
    return true;
}

// One row of 8-bit samples into cairo pixels, premultiplied as cairo does.
template <size_t Channels>
void convertRow(const unsigned char* p, uint32_t* o, size_t width) {
    for (size_t x = 0; x < width; ++x, p += Channels) {
        const uint32_t r = p[0], g = Channels >= 3 ? p[1] : p[0], b = Channels >= 3 ? p[2] : p[0];
        const uint32_t a = Channels == 4 ? p[3] : Channels == 2 ? p[1] : 0xff;
        if (a == 0xff)
            o[x] = 0xff000000u | r << 16 | g << 8 | b;
        else if (a == 0)
            o[x] = 0;
        else
            o[x] = a << 24 | multiplyAlpha(a, r) << 16 | multiplyAlpha(a, g) << 8 | multiplyAlpha(a, b);
    }
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct Decompressor {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ~Decompressor() { libdeflate_free_decompressor(d); }
};

// A PNG the fast path takes, inflated and unfiltered: `height` rows of a filter byte and
// `width` x `channels` samples each, in a buffer of the calling thread's.
struct Unfiltered {
    uint32_t width = 0, height = 0;
    size_t channels = 0;
    const unsigned char* rows = nullptr;
    bool alpha() const { return channels == 2 || channels == 4; }
    const unsigned char* row(size_t y) const { return rows + y * (width * channels + 1) + 1; }
};

// One row of it into cairo pixels.
void convert(const Unfiltered& u, size_t y, uint32_t* o) {
    const unsigned char* p = u.row(y);
    switch (u.channels) {
        case 1:
            convertRow<1>(p, o, u.width);
            break;
        case 2:
            convertRow<2>(p, o, u.width);
            break;
        case 3:
            convertRow<3>(p, o, u.width);
            break;
        default:
            convertRow<4>(p, o, u.width);
            break;
    }
}

// The fast path; false when the file is not a PNG it takes (the caller then asks cairo).
bool inflateSimplePng(const std::string& file, Unfiltered& u) {
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in) return false;
    std::vector<unsigned char> bytes;
    if (std::fseek(in.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(in.get());
    if (size < 8 + 25 || std::fseek(in.get(), 0, SEEK_SET) != 0) return false;
    bytes.resize(size_t(size));
    if (std::fread(bytes.data(), 1, bytes.size(), in.get()) != bytes.size()) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(bytes.data(), kSignature, 8) != 0) return false;

    uint32_t width = 0, height = 0;
    int colourType = -1;
    std::vector<unsigned char> idat;
    bool ended = false;
    for (size_t at = 8; at + 12 <= bytes.size() && !ended;) {
        const uint32_t length = be32(&bytes[at]);
        if (length > bytes.size() - at - 12) return false;
        const unsigned char* type = &bytes[at + 4];
        const unsigned char* data = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != be32(data + length)) return false;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13) return false;
            width = be32(data), height = be32(data + 4);
            // 8 bits, deflate, the one filter method, not interlaced.
            if (data[8] != 8 || data[10] != 0 || data[11] != 0 || data[12] != 0) return false;
            colourType = data[9];
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            idat.insert(idat.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        } else if (std::memcmp(type, "PLTE", 4) == 0 || std::memcmp(type, "tRNS", 4) == 0) {
            return false;
        } else if (!(type[0] & 0x20)) {
            return false;  // a critical chunk this path does not know
        }
        at += size_t(length) + 12;
    }
    size_t channels = 0;
    switch (colourType) {
        case 0:
            channels = 1;
            break;
        case 2:
            channels = 3;
            break;
        case 4:
            channels = 2;
            break;
        case 6:
            channels = 4;
            break;
        default:
            return false;
    }
    if (!ended || width == 0 || height == 0 || width > 32767 || height > 32767) return false;
    const size_t rowBytes = size_t(width) * channels;
    // One scratch buffer per thread, grown to the largest image: decoding many images does not
    // touch fresh memory for each.
    thread_local std::vector<unsigned char> raw;
    raw.resize(std::max(raw.size(), size_t(height) * (rowBytes + 1)));
    thread_local Decompressor inflater;
    if (!inflater.d) return false;
    if (libdeflate_zlib_decompress(inflater.d, idat.data(), idat.size(), raw.data(),
                                   size_t(height) * (rowBytes + 1), nullptr) != LIBDEFLATE_SUCCESS)
        return false;
    if (!unfilter(raw.data(), height, rowBytes, channels)) return false;

    u = {width, height, channels, raw.data()};
    return true;
}

cairo_surface_t* decodeSimplePng(const std::string& file) {
    Unfiltered u;
    if (!inflateSimplePng(file, u)) return nullptr;
    cairo_surface_t* s =
        createImageSurface(u.alpha() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, int(u.width), int(u.height));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    unsigned char* out = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (size_t y = 0; y < u.height; ++y)
        convert(u, y, reinterpret_cast<uint32_t*>(out + y * size_t(stride)));
    cairo_surface_mark_dirty(s);
    return s;
}

// Whether the file's header claims more pixels than any picture of the app has: such a file is
// refused before either reader sets aside memory for it (a few bytes could otherwise ask for 4 GB).
bool claimsTooManyPixels(const std::string& file) {
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    unsigned char head[24];
    if (!in || std::fread(head, 1, sizeof head, in.get()) != sizeof head) return false;
    if (std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    return uint64_t(be32(head + 16)) * be32(head + 20) > kMaxPixels;
}

}  // namespace

bool decodePngRows(const std::string& file, const std::function<bool(int, int)>& begin,
                   const std::function<void(int, const uint32_t*)>& row) {
    if (claimsTooManyPixels(file)) return false;
    Unfiltered u;
    if (!inflateSimplePng(file, u) || !begin(int(u.width), int(u.height))) return false;
    thread_local std::vector<uint32_t> pixels;
    pixels.resize(u.width);
    for (size_t y = 0; y < u.height; ++y) {
        convert(u, y, pixels.data());
        row(int(y), pixels.data());
    }
    return true;
}

cairo_surface_t* decodePng(const std::string& file) {
    if (claimsTooManyPixels(file)) return nullptr;
    if (cairo_surface_t* s = decodeSimplePng(file)) return s;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) return s;
    cairo_surface_destroy(s);
    return nullptr;
}

}  // namespace eng
