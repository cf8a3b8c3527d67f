#include "app/more/MoreLook.h"

namespace fg {

namespace {
constexpr double kFitStep = 1;
}  // namespace

void fitOneLine(eng::Text& text, double width, double floor) {
    double size = text.style().size;
    while (size > floor && text.measured().width > width) {
        size -= kFitStep;
        text.setFont(text.style().font, size);
    }
}

void tellNotSaved(App& app) {
    app.services.alerts->show({"ForkGauge", app.tr("The change could not be saved."), {"OK"}}, nullptr);
}

}  // namespace fg
