#include <atomic>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DecodeAhead.h"
#include "engine/render/PngDecoder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Shipped pictures of a few sizes, by full path.
std::vector<std::string> somePictures(size_t n) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(fs::path(FG_RESOURCES_DIR) / "assets")) {
        if (e.path().extension() == ".png") files.push_back(e.path().string());
        if (files.size() == n) break;
    }
    return files;
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    if (!a || !b) return a == b;
    const int h = cairo_image_surface_get_height(a), stride = cairo_image_surface_get_stride(a);
    if (cairo_image_surface_get_format(a) != cairo_image_surface_get_format(b) ||
        cairo_image_surface_get_width(a) != cairo_image_surface_get_width(b) ||
        h != cairo_image_surface_get_height(b) || stride != cairo_image_surface_get_stride(b))
        return false;
    return std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                       size_t(h * stride)) == 0;
}

// A decoder that holds one file until let go, and says when it has begun it.
struct HeldDecoder {
    std::string held;
    std::mutex m;
    std::condition_variable cv;
    bool begun = false, released = false;
    std::atomic<int> decodes{0};

    DecodeAhead::Decoder decoder() {
        return [this](const std::string& file) {
            ++decodes;
            if (file == held) {
                std::unique_lock lock(m);
                begun = true;
                cv.notify_all();
                cv.wait(lock, [&] { return released; });
            }
            return decodePng(file);
        };
    }
    void waitBegun() {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return begun; });
    }
    void release() {
        std::lock_guard lock(m);
        released = true;
        cv.notify_all();
    }
};

// Taken in any order, from workers or decoded by the taker, every file gives the pixels the
// decoder gives, once each.
TEST(DecodeAhead, everyFileTakenGivesItsOwnPixels) {
    const std::vector<std::string> files = somePictures(24);
    ASSERT_EQ(files.size(), 24u);
    for (int workers : {0, 1, 2, 4}) {
        std::atomic<int> decodes{0};
        DecodeAhead ahead(
            [&](const std::string& f) {
                ++decodes;
                return decodePng(f);
            },
            workers);
        for (const std::string& f : files) ahead.start(f);
        for (const std::string& f : files) ahead.start(f);  // a second ask queues nothing
        for (auto it = files.rbegin(); it != files.rend(); ++it) {
            cairo_surface_t* taken = ahead.take(*it);
            cairo_surface_t* direct = decodePng(*it);
            ASSERT_NE(taken, nullptr) << *it;
            EXPECT_TRUE(samePixels(taken, direct)) << *it << " with " << workers << " workers";
            cairo_surface_destroy(taken);
            cairo_surface_destroy(direct);
            EXPECT_FALSE(ahead.has(*it));
        }
        EXPECT_EQ(decodes.load(), 24) << workers << " workers";
        EXPECT_TRUE(ahead.takeFinished().empty());
    }
}

TEST(DecodeAhead, aFileNeverStartedOrUnreadableIsDecodedByTheTaker) {
    const std::string file = somePictures(1).at(0);
    DecodeAhead ahead(decodePng, 2);
    cairo_surface_t* s = ahead.take(file);
    EXPECT_NE(s, nullptr);
    cairo_surface_destroy(s);
    const std::string missing = (fs::path(FG_RESOURCES_DIR) / "assets" / "no such picture.png").string();
    ahead.start(missing);
    EXPECT_EQ(ahead.take(missing), nullptr);
}

// The taker of a file a worker has begun waits for that worker rather than decoding it again.
TEST(DecodeAhead, takingAFileAWorkerHasBegunWaitsForIt) {
    const std::string file = somePictures(1).at(0);
    HeldDecoder d;
    d.held = file;
    DecodeAhead ahead(d.decoder(), 1);
    ahead.start(file);
    d.waitBegun();
    std::thread releaser([&] { d.release(); });
    cairo_surface_t* s = ahead.take(file);
    releaser.join();
    EXPECT_NE(s, nullptr);
    EXPECT_EQ(d.decodes.load(), 1);
    cairo_surface_destroy(s);
}

// What the workers finished is handed over whole; what was cleared while a worker decoded it is
// freed by that worker, and can be asked for again; going away with work in hand is safe.
TEST(DecodeAhead, finishedFilesAreHandedOverAndClearedOnesDropped) {
    const std::vector<std::string> files = somePictures(6);
    HeldDecoder d;
    d.held = files[0];
    {
        DecodeAhead ahead(d.decoder(), 1);
        for (const std::string& f : files) ahead.start(f);
        d.waitBegun();
        ahead.clear();  // files[0] is being decoded; the rest were not begun
        EXPECT_FALSE(ahead.has(files[0]));
        EXPECT_FALSE(ahead.has(files[1]));
        ahead.start(files[0]);  // wanted again while still being decoded
        EXPECT_TRUE(ahead.has(files[0]));
        d.release();
        std::set<std::string> handed;
        while (handed.empty()) {  // until the worker is done with it
            for (auto& [f, s] : ahead.takeFinished()) {
                handed.insert(f);
                EXPECT_NE(s, nullptr);
                cairo_surface_destroy(s);
            }
            std::this_thread::yield();
        }
        EXPECT_EQ(handed, std::set<std::string>{files[0]});
        // Queued and left behind: the destructor drops them.
        for (const std::string& f : files) ahead.start(f);
    }
    EXPECT_GE(d.decodes.load(), 1);
}

}  // namespace
}  // namespace eng
