#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace fgtools {

// One include or target that breaks the layering: where it is and why.
struct LayerViolation {
    std::string file;  // relative to the source root
    int line = 0;      // 0 for a rule about a whole folder
    std::string what;
};

// The app's folders and what each may include, besides itself and the engine:
//   core                   nothing else of the app
//   store                  core
//   achievements           core, store
//   ui                     core, store, achievements
//   main                   everything (start-up and the scene registry know every feature)
//   any other (a feature)  core, store, achievements, ui; never another feature
// The engine includes nothing of the app. Each app folder with sources is one CMake library.
std::vector<std::string> allowedIncludes(const std::string& appFolder);

// Every violation under `root` (the source tree: its app/ and engine/ folders), in file order.
std::vector<LayerViolation> checkLayers(const std::filesystem::path& root);

}  // namespace fgtools
