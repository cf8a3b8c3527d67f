#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/LanguageChoice.h"

namespace fg::more {

// The menu keeps no state variable: its state is read from where its buttons rest, so a tap on
// something still moving matches no state and does nothing.
enum class Header { general = 0, account, support, about };
inline constexpr std::array<Header, 4> kHeaders = {Header::general, Header::account, Header::support,
                                                   Header::about};

// Below the scroller's visible part: buttons sent there are out of sight.
inline constexpr double kOutOfSightY = 490;

double headerHomeY(Header h);
double headerOpenY(Header h);

enum class MenuState { moving, mainMenu, generalOpen, accountOpen, supportOpen, aboutOpen, detailPanel };

struct MenuPositions {
    double general = 0, account = 0, support = 0, about = 0;
    bool backShown = false;
};
MenuState menuState(const MenuPositions& p);

// What a tap on a header does: open its submenu from the main menu, close it while it rests
// open, or nothing.
enum class HeaderTap { open, close, none };
HeaderTap headerTap(Header tapped, double generalY, double tappedY);

// When a submenu item takes a tap.
enum class Gate { scrollLocked, always, atHome };
bool itemActs(Gate gate, bool scrollLocked, double y, double homeY);

// The reminder hour as typed: whole hours 1 to 23, digits only ("07" is 7). Blanks, signs,
// decimals and exponents ("7.5", "1e1") are refused.
std::optional<int> parseReminderHour(std::string_view typed);

// "Volume at 30%": the slider's whole value.
std::string volumeLabel(double sliderValue);
// The slider reports 0 to 100 continuously; the tab works in whole steps.
double sliderStep(double sliderValue);

// The FAQ's four texts and its back-to-top button, placed by the language's text lengths.
struct FaqPlaces {
    std::array<double, 4> textTops;
    double buttonY;
};
FaqPlaces faqPlaces(std::string_view userDefinedLanguage);

// The six language buttons, top to bottom.
struct LanguageButton {
    const char* label;  // shown the same in every language
    double y;
    LanguagePair pair;
};
extern const std::array<LanguageButton, 6> kLanguageButtons;

// The two social icons: side by side on a screen taller than 1000 pixels, else one above the
// other at the left edge.
struct SocialPlaces {
    double twitterX, twitterY, facebookX, facebookY;
};
SocialPlaces socialPlaces(int screenPixelHeight);

}  // namespace fg::more
