#pragma once
// The list of every image the app loads (data/images.tsv): path, size in points and how it is drawn.
// The generator, the contact sheet and the tests all read it, so it is the one place a path is named.
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace media {

struct ImageEntry {
    std::string path;  // relative to the resources folder, e.g. "assets/icons/food/apple.png"
    int width = 0;     // size in points, which is the pixel size of the 1x file
    int height = 0;
    std::string recipe;                       // which drawing routine makes it
    std::map<std::string, std::string> args;  // that routine's parameters
    std::string description;

    std::string arg(const std::string& key, const std::string& fallback = "") const;
};

// Reads the tab-separated list; lines starting with '#' and blank lines are skipped.
// Throws std::runtime_error naming the line on a malformed row.
std::vector<ImageEntry> parseImageList(std::istream& in);
std::vector<ImageEntry> loadImageList(const std::string& file);

// "a/b.png" -> "a/b@2x.png": the double-resolution twin the display loads at scale 2.
std::string retinaPath(const std::string& path);

}  // namespace media
