/*
 * Turns the argument list into a LaunchOptions value, or into no value plus a message in error at
 * the first argument it cannot accept. parseLaunchOptions walks the list once and calls small
 * checkers for numbers, language codes and times; these give no messages of their own, so the
 * wording of errors stays in the one loop. No state is kept between calls. Fields whose option was
 * not given keep their defaults, and the caller decides what an empty folder or language means.
 */
#include "engine/launcher/LaunchOptions.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace eng {

namespace {

// The whole string must be the number: from_chars stops at the first character it cannot use, so
// "640px" fails the end-pointer test. Empty and overflowing input fail through ec. A minus sign is
// accepted, so the caller must check the range.
bool parseInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The casts matter because islower is undefined for a negative char, which a byte above 127 can
// be.
bool languageCode(const std::string& s) {
    return s.size() == 2 && std::islower(static_cast<unsigned char>(s[0])) &&
           std::islower(static_cast<unsigned char>(s[1]));
}

}  // namespace

const char* launchUsage() {
    return "usage: forkgauge [options]\n"
           "  --headless                 no window: draw into an image, virtual clock\n"
           "  --documents DIR            where the app keeps its files\n"
           "  --resources DIR            where the app's images, fonts and database are\n"
           "  --now YYYY-MM-DDTHH:MM:SS  start the clock at this local time (1970 on)\n"
           "  --interface-language CODE  the device's interface language (two letters)\n"
           "  --locale-language CODE     the device's locale language (two letters)\n"
           "  --pixels WxH               the device's screen in pixels (default 640x960)\n"
           "  --script FILE              replay a script (runs headless)\n"
           "  --trace-frames             write a line to stderr for every frame drawn\n"
           "  --help                     this text\n";
}

std::optional<int64_t> parseLocalTime(const std::string& text) {
    // Exactly YYYY-MM-DDTHH:MM:SS: sscanf alone would take signs and blanks in the digits' places.
    static constexpr char kShape[] = "dddd-dd-ddTdd:dd:dd";
    // sizeof counts the terminating NUL, so the length wanted is 20 - 1 = 19.
    if (text.size() != sizeof kShape - 1) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    int y, mo, d, h, mi, s;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6 || y < 1970)
        return std::nullopt;
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so 2026-03 is stored as 126 and 2.
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // With -1, mktime itself works out whether summer time holds on that date.
    tm.tm_isdst = -1;
    // mktime rewrites its argument, so it gets a copy whose date can be compared with the one
    // typed: 2026-02-30 comes back as 2 March and fails on the day.
    std::tm check = tm;
    const std::time_t t = std::mktime(&check);
    // mktime folds 2026-02-30 into March; such a date is a typing error, not a time.
    if (t == -1 || check.tm_mday != d || check.tm_mon != mo - 1 || check.tm_year != y - 1900)
        return std::nullopt;
    return int64_t(t);
}

// Options apply from left to right, so the last of a repeated option wins. error is written only
// on failure.
std::optional<LaunchOptions> parseLaunchOptions(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Stepping i takes the value out of the loop's way, so it is not read as an option
            // next. The reference a still names the option itself, which later messages rely on.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace-frames") {
            o.traceFrames = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument further along still makes the whole
            // call fail.
            o.help = true;
        } else if (a == "--documents") {
            if (!value(o.documentsDir)) return std::nullopt;
        } else if (a == "--resources") {
            if (!value(o.resourcesDir)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return std::nullopt;
            // is_directory is asked separately because opening a folder for reading can succeed on
            // Linux. With ec it reports trouble by returning false instead of throwing.
            std::error_code ec;
            // A pipe (bash's <(...)) is as good as a file; a folder or a missing name is not.
            if (std::filesystem::is_directory(o.scriptFile, ec) || !std::ifstream(o.scriptFile).good()) {
                error = "--script wants a readable file, not \"" + o.scriptFile + "\"";
                return std::nullopt;
            }
            o.headless = true;
        } else if (a == "--now") {
            if (!value(v)) return std::nullopt;
            o.nowEpoch = parseLocalTime(v);
            if (!o.nowEpoch) {
                error = "--now wants YYYY-MM-DDTHH:MM:SS from 1970 on, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--interface-language" || a == "--locale-language") {
            if (!value(v)) return std::nullopt;
            if (!languageCode(v)) {
                error = a + " wants a two-letter code such as en, not \"" + v + "\"";
                return std::nullopt;
            }
            (a == "--interface-language" ? o.interfaceLanguage : o.localeLanguage) = v;
        } else if (a == "--pixels") {
            if (!value(v)) return std::nullopt;
            // The split is at the first x: "640x960" gives 640 and 960, while "640x960x2" leaves
            // "960x2", which parseInt refuses. The npos test must come first in the condition,
            // before x is used to cut the string.
            const size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h) ||
                w < 32 || h < 32 || w > 8192 || h > 8192) {
                error = "--pixels wants WxH between 32 and 8192, such as 640x960, not \"" + v + "\"";
                return std::nullopt;
            }
            o.pixelWidth = w;
            o.pixelHeight = h;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace eng
