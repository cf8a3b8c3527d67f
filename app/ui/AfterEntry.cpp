/*
 * Decides from settings and counts what follows a stored entry, without changing either.
 */
#include "app/ui/AfterEntry.h"

#include <algorithm>

#include "app/core/LocalDate.h"
#include "app/core/Settings.h"
#include "app/core/SettingsDefaults.h"

namespace fg {

AfterEntryRoute routeAfterEntry(const Settings& settings, MealPeriod period, int64_t nowEpoch) {
    if (!settings.flag("tipsEnabled", kTipsEnabledWhenMissing)) return AfterEntryRoute::finishFoodEntry;
    auto last = settings.dateAt("tLastFood", periodNumber(period));
    if (last && sameDate(*last, localDate(nowEpoch))) return AfterEntryRoute::finishFoodEntry;
    return AfterEntryRoute::tipScreen;
}

int pagesUnlockedAfter(int nPagesUnlocked, int nFoods) {
    constexpr int kFoodsPerPage = 4;
    constexpr int kMinPages = 2;
    if (nPagesUnlocked >= kMaxPagesUnlocked) return kMaxPagesUnlocked;
    // Integer division rounds down: 7 foods give 1, raised to 2; 30 give 7; 230 give 57, cut to
    // 50. The check above keeps a full notebook full even if the count is lower.
    return std::clamp(nFoods / kFoodsPerPage, kMinPages, kMaxPagesUnlocked);
}

}  // namespace fg
