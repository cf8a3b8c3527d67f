/*
 * Turns a data table and chart options into positions for a line chart, and numbers into label
 * text, without drawing. layoutChart takes the value ranges from chartRanges, derives one scale
 * per axis, then places the series points and each axis with its gridlines and labels. A range
 * with equal ends is widened before a scale divides by it. The two title functions run after the
 * layout, because they also need text sizes that have to be measured first. No state is kept
 * between calls.
 */
#include "engine/charts/ChartLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace eng::charts {

namespace {

// Fourteen digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3.
constexpr int kShortestDigits = 14;
// Gridlines are spaced by count - 1, so a single one would divide by zero.
constexpr int kMinGridlines = 2;
constexpr double kDefaultHorizontalGap = 0.35;  // x the label size
constexpr double kDefaultInsideGap = 0.25;      // x the label size
constexpr double kDefaultTitleScale = 0.75;     // x the label size
constexpr double kDefaultTitleOffset = 1.5;     // x the title size
// Caps width and precision alike. A long run of digits cannot overflow the int, and the longest
// fixed number, 309 digits plus 64 decimals, still fits the buffer in toChars.
constexpr int kMaxFormatWidth = 64;

int gridlines(const AxisOptions& a) {
    return std::max(kMinGridlines, a.gridlinesCount);
}
double labelSize(const AxisOptions& a) {
    return a.textStyle.fontSize.value_or(kDefaultLabelSize);
}
// Defaults chain: the title size follows the label size and the title offset follows the title
// size. Labels of 16 give a title of 12 and an offset of 18.
double titleSize(const AxisOptions& a) {
    return a.titleTextStyle.fontSize.value_or(kDefaultTitleScale * labelSize(a));
}
double titleOffset(const AxisOptions& a) {
    return a.titleOffset.value_or(kDefaultTitleOffset * titleSize(a));
}

std::string labelText(const AxisOptions& a, double value) {
    return a.stringFormat ? formatWith(*a.stringFormat, value) : shortestNumber(value);
}

// Only exactly equal ends move; any other pair is left as it is.
void widenIfEmpty(double& lo, double& hi) {
    if (lo != hi) return;
    lo -= kFlatRangeMargin;
    hi += kFlatRangeMargin;
}

// std::to_chars ignores the locale, so the decimal mark is a point everywhere. If the text does
// not fit, the result is an empty string.
std::string toChars(double v, std::chars_format fmt, int precision) {
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, fmt, precision);
    return ec == std::errc{} ? std::string(buf, end) : std::string();
}

}  // namespace

std::string shortestNumber(double value) {
    if (value == 0) value = 0;  // no "-0" from a rounded label
    return toChars(value, std::chars_format::general, kShortestDigits);
}

double roundTwoDecimals(double value) {
    return std::round(value * 100) / 100;
}

