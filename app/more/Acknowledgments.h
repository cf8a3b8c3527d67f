#pragma once
#include <array>

namespace fg {

// The credits of the acknowledgments panel: what ships with the app, each with its author or
// project and its licence as the work's own copyright file states them.
struct Credit {
    const char* work;
    const char* author;
    const char* licence;
    const char* site;
};

// The developer's name and handle.
inline constexpr const char* kDeveloperName = "The ForkGauge project";
inline constexpr const char* kDeveloperHandle = "@ForkGauge";

// The people and projects thanked, one a line.
extern const std::array<const char*, 7> kThanked;
// The fonts and the pictures drawn from them.
extern const std::array<Credit, 5> kArtworkCredits;
// The libraries the app is built on and runs with.
extern const std::array<Credit, 15> kSoftwareCredits;

}  // namespace fg
