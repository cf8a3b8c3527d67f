/*
 * Decides what the menu may do from positions and values handed in, and touches no widget. Header
 * positions come from two tables; menuState(), headerTap() and itemActs() compare a button's y
 * with them, or with its home, exactly, so only a button at rest on its mark matches. The rest
 * turns typed text, slider values, a language or a screen height into a checked value or a set of
 * places.
 */
#include "app/more/MoreRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/core/Format.h"

namespace fg::more {

namespace {
// Both tables are indexed by Header's numeric value, so their order must follow the enum.
constexpr std::array<double, 4> kHomeY = {40, 110, 180, 250};
constexpr std::array<double, 4> kOpenY = {10, 10, 30, 30};
constexpr int kFirstHour = 1, kLastHour = 23;
constexpr int kTallScreenPixels = 1000;

size_t index(Header h) {
    return static_cast<size_t>(h);
}
}  // namespace

double headerHomeY(Header h) {
    return kHomeY[index(h)];
}
double headerOpenY(Header h) {
    return kOpenY[index(h)];
}

MenuState menuState(const MenuPositions& p) {
    if (p.backShown) return MenuState::detailPanel;
    if (p.general == headerHomeY(Header::general)) return MenuState::mainMenu;
    if (p.general == headerOpenY(Header::general)) return MenuState::generalOpen;
    if (p.account == headerOpenY(Header::account)) return MenuState::accountOpen;
    if (p.support == headerOpenY(Header::support)) return MenuState::supportOpen;
    if (p.about == headerOpenY(Header::about)) return MenuState::aboutOpen;
    return MenuState::moving;
}

// General is the witness for the whole menu: openSubmenu() moves it from 40 to 10 or to 490, so no
// second submenu opens until it is home. With General halfway at 25, a tap on it gives none.
HeaderTap headerTap(Header tapped, double generalY, double tappedY) {
    if (generalY == headerHomeY(Header::general)) return HeaderTap::open;
    if (tappedY == headerOpenY(tapped)) return HeaderTap::close;
    return HeaderTap::none;
}

bool itemActs(Gate gate, bool scrollLocked, double y, double homeY) {
    switch (gate) {
        case Gate::scrollLocked:
            return scrollLocked;
        case Gate::always:
            return true;
        case Gate::atHome:
            return y == homeY;
    }
    return false;
}

std::optional<int> parseReminderHour(std::string_view typed) {
    // At most four digits keep the number far from overflow, and "0007" is still 7; "0" and "24"
    // fall to the range check.
    if (typed.empty() || typed.size() > 4) return std::nullopt;
    for (char c : typed)
        if (c < '0' || c > '9') return std::nullopt;
    int hour = 0;
    const auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), hour);
    if (ec != std::errc() || end != typed.data() + typed.size()) return std::nullopt;
    if (hour < kFirstHour || hour > kLastHour) return std::nullopt;
    return hour;
}

double sliderStep(double sliderValue) {
    // 30.4 gives 30, 30.5 gives 31.
    return std::clamp(std::round(sliderValue), 0.0, 100.0);
}

std::string volumeLabel(double sliderValue) {
    return "Volume at " + formatShortest(sliderStep(sliderValue)) + "%";
}

FaqPlaces faqPlaces(std::string_view language) {
    if (language == "es") return {{180, 810, 1820, 2620}, 3400};
    if (language == "de") return {{180, 850, 1840, 2700}, 3680};
    if (language == "it") return {{180, 810, 1820, 2550}, 3500};
    if (language == "fr") return {{180, 810, 1840, 2700}, 3750};
    if (language == "pt") return {{180, 810, 1860, 2700}, 3750};
    return {{180, 700, 1650, 2370}, 3270};
}

// Rows stand 45 apart. The pair index does not follow the row: Italian takes pair 4, French pair
// 3.
const std::array<LanguageButton, 6> kLanguageButtons = {{
    {"English", 70, kLanguagePairs[0]},
    {"Spanish", 115, kLanguagePairs[1]},
    {"German", 160, kLanguagePairs[2]},
    {"Italian", 205, kLanguagePairs[4]},
    {"French", 250, kLanguagePairs[3]},
    {"Portuguese", 295, kLanguagePairs[5]},
}};

SocialPlaces socialPlaces(int screenPixelHeight) {
    if (screenPixelHeight > kTallScreenPixels) return {100, 330, 220, 330};
    return {30, 280, 30, 230};
}

}  // namespace fg::more
