#pragma once
#include "app/core/App.h"

namespace fg {

// Registers the tips notebook ("notebook").
void registerNotebookScenes(App& app);

}  // namespace fg
