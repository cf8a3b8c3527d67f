/*
 * Turns tab-separated rows into ImageEntry values and gives up on the whole list at the first
 * malformed row. loadImageList opens the file and hands the stream to parseImageList, which
 * appends an entry only after its path, sizes and arguments have passed their checks. Entries keep
 * the order of their rows.
 */
#include "ImageList.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace media {

std::string ImageEntry::arg(const std::string& key, const std::string& fallback) const {
    // A key written as "k=" is present with an empty value, so that empty text is returned, not
    // the fallback.
    auto it = args.find(key);
    return it == args.end() ? fallback : it->second;
}

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    // getline yields no cell after a final tab; adding it here lets a row with an empty last
    // column still count six.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

int parseSize(const std::string& text, int lineNo) {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // "12px" fails because stoi stops after 2 of its 4 characters. An empty or overflowing cell
    // leaves value at 0 and fails the range test.
    if (used != text.size() || value <= 0 || value > 4096)
        throw std::runtime_error("image list line " + std::to_string(lineNo) + ": bad size '" + text + "'");
    return value;
}

}  // namespace

std::vector<ImageEntry> parseImageList(std::istream& in) {
    std::vector<ImageEntry> entries;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        auto cells = splitTabs(line);
        if (cells.size() != 6)
            throw std::runtime_error("image list line " + std::to_string(lineNo) + ": expected 6 columns");
        ImageEntry e;
        e.path = cells[0];
        if (e.path.empty() || e.path.front() == '/' || e.path.find("..") != std::string::npos)
            throw std::runtime_error("image list line " + std::to_string(lineNo) + ": bad path");
        e.width = parseSize(cells[1], lineNo);
        e.height = parseSize(cells[2], lineNo);
        e.recipe = cells[3];
        std::istringstream args(cells[4]);
        std::string pair;
        while (args >> pair) {
            auto eq = pair.find('=');
            if (eq == std::string::npos || eq == 0)
                throw std::runtime_error("image list line " + std::to_string(lineNo) + ": bad argument '" +
                                         pair + "'");
            // The split is at the first '=', so "a=b=c" stores "b=c" under "a"; a repeated key
            // keeps its last value.
            e.args[pair.substr(0, eq)] = pair.substr(eq + 1);
        }
        e.description = cells[5];
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<ImageEntry> loadImageList(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open image list " + file);
    return parseImageList(in);
}

std::string retinaPath(const std::string& path) {
    auto slash = path.rfind('/');
    auto dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.0/icon" becomes "v1.0/icon@2x".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

}  // namespace media
