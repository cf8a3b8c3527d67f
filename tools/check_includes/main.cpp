// Fails when the app's folders stop being layers: a feature that includes another feature, core
// that includes the store, the engine that includes the app, a folder that is not one library.
// Usage: check_includes SOURCE_ROOT
#include <iostream>

#include "tools/check_includes/IncludeRules.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_includes SOURCE_ROOT\n";
        return 2;
    }
    const auto violations = fgtools::checkLayers(argv[1]);
    for (const auto& v : violations)
        std::cerr << v.file << (v.line ? ":" + std::to_string(v.line) : "") << ": " << v.what << "\n";
    if (!violations.empty()) return 1;
    std::cout << "The include graph follows the layers.\n";
    return 0;
}
