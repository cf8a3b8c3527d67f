/*
 * Supplies the unlock banner as plain data: the four objects to build and the timed moves that
 * bring them in, take them out and shift the title out of the way. Only the icon depends on the
 * achievement.
 */
#include "app/achievements/UnlockBanner.h"

namespace fg {

std::vector<BannerObject> bannerObjects(const std::string& iconId) {
    return {
        {BannerPart::plate, kBannerPlateImage, "", 0, 320, 110, -180, false, 70, false},
        {BannerPart::heading, "", "Bariol", 26, 0, 0, -300, true, 30, true},
        {BannerPart::text, "", "Bariol", 18, 220, 100, -250, true, 60, true},
        {BannerPart::icon, "assets/icons/achievements/" + iconId + ".png", "", 0, 50, 50, -280, false, 84,
         false},
    };
}

std::vector<BannerMove> bannerTimeline() {
    using B = BannerPart;
    using E = BannerEasing;
    // The title is up by 900 ms, before the banner starts at 1000. The banner arrives by 3000,
    // rests until 5000 and is gone at 6000, which is kBannerLifeMs, when the title comes back.
    // Changing one time means shifting the others.
    return {
        {500, B::tag, -kBannerTitleLift, 400, E::inOutQuad},
        {500, B::titleText, -kBannerTitleLift, 400, E::inOutQuad},
        {1000, B::plate, 150, 2000, E::outExpo},
        {1000, B::heading, 140, 2000, E::outExpo},
        {1000, B::text, 180, 2000, E::outExpo},
        {1000, B::icon, 40, 2000, E::outExpo},
        {5000, B::plate, -155, 1000, E::inExpo, true},
        {5000, B::heading, -180, 1000, E::inExpo, true},
        {5000, B::text, -130, 1000, E::inExpo, true},
        {5000, B::icon, -280, 1000, E::inExpo, true},
        {kBannerLifeMs, B::tag, 0, 400, E::inOutQuad},
        {kBannerLifeMs, B::titleText, 0, 400, E::inOutQuad},
    };
}

}  // namespace fg
