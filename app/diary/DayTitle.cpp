/*
 * Restarts the title's slide from above and builds the day's label.
 */
#include "app/diary/DayTitle.h"

#include "app/ui/Chrome.h"
#include "app/ui/TitleSlide.h"

namespace fg {

void dropTitleIn(App& app) {
    // The raised positions are set first, so the slide starts from them.
    if (auto* tag = app.chrome.tag.get()) tag->setY(parkedTagY(app, kStartLift));
    if (auto* title = app.chrome.titleText.get()) title->setY(parkedTitleY(app, kStartLift));
    slideTitle(app, true, 300);
}

std::string dayLabel(const App& app, const LocalDate& date) {
    return app.tr(weekdayKey(date.weekday)) + " " + dayMonthText(date);
}

}  // namespace fg