// One pass splits the format into the text before the conversion, the conversion and the text
// after it. When the format is refused, the surrounding text is dropped too and the bare number is
// returned.
std::string formatWith(const std::string& format, double value) {
    std::string before, after;
    bool found = false, minus = false, plus = false, space = false, zero = false;
    int width = 0, precision = 6;
    char conv = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            (found ? after : before) += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            (found ? after : before) += '%';
            ++i;
            continue;
        }
        if (found) return shortestNumber(value);  // a second conversion
        size_t j = i + 1;
        // Flags may repeat and come in any order. A leading 0 is taken here, so "08" means zero
        // padding and a width of 8.
        for (; j < format.size() && std::string_view("-+ 0").find(format[j]) != std::string_view::npos; ++j) {
            minus |= format[j] == '-';
            plus |= format[j] == '+';
            space |= format[j] == ' ';
            zero |= format[j] == '0';
        }
        for (; j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])); ++j)
            width = std::min(kMaxFormatWidth, width * 10 + (format[j] - '0'));
        // A point with no digits after it means precision 0; without a point it stays 6.
        if (j < format.size() && format[j] == '.') {
            precision = 0;
            for (++j; j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])); ++j)
                precision = std::min(kMaxFormatWidth, precision * 10 + (format[j] - '0'));
        }
        if (j >= format.size() || std::string_view("fFeEgGd").find(format[j]) == std::string_view::npos)
            return shortestNumber(value);
        conv = format[j];
        found = true;
        i = j;
    }
    // Infinity and NaN leave here, so they never get zero padding.
    if (!found || !std::isfinite(value)) return shortestNumber(value);

    std::string digits;
    switch (conv) {
        case 'f':
        case 'F':
            digits = toChars(value, std::chars_format::fixed, precision);
            break;
        case 'e':
        case 'E':
            digits = toChars(value, std::chars_format::scientific, precision);
            break;
        case 'g':
        case 'G':
            digits = toChars(value, std::chars_format::general, std::max(precision, 1));
            break;
        default:
            // Precision has no effect on d. Rounding first sends halves away from zero, so 2.5
            // becomes 3, where to_chars alone would give the even 2.
            digits = toChars(std::round(value), std::chars_format::fixed, 0);
            break;
    }
    if (std::isupper(static_cast<unsigned char>(conv)))
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return static_cast<char>(std::toupper(c)); });
    // The sign is split off so that zeros can go between it and the digits: "%06.1f" with -2.5 has
    // length 4, gets two zeros and becomes "-002.5".
    std::string sign;
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    } else if (plus) {
        sign = "+";
    } else if (space) {
        sign = " ";
    }
    const size_t len = sign.size() + digits.size();
    std::string body = sign + digits;
    if (static_cast<size_t>(width) > len) {
        // Left alignment wins over zero padding, since zeros on the right would change the number.
        const std::string pad(static_cast<size_t>(width) - len, zero && !minus ? '0' : ' ');
        body = minus ? body + pad : (zero ? sign + pad + digits : pad + body);
    }
    return before + body + after;
}

Ranges chartRanges(const DataTable& data, const ChartOptions& o) {
    Ranges r;
    const size_t n = data.rows().size();
    const bool allGiven = o.hAxis.minValue && o.hAxis.maxValue && o.vAxis.minValue && o.vAxis.maxValue;
    if (!allGiven) {
        // The bounds start inverted, so the first finite value replaces both. If none is found, lo
        // stays above hi, the range keeps its 0 to 0 and is later widened to -1 to 1.
        double xLo = std::numeric_limits<double>::infinity(), xHi = -xLo, yLo = xLo, yHi = -xLo;
        for (const Row& row : data.rows()) {
            double v;
            if (!row.empty() && !data.isCategorical() && cellNumber(row[0], v) && std::isfinite(v)) {
                xLo = std::min(xLo, v);
                xHi = std::max(xHi, v);
            }
            for (size_t c = 1; c < row.size(); ++c)
                if (cellNumber(row[c], v) && std::isfinite(v)) {
                    yLo = std::min(yLo, v);
                    yHi = std::max(yHi, v);
                }
        }
        if (data.isCategorical()) {
            // Categorical rows count from 1. An empty table and a single row both give 1 to 1,
            // which widens to 0 to 2.
            r.hMin = 1;
            r.hMax = std::max<double>(1, static_cast<double>(n));
        } else if (xLo <= xHi) {
            r.hMin = std::floor(xLo);
            r.hMax = std::ceil(xHi);
        }
        if (yLo <= yHi) {
            r.vMin = std::floor(yLo);
            r.vMax = std::ceil(yHi);
        }
    }
    // Given limits come after the floor and ceiling, so a minimum of 60.5 is kept unrounded.
    if (o.hAxis.minValue) r.hMin = *o.hAxis.minValue;
    if (o.hAxis.maxValue) r.hMax = *o.hAxis.maxValue;
    if (o.vAxis.minValue) r.vMin = *o.vAxis.minValue;
    if (o.vAxis.maxValue) r.vMax = *o.vAxis.maxValue;
    widenIfEmpty(r.hMin, r.hMax);
    widenIfEmpty(r.vMin, r.vMax);
    return r;
}

