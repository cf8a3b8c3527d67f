#include "engine/render/PngDecoder.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace eng {

namespace {

uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// cairo's premultiplication, to the bit (cairo-png.c).
inline uint32_t multiplyAlpha(uint32_t alpha, uint32_t colour) {
    const uint32_t t = alpha * colour + 0x80;
    return (t + (t >> 8)) >> 8;
}

inline uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes the row filters in place: each row is its filter byte and `bytes` bytes of `bpp`-byte pixels.
bool unfilter(unsigned char* data, size_t rows, size_t bytes, size_t bpp) {
    const unsigned char* prev = nullptr;
    for (size_t y = 0; y < rows; ++y) {
        unsigned char* row = data + y * (bytes + 1);
        const unsigned char filter = row[0];
        unsigned char* r = row + 1;
        switch (filter) {
            case 0:
                break;
            case 1:
                for (size_t i = bpp; i < bytes; ++i) r[i] = uint8_t(r[i] + r[i - bpp]);
                break;
            case 2:
                if (prev)
                    for (size_t i = 0; i < bytes; ++i) r[i] = uint8_t(r[i] + prev[i]);
                break;
            case 3:
                for (size_t i = 0; i < bytes; ++i) {
                    const int left = i >= bpp ? r[i - bpp] : 0, up = prev ? prev[i] : 0;
                    r[i] = uint8_t(r[i] + ((left + up) >> 1));
                }
                break;
            case 4:
                for (size_t i = 0; i < bytes; ++i) {
                    const int left = i >= bpp ? r[i - bpp] : 0, up = prev ? prev[i] : 0;
                    const int corner = i >= bpp && prev ? prev[i - bpp] : 0;
                    r[i] = uint8_t(r[i] + paeth(left, up, corner));
                }
                break;
            default:
                return false;
        }
        prev = r;
    }
    return true;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct Decompressor {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ~Decompressor() { libdeflate_free_decompressor(d); }
};

// The fast path; nothing when the file is not a PNG it takes (the caller then asks cairo).
cairo_surface_t* decodeSimplePng(const std::string& file) {
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in) return nullptr;
    std::vector<unsigned char> bytes;
    if (std::fseek(in.get(), 0, SEEK_END) != 0) return nullptr;
    const long size = std::ftell(in.get());
    if (size < 8 + 25 || std::fseek(in.get(), 0, SEEK_SET) != 0) return nullptr;
    bytes.resize(size_t(size));
    if (std::fread(bytes.data(), 1, bytes.size(), in.get()) != bytes.size()) return nullptr;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(bytes.data(), kSignature, 8) != 0) return nullptr;

    uint32_t width = 0, height = 0;
    int colourType = -1;
    std::vector<unsigned char> idat;
    bool ended = false;
    for (size_t at = 8; at + 12 <= bytes.size() && !ended;) {
        const uint32_t length = be32(&bytes[at]);
        if (length > bytes.size() - at - 12) return nullptr;
        const unsigned char* type = &bytes[at + 4];
        const unsigned char* data = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != be32(data + length)) return nullptr;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13) return nullptr;
            width = be32(data), height = be32(data + 4);
            // 8 bits, deflate, the one filter method, not interlaced.
            if (data[8] != 8 || data[10] != 0 || data[11] != 0 || data[12] != 0) return nullptr;
            colourType = data[9];
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            idat.insert(idat.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        } else if (std::memcmp(type, "PLTE", 4) == 0 || std::memcmp(type, "tRNS", 4) == 0) {
            return nullptr;
        } else if (!(type[0] & 0x20)) {
            return nullptr;  // a critical chunk this path does not know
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
            return nullptr;
    }
    if (!ended || width == 0 || height == 0 || width > 32767 || height > 32767) return nullptr;
    const size_t rowBytes = size_t(width) * channels;
    // One scratch buffer per thread, grown to the largest image: decoding many images does not
    // touch fresh memory for each.
    thread_local std::vector<unsigned char> raw;
    raw.resize(std::max(raw.size(), size_t(height) * (rowBytes + 1)));
    thread_local Decompressor inflater;
    if (!inflater.d) return nullptr;
    if (libdeflate_zlib_decompress(inflater.d, idat.data(), idat.size(), raw.data(),
                                   size_t(height) * (rowBytes + 1), nullptr) != LIBDEFLATE_SUCCESS)
        return nullptr;
    if (!unfilter(raw.data(), height, rowBytes, channels)) return nullptr;

    const bool alpha = colourType == 4 || colourType == 6;
    cairo_surface_t* s =
        cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, int(width), int(height));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    unsigned char* out = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (size_t y = 0; y < height; ++y) {
        const unsigned char* p = raw.data() + y * (rowBytes + 1) + 1;
        auto* o = reinterpret_cast<uint32_t*>(out + y * size_t(stride));
        for (size_t x = 0; x < width; ++x, p += channels) {
            uint32_t r, g, b, a = 0xff;
            if (channels <= 2) {
                r = g = b = p[0];
                if (channels == 2) a = p[1];
            } else {
                r = p[0], g = p[1], b = p[2];
                if (channels == 4) a = p[3];
            }
            if (a == 0) {
                o[x] = 0;
            } else {
                if (a != 0xff) r = multiplyAlpha(a, r), g = multiplyAlpha(a, g), b = multiplyAlpha(a, b);
                o[x] = a << 24 | r << 16 | g << 8 | b;
            }
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace

cairo_surface_t* decodePng(const std::string& file) {
    if (cairo_surface_t* s = decodeSimplePng(file)) return s;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) return s;
    cairo_surface_destroy(s);
    return nullptr;
}

}  // namespace eng
