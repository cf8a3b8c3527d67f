#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/PngDecoder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The difference between two surfaces: "" when they have the same format, size and pixels.
std::string differs(cairo_surface_t* a, cairo_surface_t* b) {
    if (cairo_image_surface_get_format(a) != cairo_image_surface_get_format(b)) return "format";
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return "size";
    const bool rgb = cairo_image_surface_get_format(a) == CAIRO_FORMAT_RGB24;
    for (int y = 0; y < h; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) +
                                                           y * cairo_image_surface_get_stride(a));
        const auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) +
                                                           y * cairo_image_surface_get_stride(b));
        for (int x = 0; x < w; ++x)
            if ((rgb ? ra[x] & 0xffffff : ra[x]) != (rgb ? rb[x] & 0xffffff : rb[x]))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
    return "";
}

// Every picture the app ships decodes to the very pixels of cairo's own reader, the decoder the
// renderer used before.
TEST(PngDecoder, givesCairosPixelsForEveryShippedPicture) {
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(FG_RESOURCES_DIR)) {
        if (entry.path().extension() != ".png") continue;
        const std::string file = entry.path().string();
        cairo_surface_t* ours = decodePng(file);
        cairo_surface_t* cairos = cairo_image_surface_create_from_png(file.c_str());
        ASSERT_NE(ours, nullptr) << file;
        ASSERT_EQ(cairo_surface_status(cairos), CAIRO_STATUS_SUCCESS) << file;
        EXPECT_EQ(differs(ours, cairos), "") << file;
        cairo_surface_destroy(ours);
        cairo_surface_destroy(cairos);
        ++compared;
    }
    EXPECT_GT(compared, 500);
}

class PngDecoderFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir);
        std::ifstream in(std::string(FG_RESOURCES_DIR) + "/assets/FGSBack.png", std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_GT(good.size(), 100u);
    }
    std::string write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    const fs::path dir = fs::path(FG_BINARY_DIR) / "png-decoder-test";
    std::string good;
};

// Damaged files give nothing (or, where cairo's reader still makes something of them, what it
// makes), never a crash or a read past the file.
TEST_F(PngDecoderFiles, aDamagedOrForeignFileGivesNoPicture) {
    std::string flipped = good;
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x55);  // inside the image data
    std::string badLength = good;
    badLength[8] = char(0x7f);  // IHDR claims to run far past the end
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"text.png", "not a picture"},
        {"empty.png", ""},
        {"signature.png", good.substr(0, 8)},
        {"half.png", good.substr(0, good.size() / 2)},
        {"no-end.png", good.substr(0, good.size() - 12)},
        {"flipped.png", flipped},
        {"length.png", badLength},
    };
    for (const auto& [name, bytes] : cases) {
        const std::string file = write(name, bytes);
        cairo_surface_t* ours = decodePng(file);
        cairo_surface_t* cairos = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(cairos) != CAIRO_STATUS_SUCCESS) {
            EXPECT_EQ(ours, nullptr) << name;
        } else {
            ASSERT_NE(ours, nullptr) << name;
            EXPECT_EQ(differs(ours, cairos), "") << name;
        }
        if (ours) cairo_surface_destroy(ours);
        cairo_surface_destroy(cairos);
    }
    EXPECT_EQ(decodePng((dir / "missing.png").string()), nullptr);
}

