// The layout check: every registered screen, in each of the six languages, with short and with
// long data, on a 640 x 960 screen and on a taller 1080 x 1920 one (the stage letterboxed, with
// bands above and below), is opened and looked at twice (just after it arrives, hints still up,
// and once they have gone). It fails for every visible text that draws outside its box, is cut by
// its clip, lies partly off the screen or partly under something opaque, draws over another
// visible text, or shows in a letterbox band the screen did not lay out to reach, unless
// allowances.txt beside this file lists the case with its reason. Each screen's picture is written
// to <build>/layout-gallery/<width>x<height>/<language>/<data>/<screen>.png for people to look at.
#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"
#include "app/core/App.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "app/ui/Routes.h"
#include "engine/display/LayoutAudit.h"
#include "engine/display/Text.h"

namespace {

constexpr int64_t kNow = 1772445600;  // Monday 2026-03-02, 10:00 UTC

constexpr int64_t kArriveMs = 900;   // past every entrance and the hints' pulse
constexpr int64_t kSettleMs = 8000;  // past the longest hint and its fading

// Overlays are shown over a scene rather than gone to. Overlays named "overlay..." are found by
// their name; the others are listed here with the scene they are shown over.
struct OverlayBase {
    const char* overlay;
    const char* base;
};
constexpr OverlayBase kOverlays[] = {
    {"calendar", "diaryView"},
    {"overlayNewFoodHelp", "enterNewFood"},
    {"overlaySendReport", "rewardsView"},
    {"showAchievements", "rewardsView"},
    {"grafico", "rewardsView"},
};

std::string overlayBase(const std::string& name, const eng::SceneManager& scenes) {
    for (const auto& o : kOverlays)
        if (name == o.overlay) return scenes.isRegistered(o.base) ? o.base : "homeView";
    if (name.rfind("overlay", 0) == 0) return "homeView";
    return "";
}

// States a screen reaches only through input, each a script from a scene's arrival (the script
// runner's commands; {Key} stands for that translation key's text in the language shown). The
// long data gives the own foods a 200-character name. Its picture is <scene>+<route>.png.
struct Route {
    const char* name;
    const char* scene;
    const char* script;
};
constexpr Route kRoutes[] = {
    {"own", "v3ConcreteFood", "@v1Elements\ntap 260 430\nwait 1500\n"},
    {"own", "v5ChooseQuantity", "@v1Elements\ntap 260 430\nwait 1500\ntap 55 127\nwait 1500\n"},
    {"own", "v6Summary",
     "@v1Elements\ntap 260 430\nwait 1500\ntap 55 127\nwait 1500\ntap 55 200\ntype 2\ntap 255 200\nwait "
     "1500\n"},
    {"long", "enterNewFood", "tap-text {With 100 gr}\nwait 1800\ntype Spaghettibolognes\nwait 300\n"},
    {"long", "bEnterNewFood",
     "@enterNewFood\ntap-text {With 100 gr}\nwait 1800\ntype Spaghettibolognes\ntap-text OK\nwait 100\ntype "
     "50\n"
     "tap-text OK\nwait 2100\ntype 200\ntap-text OK\nwait 2100\ntype 10\ntap-text OK\nwait 2700\n"},
    {"long", "iEnterNewExercise",
     "@enterNewExercise\ntype Aquagymnastikkurs\nwait 400\ntap-text OK\nwait 2100\ntype 60\ntap-text OK\n"
     "wait 2300\ntap-text {High intensity}\nwait 2600\ntap-text {Let's go}\nwait 1600\n"},
    {"weight", "enterUserData", "tap-text {Female}\nwait 2000\ntype 65\ntap-text OK\nwait 1800\n"},
    {"answers", "enterUserData",
     "tap-text {Female}\nwait 2000\ntype 65\ntap-text OK\nwait 1800\ntap-text kg\ntype 250,5\ntap-text OK\n"
     "wait 1800\ntap-text cm\ntap-text OK\nwait 50\ntype 6\ntap-text OK\ntype 11\ntap-text OK\nwait 1800\n"
     "tap-text {Moderate}\nwait 2600\n"},
};

// The route's script for the language shown: "@scene" first lines open that scene, {Key} is translated.
std::string routeScript(const std::string& script, const fg::App& app) {
    std::string out;
    for (size_t i = 0; i < script.size();) {
        if (script[i] == '{') {
            const size_t end = script.find('}', i);
            out += app.tr(script.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            out += script[i++];
        }
    }
    return out;
}

// A line of allowances.txt: kind | scene | languages | text | other text | why.
struct Allowance {
    std::string kind, scene, languages, text, other, why;
    int line = 0;
};

std::string trim(std::string s) {
    const auto b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::vector<Allowance> loadAllowances(std::string& problems) {
    std::vector<Allowance> out;
    std::ifstream in(FG_ALLOWANCES_FILE);
    if (!in) problems += "cannot read " FG_ALLOWANCES_FILE "\n";
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (trim(line).empty() || trim(line)[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string part; std::getline(ss, part, '|');) f.push_back(trim(part));
        if (f.size() != 6 || f[5].empty()) {
            problems +=
                "allowances.txt:" + std::to_string(n) + ": want 6 fields, the last a reason: " + line + "\n";
            continue;
        }
        out.push_back({f[0], f[1], f[2], f[3], f[4], f[5], n});
    }
    return out;
}

// A text pattern: "*", "key:<translation key>" (that text in the current language, where a "*"
// in the translated text stands for itself), or a glob over the text as shown.
bool textMatches(const std::string& pattern, const eng::Text* text, const fg::App& app) {
    if (pattern == "*") return true;
    if (!text) return false;
    if (pattern.rfind("key:", 0) == 0) return text->text() == app.tr(pattern.substr(4));
    return fnmatch(pattern.c_str(), text->text().c_str(), 0) == 0;
}

bool listMatches(const std::string& list, const std::string& value) {
    if (list == "*") return true;
    std::stringstream ss(list);
    for (std::string part; std::getline(ss, part, ',');)
        if (trim(part) == value) return true;
    return false;
}

bool allowed(const eng::LayoutIssue& issue, const std::string& scene, const std::string& lang,
             const std::vector<Allowance>& allowances, const fg::App& app) {
    for (const Allowance& a : allowances) {
        if ((a.kind != "*" && a.kind != eng::kindName(issue.kind)) || !listMatches(a.scene, scene) ||
            !listMatches(a.languages, lang))
            continue;
        if (issue.kind == eng::LayoutIssue::Kind::overlap) {
            // Either order: which of the two is drawn first is not the author's concern.
            if ((textMatches(a.text, issue.text, app) && textMatches(a.other, issue.other, app)) ||
                (textMatches(a.text, issue.other, app) && textMatches(a.other, issue.text, app)))
                return true;
        } else if (textMatches(a.text, issue.text, app)) {
            return true;
        }
    }
    return false;
}

// Long data: names as long as a person types (17 letters), as long as a dish name gets (200
// characters, with and without blanks), big figures, every meal filled, long recent lists.
void fillLong(fg::App& app) {
    const std::string longName =
        "Grilled chicken breast with roasted sweet potatoes, green beans, a spoon of olive oil, garlic "
        "sauce, fresh parsley and a slice of wholemeal bread with butter and a glass of orange juice";
    const std::string unbroken(200, 'W');
    const std::string names[] = {longName.substr(0, 200), unbroken, "Spaghettibolognes", "Apfel",
                                 "Wholemeal bread"};
    const double fgs[] = {999.5, 12.5, 3, 0.5, 48};
    for (std::string_view table : {"breakfast", "lunch", "dinner", "snack", "exercise"}) {
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(fg::dbFunctions::insertDataTimeTravel(
                table, names[i], fgs[i], "assets/icons/food/apple.png", kNow - 600 * i, *app.db));
        // Yesterday too, so the week has a figure of its own.
        ASSERT_TRUE(fg::dbFunctions::insertDataTimeTravel(table, names[0], 250, "assets/icons/food/apple.png",
                                                          kNow - 86400, *app.db));
        nlohmann::json* list = fg::recentList(app.foodBox, table);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < 5; ++i)
            fg::addToFront(*list, fg::RecentItem{names[i], fgs[i], "assets/icons/food/apple.png", kNow - i});
    }
    ASSERT_TRUE(app.foodBox.save());
    auto& s = app.settingsBox;
    s.set("userSex", "woman");
    s.set("userEdad", 65);
    s.set("userPeso", 113.6);
    s.set("userEstatura", 199);
    s.set("userFGS", 99);
}

// The user's own foods, which the chooser lists under its last category.
void addOwnFoods(fg::App& app, bool longNames) {
    const std::string table = app.settings.text("foodTableName", "foodsEn");
    const std::string own = app.tr("Entered by the user");
    const std::string names[] = {
        longNames
            ? "Grilled chicken breast with roasted sweet potatoes, green beans, a spoon of olive oil, garlic "
              "sauce, fresh parsley and a slice of wholemeal bread with butter and a glass of orange juice"
            : "Tortilla",
        longNames ? std::string(200, 'W') : "Gazpacho"};
    for (const std::string& name : names)
        ASSERT_TRUE(fg::dbFunctions::insertFood(table, name, own, "assets/icons/food/apple.png", 1, "g",
                                                "100", 4.5, *app.db));
}

struct ScreenSize {
    int width, height;  // pixels
};
constexpr ScreenSize kSizes[] = {{640, 960}, {1080, 1920}};

// Where the chrome's tag shows in a letterbox band: it belongs on the stage or wholly above the
// screen, where it waits while a screen shows no title.
std::string tagInBand(const fg::App& app) {
    const eng::Image* tag = app.chrome.tag.get();
    if (!tag || !tag->isShown()) return "";
    const eng::Letterbox& s = app.engine.screen();
    const eng::Bounds b = tag->contentBounds();
    // The part of it on the screen, a point of slack either side.
    const double top = std::max(b.y, s.screenOriginY()) + 1;
    const double bottom = std::min(b.y + b.height, s.screenOriginY() + s.screenHeight()) - 1;
    if (bottom <= top || (top >= 0 && bottom <= eng::Letterbox::kContentHeight)) return "";
    char m[160];
    std::snprintf(m, sizeof m, "the title tag (%.0f,%.0f %.0fx%.0f) shows in a letterbox band", b.x, b.y,
                  b.width, b.height);
    return m;
}

using Param = std::tuple<std::string, bool, ScreenSize>;  // language, long data, screen

std::string sizeName(const ScreenSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}
void PrintTo(const ScreenSize& s, std::ostream* os) {
    *os << sizeName(s);
}

class LayoutCheck : public fgtest::TempDirTest, public ::testing::WithParamInterface<Param> {};

TEST_P(LayoutCheck, EveryScreenKeepsItsTextsInTheirPlaces) {
    const auto& [lang, longData, size] = GetParam();
    const std::string data = longData ? "long" : "short";
    const std::string where = data + " data, " + sizeName(size);
    std::string report;
    const std::vector<Allowance> allowances = loadAllowances(report);
    const std::filesystem::path gallery =
        std::filesystem::path(FG_BINARY_DIR) / "layout-gallery" / sizeName(size) / lang / data;
    std::filesystem::create_directories(gallery);
    {
        fgtest::AppHarness setup(dir_, kNow, lang, lang);
        fg::App& app = setup.app();
        auto& s = app.settingsBox;
        s.set("disclaimer", true);
        s.set("userFGS", 30);
        s.set("userPeso", 70);
        s.set("tipsEnabled", true);
        if (longData) fillLong(app);
        addOwnFoods(app, longData);
        ASSERT_TRUE(s.save());
    }
    fgtest::AppHarness h(dir_, kNow, lang, lang, size.width, size.height);
    ASSERT_EQ(h.app().language, lang);
    h.app().seedRandom(1);
    eng::SceneManager& scenes = h.engine().scenes();
    int looked = 0;
    // Looks at what the screen shows as it arrives and once its hints have gone.
    auto look = [&](const std::string& name, const std::string& picture) {
        for (const auto& [moment, ms] :
             {std::pair{"arrived", kArriveMs}, std::pair{"settled", kSettleMs - kArriveMs}}) {
            h.wait(ms);
            const bool arrived = moment == std::string("arrived");
            const std::string shot = (gallery / (picture + (arrived ? "-arrived" : "") + ".png")).string();
            h.shot(shot);
            if (const std::string tag = tagInBand(h.app()); !tag.empty())
                report += picture + " [" + lang + ", " + where + ", " + moment + "] band: " + tag +
                          "\n    see " + shot + "\n";
            for (const eng::LayoutIssue& issue : eng::auditLayout(scenes.stage(), h.engine().screen())) {
                if (allowed(issue, name, lang, allowances, h.app())) continue;
                report += picture + " [" + lang + ", " + where + ", " + moment + "] " +
                          eng::kindName(issue.kind) + ": " + issue.describe() + "\n    see " + shot + "\n";
            }
        }
        ++looked;
    };
    auto open = [&](const std::string& name) {
        h.app().sceneState.lastMealTime = "lunch";
        const std::string base = overlayBase(name, scenes);
        if (name == fg::kNotebook.name) {
            // The notebook's pages are filled only for one of its two books.
            h.app().gotoScene(fg::kNotebook, eng::SceneEffect::none, eng::kDefaultTransitionMs, {"food"});
        } else if (base.empty()) {
            h.app().gotoScene(name);
        } else {
            h.app().gotoScene(base);
            h.wait(kArriveMs);
            scenes.showOverlay(name);
        }
        return !base.empty();
    };
    for (const std::string& name : scenes.registeredNames()) {
        const bool overlay = open(name);
        look(name, name);
        if (overlay) scenes.hideOverlay(eng::OverlayHide::immediately);
    }
    for (const Route& r : kRoutes) {
        if (!scenes.isRegistered(r.scene)) continue;
        std::string script = routeScript(r.script, h.app());
        std::string start = r.scene;
        if (script[0] == '@') {
            const size_t nl = script.find('\n');
            start = script.substr(1, nl - 1);
            script = script.substr(nl + 1);
        }
        // From another screen first, so the route's first screen is entered afresh.
        h.app().gotoScene("homeView");
        h.wait(kArriveMs);
        open(start);
        h.wait(kArriveMs);
        const std::string failed = h.run(script);
        EXPECT_EQ(failed, "") << "route " << r.scene << "+" << r.name << " in " << lang;
        EXPECT_EQ(h.scene(), r.scene) << "route " << r.scene << "+" << r.name << " in " << lang;
        look(r.scene, std::string(r.scene) + "+" + r.name);
    }
    std::printf("layout check: %d screens in %s with %s; pictures in %s\n", looked, lang.c_str(),
                where.c_str(), gallery.string().c_str());
    EXPECT_GE(looked, 20 + static_cast<int>(std::size(kRoutes)));
    EXPECT_TRUE(report.empty())
        << report
        << "A case the screen lays out on purpose goes into tests/app/layout/allowances.txt "
           "(kind | scene | languages | text | other text | why).";
}

INSTANTIATE_TEST_SUITE_P(SixLanguages, LayoutCheck,
                         ::testing::Combine(::testing::Values(std::string("en"), std::string("es"),
                                                              std::string("de"), std::string("fr"),
                                                              std::string("it"), std::string("pt")),
                                            ::testing::Bool(), ::testing::ValuesIn(kSizes)),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::get<0>(info.param) +
                                    (std::get<1>(info.param) ? "_long_" : "_short_") +
                                    sizeName(std::get<2>(info.param));
                         });

}  // namespace
