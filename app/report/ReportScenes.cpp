/*
 * Ties the overlay's name to a factory holding the app by reference.
 */
#include "app/report/ReportScenes.h"

#include "app/report/OverlaySendReport.h"

namespace fg {

void registerReportScenes(App& app) {
    app.engine.scenes().registerOverlay("overlaySendReport",
                                        [&app] { return std::make_unique<OverlaySendReport>(app); });
}

}  // namespace fg
