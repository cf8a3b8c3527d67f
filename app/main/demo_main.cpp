/*
 * Starts the demo scenes alone, without the app's services or stores.
 */
#include <memory>

#include "app/main/DemoScene.h"
#include "engine/launcher/RunApp.h"

int main(int argc, char** argv) {
    return eng::runApp(argc, argv, [](eng::Engine& e) -> std::shared_ptr<void> {
        fg::startDemo(e);
        // The demo has no host object to keep alive during the run.
        return nullptr;
    });
}
