/*
 * Sets the two limits for one-line labels and shows the tab's shared save-failure alert, which
 * runs no callback.
 */
#include "app/more/MoreLook.h"

namespace fg {

void fitOneLine(eng::Text& text, double width, double floor) {
    text.setMinSize(floor);
    text.setMaxWidth(width);
}

void tellNotSaved(App& app) {
    app.services.alerts->show({"ForkGauge", app.tr("The change could not be saved."), {"OK"}}, nullptr);
}

}  // namespace fg
