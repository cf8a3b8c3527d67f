// make_images: draws every image of the image list at 1x and 2x into the resources folder.
// Usage: make_images LIST NAMES_JSON OUT_DIR [STAMP]
//   LIST        data/images.tsv
//   NAMES_JSON  the translation table ({key: {lang: text}}), which holds the words the pictures carry
//   OUT_DIR     the resources folder; each path of the list is written below it
//   STAMP       a file touched when everything was written (the build's record of success)
#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "ImageList.h"
#include "ImageWriter.h"
#include "Recipes.h"

namespace fs = std::filesystem;
using namespace media;

namespace {

// The meal names, and the New food screen's words that the nutrition label shows in each language.
constexpr const char* kTextKeys[] = {"breakfast", "lunch",       "dinner",      "snack",
                                     "exercise",  "With 100 gr", "Per serving", " fat "};

RenderContext loadContext(const std::string& namesFile) {
    std::ifstream in(namesFile);
    if (!in) throw std::runtime_error("cannot open " + namesFile);
    nlohmann::json j = nlohmann::json::parse(in);
    RenderContext ctx;
    for (const char* key : kTextKeys) {
        if (!j.contains(key)) throw std::runtime_error(namesFile + " has no key '" + key + "'");
        for (auto& [lang, text] : j[key].items()) ctx.texts[key][lang] = text.get<std::string>();
    }
    return ctx;
}

bool isMask(const ImageEntry& e) {
    return e.recipe == "scrollMask" || e.recipe == "pageMask";
}

void render(const ImageEntry& e, const RenderContext& ctx, const fs::path& outDir, int scale) {
    Recipe recipe = findRecipe(e.recipe);
    if (!recipe) throw std::runtime_error(e.path + ": unknown recipe '" + e.recipe + "'");
    cairo_surface_t* surface = cairo_image_surface_create(
        isMask(e) ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, e.width * scale, e.height * scale);
    cairo_surface_set_device_scale(surface, scale, scale);
    cairo_t* cr = cairo_create(surface);
    try {
        recipe(cr, e, ctx);
    } catch (...) {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        throw;
    }
    cairo_destroy(cr);
    fs::path file = outDir / (scale == 1 ? e.path : retinaPath(e.path));
    fs::create_directories(file.parent_path());
    writeImage(surface, file.string());
    cairo_surface_destroy(surface);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::cerr << "usage: make_images LIST NAMES_JSON OUT_DIR [STAMP]\n";
        return 2;
    }
    try {
        auto entries = loadImageList(argv[1]);
        RenderContext ctx = loadContext(argv[2]);
        fs::path outDir = argv[3];
        // Each thread draws whole images; pango keeps one font map per thread.
        std::atomic<std::size_t> next{0};
        std::mutex errorLock;
        std::vector<std::string> errors;
        unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
        std::vector<std::thread> pool;
        for (unsigned i = 0; i < workers; ++i) {
            pool.emplace_back([&] {
                for (std::size_t k = next++; k < entries.size() * 2; k = next++) {
                    const ImageEntry& e = entries[k / 2];
                    try {
                        render(e, ctx, outDir, k % 2 ? 2 : 1);
                    } catch (const std::exception& ex) {
                        std::lock_guard<std::mutex> lock(errorLock);
                        errors.push_back(e.path + ": " + ex.what());
                    }
                }
            });
        }
        for (auto& t : pool) t.join();
        for (auto& message : errors) std::cerr << "make_images: " << message << "\n";
        if (!errors.empty()) return 1;
        if (argc == 5) std::ofstream(argv[4]) << entries.size() << " images\n";
        return 0;
    } catch (const std::exception& ex) {
        std::cerr << "make_images: " << ex.what() << "\n";
        return 1;
    }
}