ChartLayout layoutChart(const DataTable& data, const ChartOptions& o) {
    ChartLayout L;
    const double W = o.width, H = o.height;
    L.width = W;
    L.height = H;
    L.ranges = chartRanges(data, o);
    const Ranges& r = L.ranges;
    const double hRange = r.hMax - r.hMin, vRange = r.vMax - r.vMin;
    const double xScale = W / hRange;
    const size_t n = data.rows().size();
    // Flips the axis, as y grows downwards. With a range of 60 to 80 on a height of 100, the value
    // 70 lies at 50 and 0 at 400, below the canvas.
    auto yOf = [&](double v) { return (r.vMax - v) * H / vRange; };
    L.zeroY = yOf(0);

    // Row positions.
    std::vector<std::optional<double>> rowX(n);
    // A numeric row without a usable x keeps an empty entry, and the series loop skips it.
    for (size_t i = 0; i < n; ++i) {
        const Row& row = data.rows()[i];
        double x;
        if (data.isCategorical()) {
            // A single row is handled apart because n - 1 would be zero. With 5 rows, a width of
            // 250 and the computed range 1 to 5, the step is 62.5 and the shift 62.5, so the rows
            // run from 0 to 250.
            rowX[i] = n == 1 ? W / 2
                             : W / static_cast<double>(n - 1) * static_cast<double>(i + 1) - xScale * r.hMin;
        } else if (!row.empty() && cellNumber(row[0], x) && std::isfinite(x)) {
            rowX[i] = (x - r.hMin) * xScale;
        }
    }
    // A missing or non-numeric cell adds no point, so the line joins its neighbours directly.
    for (size_t c = 1; c < data.cols().size(); ++c) {
        std::vector<Point> line;
        for (size_t i = 0; i < n; ++i) {
            const Row& row = data.rows()[i];
            double v;
            if (rowX[i] && c < row.size() && cellNumber(row[c], v) && std::isfinite(v))
                line.push_back({*rowX[i], yOf(v)});
        }
        // Stored even when empty, so that entry c - 1 belongs to column c.
        L.series.push_back(std::move(line));
    }

    // Horizontal axis.
    const AxisOptions& ha = o.hAxis;
    L.h.shown = ha.display;
    L.h.labelSize = labelSize(ha);
    L.h.titleSize = titleSize(ha);
    L.h.titleOffset = titleOffset(ha);
    L.h.outsideGap = L.h.insideGap = ha.textOffset.value_or(kDefaultHorizontalGap * L.h.labelSize);
    if (ha.display) {
        L.h.axisLine = {{0, L.zeroY}, {W, L.zeroY}};
        const int count = gridlines(ha);
        for (int k = 0; k < count; ++k) {
            const double x = k * W / (count - 1);
            L.h.gridlines.push_back({{x, 0}, {x, H}});
        }
        const double gap = L.h.outsideGap;
        if (ha.textPosition != TextPosition::none) {
            if (data.isCategorical()) {
                for (size_t i = 0; i < n; ++i) {
                    if (!rowX[i] || data.rows()[i].empty()) continue;
                    LabelPlace p{cellText(data.rows()[i][0]), {*rowX[i], H + gap}};
                    // Anchoring at the right end keeps the end of the turned text under its row,
                    // with the rest reaching down to the left.
                    if (ha.slantedText) {
                        p.anchorX = 1;
                        p.rotation = -ha.slantedTextAngle;
                    }
                    L.h.labels.push_back(std::move(p));
                }
            } else {
                for (int k = 0; k < count; ++k) {
                    const double x = k * W / (count - 1);
                    const std::string text =
                        labelText(ha, roundTwoDecimals(r.hMin + k * hRange / (count - 1)));
                    // Inside labels hang from their bottom-right corner, a quarter of the label
                    // size left of the gridline, so the line does not cross the text.
                    if (ha.textPosition == TextPosition::in)
                        L.h.labels.push_back({text, {x - L.h.labelSize / 4, H - gap}, 1, 1});
                    else
                        L.h.labels.push_back({text, {x, H + gap}, 0.5, 0});
                }
            }
        }
    }

    // Vertical axis.
    const AxisOptions& va = o.vAxis;
    L.v.shown = va.display;
    L.v.labelSize = labelSize(va);
    L.v.titleSize = titleSize(va);
    L.v.titleOffset = titleOffset(va);
    L.v.outsideGap = va.textOffset.value_or(L.v.labelSize);
    L.v.insideGap = va.textOffset.value_or(kDefaultInsideGap * L.v.labelSize);
    if (va.display) {
        L.v.axisLine = {{0, 0}, {0, H}};
        const int count = gridlines(va);
        for (int k = 0; k < count; ++k) {
            const double y = k * H / (count - 1);
            L.v.gridlines.push_back({{0, y}, {W, y}});
        }
        if (va.textPosition != TextPosition::none) {
            struct Mark {
                double value, y;
            };
            // The end labels use the range limits unrounded. Between them only the offset from
            // vMin is rounded: 60 to 80 with 5 gridlines gives 75 at a quarter of the height.
            std::vector<Mark> marks{{r.vMax, 0}};
            for (int k = 1; k <= count - 2; ++k)
                marks.push_back(
                    {r.vMin + roundTwoDecimals((count - 1 - k) * vRange / (count - 1)), k * H / (count - 1)});
            marks.push_back({r.vMin, H});
            // "0" where the value 0 lies inside the range, unless a gridline's label already stands there.
            if (r.vMin < 0 && 0 < r.vMax && std::none_of(marks.begin(), marks.end(), [&](const Mark& m) {
                    return std::abs(m.y - L.zeroY) < 0.5;
                }))
                marks.push_back({0, L.zeroY});
            // The 0 mark was appended last; sorting restores the order from top to bottom.
            std::stable_sort(marks.begin(), marks.end(),
                             [](const Mark& a, const Mark& b) { return a.y < b.y; });
            // Outside labels start half a label size above their gridline, which centres them on
            // it; inside labels start at the gridline and hang below it.
            const double half = L.v.labelSize / 2;
            for (const Mark& m : marks) {
                if (va.textPosition == TextPosition::in)
                    L.v.labels.push_back({labelText(va, m.value), {L.v.insideGap, m.y - half + half}, 0, 0});
                else
                    L.v.labels.push_back({labelText(va, m.value), {-L.v.outsideGap, m.y - half}, 1, 0});
            }
        }
    }
    return L;
}

