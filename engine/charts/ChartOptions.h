#pragma once
#include <optional>
#include <string>

#include "engine/display/Color.h"

namespace eng::charts {

// A text style of the chart; each field unset takes the chart's default.
struct ChartTextStyle {
    std::optional<Color> fontColor;
    std::optional<std::string> fontName;
    std::optional<double> fontSize;
};

enum class TextPosition { outside, in, none };

// The options of one axis. Only these have an effect.
struct AxisOptions {
    bool display = true;  // false leaves out the axis with its gridlines, labels and title
    std::optional<double> minValue, maxValue;
    ChartTextStyle textStyle;  // the labels: black "bariol" 16 by default
    Color axisColor = Color::black();
    double axisWidth = 1;
    int gridlinesCount = 5;  // below 2 counts as 2
    Color gridlinesColor = Color::rgb255(204, 204, 204);
    // Gap between the canvas and the labels. Horizontal default: 0.35 x the label size; vertical
    // default: the label size outside, 0.25 x the label size inside; a given vertical value
    // serves both.
    std::optional<double> textOffset;
    TextPosition textPosition = TextPosition::outside;
    // A number format for numeric labels, such as "%.1f" (see formatWith).
    std::optional<std::string> stringFormat;
    // Horizontal axis only: categorical labels turned counter-clockwise by the angle.
    bool slantedText = false;
    double slantedTextAngle = 45;
    std::string title;                  // drawn when not empty
    ChartTextStyle titleTextStyle;      // black "bariol" at 0.75 x the label size by default
    std::optional<double> titleOffset;  // distance from the labels; 1.5 x the title size by default
};

struct ChartOptions {
    double width = 250, height = 100;  // the canvas, in points
    Color canvasColor;                 // the caller always gives it
    AxisOptions hAxis, vAxis;
};

inline constexpr const char* kDefaultFont = "bariol";
inline constexpr double kDefaultLabelSize = 16;
inline constexpr double kSeriesWidth = 2;
inline constexpr Color kSeriesColor = Color::rgb255(164, 182, 139);

}  // namespace eng::charts