// A PNG made here: its rows of `raw` bytes each get the filter of their row number (0 to 4 in
// turn), so every filter the decoder undoes is met.
std::string makePng(uint32_t w, uint32_t h, int depth, int colourType, size_t bytesPerPixel, unsigned seed) {
    auto be = [](std::string& out, uint32_t v) {
        for (int i = 3; i >= 0; --i) out += char((v >> (8 * i)) & 0xff);
    };
    auto chunk = [&](std::string& out, const char* type, const std::string& data) {
        be(out, uint32_t(data.size()));
        const std::string body = type + data;
        out += body;
        be(out, libdeflate_crc32(0, body.data(), body.size()));
    };
    const size_t rowBytes = w * bytesPerPixel;
    std::vector<unsigned char> raw(h * rowBytes), filtered;
    for (size_t i = 0; i < raw.size(); ++i) raw[i] = (seed = seed * 1103515245u + 12345u) >> 24;
    for (uint32_t y = 0; y < h; ++y) {
        const int filter = int(y % 5);
        filtered.push_back(uint8_t(filter));
        const unsigned char* r = &raw[y * rowBytes];
        const unsigned char* up = y ? &raw[(y - 1) * rowBytes] : nullptr;
        for (size_t i = 0; i < rowBytes; ++i) {
            const int a = i >= bytesPerPixel ? r[i - bytesPerPixel] : 0, b = up ? up[i] : 0;
            const int c = up && i >= bytesPerPixel ? up[i - bytesPerPixel] : 0;
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            const int predictor[] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
            filtered.push_back(uint8_t(r[i] - predictor[filter]));
        }
    }
    libdeflate_compressor* z = libdeflate_alloc_compressor(6);
    std::string packed(libdeflate_zlib_compress_bound(z, filtered.size()), '\0');
    packed.resize(
        libdeflate_zlib_compress(z, filtered.data(), filtered.size(), packed.data(), packed.size()));
    libdeflate_free_compressor(z);
    std::string out = "\x89PNG\r\n\x1a\n", ihdr;
    be(ihdr, w);
    be(ihdr, h);
    ihdr += {char(depth), char(colourType), 0, 0, 0};
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", "");
    return out;
}

// A few bytes whose header claims 30000 x 30000 pixels (3.6 GB of surface) are refused before
// either reader asks for the memory, by the fast path (8-bit) and by cairo's (16-bit) alike. The
// decoding runs in a child process allowed 1 GB of address space, where asking for it fails.
TEST_F(PngDecoderFiles, aHeaderClaimingAHugePictureIsRefusedBeforeItsMemoryIsAskedFor) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory needs more address space than the limit";
#else
    for (const int depth : {8, 16}) {
        std::string bytes = makePng(2, 2, depth, 6, depth / 2, 7);
        for (const size_t at : {16u, 20u}) {  // the header's width and height
            bytes[at] = 0, bytes[at + 1] = 0, bytes[at + 2] = char(0x75), bytes[at + 3] = char(0x30);
        }
        const uint32_t crc = libdeflate_crc32(0, bytes.data() + 12, 17);
        for (int i = 0; i < 4; ++i) bytes[29 + i] = char((crc >> (8 * (3 - i))) & 0xff);
        const std::string file = write("huge-" + std::to_string(depth) + ".png", bytes);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit limit{1u << 30, 1u << 30};
            ::setrlimit(RLIMIT_AS, &limit);
            ::_exit(decodePng(file) == nullptr ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "depth " << depth << ", status " << status;
    }
#endif
}

// Grey, grey with alpha, RGB and RGBA through the fast path, 16-bit ones through cairo's: all
// give cairo's pixels, random data under every row filter included.
TEST_F(PngDecoderFiles, everyKindAndFilterGivesCairosPixels) {
    struct Kind {
        const char* name;
        int depth, colourType;
        size_t bytesPerPixel;
    };
    const Kind kinds[] = {{"grey", 8, 0, 1}, {"grey-alpha", 8, 4, 2}, {"rgb", 8, 2, 3},
                          {"rgba", 8, 6, 4}, {"rgb16", 16, 2, 6},     {"rgba16", 16, 6, 8}};
    for (const Kind& k : kinds) {
        for (const auto& [w, h] : std::vector<std::pair<uint32_t, uint32_t>>{{1, 1}, {13, 11}, {64, 7}}) {
            const std::string file = write(std::string(k.name) + ".png",
                                           makePng(w, h, k.depth, k.colourType, k.bytesPerPixel, w * 31 + h));
            cairo_surface_t* ours = decodePng(file);
            cairo_surface_t* cairos = cairo_image_surface_create_from_png(file.c_str());
            ASSERT_EQ(cairo_surface_status(cairos), CAIRO_STATUS_SUCCESS) << k.name;
            ASSERT_NE(ours, nullptr) << k.name;
            EXPECT_EQ(differs(ours, cairos), "") << k.name << " " << w << "x" << h;
            cairo_surface_destroy(ours);
            cairo_surface_destroy(cairos);
        }
    }
}

}  // namespace
}  // namespace eng
