#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "Spawn.h"

namespace fs = std::filesystem;

namespace {

// Xvfb can keep its screen in a file in the XWD format; this reads one pixel of it.
struct XwdScreen {
    std::vector<unsigned char> bytes;

    static uint32_t be32(const unsigned char* p) {
        return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    }
    uint32_t field(int i) const { return be32(bytes.data() + 4 * i); }

    bool load(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        return bytes.size() > 100;
    }
    // Only the common 32-bit TrueColor layout is read; anything else reads as nothing.
    std::array<int, 3> pixel(int x, int y) const {
        const uint32_t headerSize = field(0), bitsPerPixel = field(11), bytesPerLine = field(12);
        const uint32_t byteOrder = field(7), ncolors = field(19);
        if (bitsPerPixel != 32) return {-1, -1, -1};
        const size_t off = headerSize + ncolors * 12 + size_t(y) * bytesPerLine + size_t(x) * 4;
        if (off + 4 > bytes.size()) return {-1, -1, -1};
        const unsigned char* p = bytes.data() + off;
        const uint32_t v =
            byteOrder == 0 ? uint32_t(p[0]) | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24 : be32(p);
        return {int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
    }
};

}  // namespace

TEST(DesktopWindow, OpensUnderXvfbAndShowsTheDemoScene) {
    if (!fs::exists("/usr/bin/xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed: the window test needs it";
    const fs::path dir = fs::path(FG_BINARY_DIR) / "desktop-window-test";
    fs::remove_all(dir);
    fs::create_directories(dir / "fb");
    const pid_t pid =
        spawnGroup({"xvfb-run", "-a", "-s", "-screen 0 700x1000x24 -fbdir " + (dir / "fb").string(),
                    FG_APP_BINARY, "--resources", FG_RESOURCES_DIR, "--documents", dir.string()});
    ASSERT_GT(pid, 0);

    // No window manager: the 640 x 960 window sits centred on the 700 x 1000 screen, at (30, 20).
    using RGB = std::array<int, 3>;
    RGB background{}, badgeCentre{};
    bool shown = false;
    for (int attempt = 0; attempt < 300 && !shown; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        XwdScreen screen;
        if (!screen.load(dir / "fb" / "Xvfb_screen0")) continue;
        background = screen.pixel(30 + 20, 20 + 20);
        badgeCentre = screen.pixel(30 + 320, 20 + 480);
        shown = background == RGB{245, 245, 245} && badgeCentre == RGB{255, 255, 255};
    }
    kill(-pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(shown) << "background " << background[0] << "," << background[1] << "," << background[2]
                       << " badge " << badgeCentre[0] << "," << badgeCentre[1] << "," << badgeCentre[2];
}

TEST(DesktopWindow, TheAppItselfOpensItsWindowOnTheFirstRunGuide) {
    if (!fs::exists("/usr/bin/xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed: the window test needs it";
    const fs::path dir = fs::path(FG_BINARY_DIR) / "desktop-app-window-test";
    fs::remove_all(dir);
    fs::create_directories(dir / "fb");
    fs::create_directories(dir / "documents");
    const pid_t pid = spawnGroup(
        {"xvfb-run", "-a", "-s", "-screen 0 700x1000x24 -fbdir " + (dir / "fb").string(), FG_FORKGAUGE_BINARY,
         "--resources", FG_RESOURCES_DIR, "--documents", (dir / "documents").string()});
    ASSERT_GT(pid, 0);

    // The guide's welcome plate is lilac across the top of the content (content y 40 is window y 80).
    using RGB = std::array<int, 3>;
    RGB plate{};
    bool shown = false;
    for (int attempt = 0; attempt < 300 && !shown; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        XwdScreen screen;
        if (!screen.load(dir / "fb" / "Xvfb_screen0")) continue;
        plate = screen.pixel(30 + 320, 20 + 80);
        shown = plate[2] > plate[0] + 40 && plate[2] > plate[1] + 40;
    }
    kill(-pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(shown) << "plate " << plate[0] << "," << plate[1] << "," << plate[2];
    // The first start made the stores in the documents folder given.
    EXPECT_TRUE(fs::exists(dir / "documents" / "settings"));
    EXPECT_TRUE(fs::exists(dir / "documents" / "mydatabase.sqlite"));
}

namespace {

// How many frames the app has said it drew (--trace-frames writes one line for each).
long framesTraced(const fs::path& log) {
    std::ifstream in(log);
    long n = 0;
    for (std::string line; std::getline(in, line);) n += line.rfind("forkgauge: frame ", 0) == 0;
    return n;
}

}  // namespace

// Nothing moves on the home screen once its entrance is over: from then on the window must not
// draw at all (a frame drawn while idle is CPU spent for nothing, all day long).
TEST(DesktopWindow, anIdleHomeScreenDrawsNoFrame) {
    if (!fs::exists("/usr/bin/xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed: the window test needs it";
    const fs::path dir = fs::path(FG_BINARY_DIR) / "desktop-idle-test";
    fs::remove_all(dir);
    fs::create_directories(dir / "documents");
    // A person who has made a profile, so the app opens on the home screen (the first-run guide
    // moves a hint finger until the page is scrolled).
    std::ofstream(dir / "quit.txt") << "wait 200\nquit\n";
    ASSERT_EQ(runToEnd({FG_FORKGAUGE_BINARY, "--headless", "--resources", FG_RESOURCES_DIR, "--documents",
                        (dir / "documents").string(), "--script", (dir / "quit.txt").string()}),
              0);
    nlohmann::json settings;
    std::ifstream(dir / "documents" / "settings") >> settings;
    settings.update({{"disclaimer", true},
                     {"userFGS", 40},
                     {"dedoDiario", true},
                     {"bocataCalendar", true},
                     {"bocataStarter", true},
                     {"foodTableName", "foodsEn"},
                     {"userDefinedLanguage", "en"},
                     {"tipsEnabled", false}});
    std::ofstream(dir / "documents" / "settings") << settings.dump();

    const fs::path log = dir / "stderr.txt";
    const pid_t pid =
        spawnGroup({"xvfb-run", "-a", "-s", "-screen 0 700x1000x24", FG_FORKGAUGE_BINARY, "--trace-frames",
                    "--resources", FG_RESOURCES_DIR, "--documents", (dir / "documents").string()},
                   log.string());
    ASSERT_GT(pid, 0);
    // Settled: the first frame was drawn and then none for a second and a half.
    long settled = -1;
    int quiet = 0;
    for (int attempt = 0; attempt < 400 && quiet < 15; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long n = framesTraced(log);
        quiet = n > 0 && n == settled ? quiet + 1 : 0;
        settled = n;
    }
    long idle = -1;
    if (quiet >= 15) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        idle = framesTraced(log);
    }
    kill(-pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_GE(quiet, 15) << "the home screen never stopped drawing: " << settled << " frames";
    EXPECT_GT(settled, 0);
    EXPECT_EQ(idle, settled) << "frames drawn while nothing moved";
}
