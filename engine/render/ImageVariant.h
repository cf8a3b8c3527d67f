#pragma once
#include <functional>
#include <string>

namespace eng {

// The file an image path stands for at a content scale: its "@2x" twin ("a b.png" ->
// "a b@2x.png") when the scale is 1.5 or more and the twin exists, else the path itself.
struct ImageVariant {
    std::string file;
    double density = 1;  // pixels per point of the chosen file
};

inline constexpr double kDoubleResolutionScale = 1.5;

ImageVariant chooseImageVariant(const std::string& path, double contentScale,
                                const std::function<bool(const std::string&)>& exists);

}  // namespace eng
