/*
 * Checks the unlock banner's animation as plain data, without drawing anything. bannerObjects
 * gives the parts with their starting positions and bannerTimeline the moves; playTo replays both
 * up to a chosen millisecond, and the tests compare the outcome at telling moments. The replay
 * relies on the moves being sorted by time, which the second test verifies.
 */
#include "app/achievements/UnlockBanner.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

namespace fg {
namespace {

// Plays the timeline to a moment: where each part is heading and whether it is gone.
struct PartState {
    // Where the latest started move ends, not where the part is drawn at that moment.
    double target = 0;
    bool moving = false;
    bool removed = false;
};

// Later moves overwrite earlier ones, so the last move begun by ms decides. A move at time t
// lasting d counts as moving up to t + d - 1 and as finished at t + d. A part with moves but no
// starting object begins with target 0.
std::map<BannerPart, PartState> playTo(int64_t ms) {
    std::map<BannerPart, PartState> state;
    for (const auto& o : bannerObjects("A1")) state[o.part].target = o.startX;
    for (const auto& m : bannerTimeline()) {
        if (m.atMs > ms) continue;
        auto& s = state[m.part];
        s.target = m.to;
        s.moving = ms < m.atMs + m.durationMs;
        // Removal waits for the end of the move, so a part still sliding out is not yet gone.
        if (m.removeWhenDone && !s.moving) s.removed = true;
    }
    return state;
}

TEST(UnlockBanner, slidesInHoldsSlidesOutAndPutsTheTitleBack) {
    EXPECT_EQ(playTo(400)[BannerPart::plate].target, -180);
    EXPECT_EQ(playTo(400)[BannerPart::tag].target, 0);
    EXPECT_EQ(playTo(600)[BannerPart::tag].target, -80);
    EXPECT_EQ(playTo(600)[BannerPart::titleText].target, -80);
    auto held = playTo(4000);
    EXPECT_EQ(held[BannerPart::plate].target, 150);
    EXPECT_EQ(held[BannerPart::heading].target, 140);
    EXPECT_EQ(held[BannerPart::text].target, 180);
    EXPECT_EQ(held[BannerPart::icon].target, 40);
    EXPECT_FALSE(held[BannerPart::plate].moving);
    // On the way out: the plate already heads for -155 but must still exist.
    auto leaving = playTo(5500);
    EXPECT_EQ(leaving[BannerPart::plate].target, -155);
    EXPECT_FALSE(leaving[BannerPart::plate].removed);
    auto end = playTo(6400);
    for (auto part : {BannerPart::plate, BannerPart::heading, BannerPart::text, BannerPart::icon})
        EXPECT_TRUE(end[part].removed);
    EXPECT_EQ(end[BannerPart::tag].target, 0);
    EXPECT_EQ(end[BannerPart::titleText].target, 0);
    EXPECT_FALSE(end[BannerPart::tag].moving);
}

TEST(UnlockBanner, movesAreInTimeOrderAndEveryObjectLeaves) {
    auto t = bannerTimeline();
    // Equal times pass, since the comparison is strict, so several parts may start together.
    EXPECT_TRUE(std::is_sorted(t.begin(), t.end(), [](auto& a, auto& b) { return a.atMs < b.atMs; }));
    EXPECT_EQ(t.back().atMs, kBannerLifeMs);
    for (const auto& o : bannerObjects("A12")) {
        EXPECT_LT(o.startX, 0) << "starts off-screen to the left";
        EXPECT_TRUE(
            std::any_of(t.begin(), t.end(), [&](auto& m) { return m.part == o.part && m.removeWhenDone; }));
    }
    EXPECT_EQ(bannerObjects("A12")[3].image, "assets/icons/achievements/A12.png");
}

}  // namespace
}  // namespace fg
