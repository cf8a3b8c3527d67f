/*
 * Starts the app, letting the diary work begin before the engine exists.
 */
#include "app/main/StartUp.h"
#include "engine/launcher/RunApp.h"

int main(int argc, char** argv) {
    return eng::runApp(argc, argv, fg::beginForkGauge);
}
