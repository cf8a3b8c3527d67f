#pragma once
#include "app/core/App.h"

namespace fg {

// Registers the report overlay, "overlaySendReport".
void registerReportScenes(App& app);

}  // namespace fg
