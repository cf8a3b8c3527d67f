/*
 * Registers the "notebook" scene with a factory that builds a Notebook around the module state it
 * receives.
 */
#include "app/notebook/NotebookScenes.h"

#include "app/notebook/Notebook.h"

namespace fg {

void registerNotebookScenes(App& app) {
    app.engine.scenes().registerSceneWithState<NotebookModule>(
        "notebook", [&app](NotebookModule& m) { return std::make_unique<Notebook>(app, m); });
}

}  // namespace fg
