#pragma once
#include <cstdint>

#include "app/core/MealPeriod.h"

namespace fg {

class Settings;

enum class AfterEntryRoute { tipScreen, finishFoodEntry };

// Tips are on until the person turns them off: the Rewards tab writes true where the key is
// missing, and the after-entry step reads a missing key the same way.
inline constexpr bool kTipsEnabledWhenMissing = true;

// The step after an entry is stored: the tip screen when `tipsEnabled` is true (absent counts
// as on) and the period's `tLastFood` date is not today by the clock (a missing or unreadable
// entry reads as not today); else `finishFoodEntry`.
AfterEntryRoute routeAfterEntry(const Settings& settings, MealPeriod period, int64_t nowEpoch);

// The tips notebook's page count after the food count reached `nFoods`: below 50 it follows
// floor(nFoods / 4) with at least 2, and never goes above 50.
int pagesUnlockedAfter(int nPagesUnlocked, int nFoods);

}  // namespace fg