// With the default sizes and a height of 100 the centre is at 100 + 5.6 + 16 + 18 = 139.6. Labels
// slanted by 45 degrees and 40 wide add 28.3 - 8.
double hTitleCentreY(const ChartLayout& L, const ChartOptions& o, double widest) {
    const AxisOptions& a = o.hAxis;
    // Labels inside the canvas take no room below it.
    double d = a.textPosition == TextPosition::in ? 0 : L.h.outsideGap + L.h.labelSize;
    d += L.h.titleOffset;
    // Only slanted labels, which stand on the categorical rows, reach further down.
    if (!L.h.labels.empty() && L.h.labels.front().rotation != 0)
        d += std::sin(a.slantedTextAngle * M_PI / 180) * widest - L.h.labelSize / 2;
    return L.height + d;
}

// With a gap of 16, labels 20 wide, an offset of 18 and a line height of 14, the result is -(16 +
// 20 + 18 + 7) = -61.
double vTitleCentreX(const ChartLayout& L, const ChartOptions& o, double widest, double titleLineHeight) {
    const double half = titleLineHeight / 2;
    if (o.vAxis.textPosition == TextPosition::in) return -(L.v.titleOffset + half);
    return -(L.v.outsideGap + widest + L.v.titleOffset + half);
}

}  // namespace eng::charts
