#include "engine/render/ImageVariant.h"

namespace eng {

ImageVariant chooseImageVariant(const std::string& path, double contentScale,
                                const std::function<bool(const std::string&)>& exists) {
    if (contentScale < kDoubleResolutionScale) return {path, 1};
    // The suffix goes before the extension of the file name, not before a dot in a folder name.
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string twin = hasExt ? path.substr(0, dot) + "@2x" + path.substr(dot) : path + "@2x";
    if (exists(twin)) return {twin, 2};
    return {path, 1};
}

}  // namespace eng
