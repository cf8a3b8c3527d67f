#pragma once

namespace eng {

// A colour with straight (not premultiplied) alpha, each channel 0..1. The app gives colours
// either way, so both constructors exist: rgb255(245, 245, 245) and rgb(0.2, 0.4, 1, 0.5).
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Color rgb(double r, double g, double b, double a = 1) { return {r, g, b, a}; }
    static constexpr Color rgb255(double r, double g, double b, double a = 255) {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    bool operator==(const Color&) const = default;
};

}  // namespace eng
