#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/App.h"
#include "app/store/Records.h"
#include "engine/display/Text.h"

namespace fg {

// What a tip screen removes when it is left.
struct TipPageTexts {
    eng::Handle<eng::EmbossedText> heading, tip;
};

// The notebook page of both tip screens: the page, the heading of `headingKey`, the tip and the
// check icon, whose tap runs `onCheck`.
TipPageTexts buildTipPage(App& app, eng::Group& view, const std::string& headingKey, double headingSize,
                          const std::string& tip, std::function<void()> onCheck);

// The text of tip `number` (counted from 1 in table order) of `table` in the column of
// `language`; empty when the table has no such row.
std::string tipText(App& app, std::string_view table, int number, std::string_view language);

// A whole number from `low` to `high` (a span of at most 10000), evenly drawn from the app's
// one random generator, which gives 1 to 100 at a time.
int drawWhole(App& app, int low, int high);

}  // namespace fg
