#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace fg::tools {

// A UTF-8, tab-separated source table: a header line, then one row a line. Empty lines and lines
// starting with '#' (notes for reviewers) are skipped. Every row must have as many cells as the header.
struct TsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

struct TsvFile {
    std::filesystem::path path;
    std::vector<std::string> header;
    std::vector<TsvRow> rows;
};

// Reads `path`; problems (unreadable file, wrong header, carriage returns, a row with the wrong
// number of cells, text that is not UTF-8) are appended to `errors` as "file:line: message".
TsvFile readTsv(const std::filesystem::path& path, const std::vector<std::string>& expectedHeader,
                std::vector<std::string>& errors);

// "file:line: message", the form every build check reports in.
std::string where(const std::filesystem::path& path, int line, const std::string& message);

bool isValidUtf8(const std::string& text);

}  // namespace fg::tools
