/*
 * Reads tab-separated source tables for the loaders and supplies the message form they report in.
 * readTsv takes each line through the line-end and UTF-8 checks, then treats it as header, note or
 * data row. A bad line is reported and left out while reading continues, so one run shows as many
 * problems as possible and the caller must consult `errors` before relying on the rows.
 */
#include "tools/build_database/TsvFile.h"

#include <fstream>
#include <sstream>

namespace fg::tools {
namespace {

// Empty cells are kept, also at the end: "a\t" gives "a" and "". A missing last cell therefore
// differs from an empty one in the cell count.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

std::string joinTabs(const std::vector<std::string>& cells) {
    std::string out;
    for (size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
    return out;
}

}  // namespace

std::string where(const std::filesystem::path& path, int line, const std::string& message) {
    return path.filename().string() + ":" + std::to_string(line) + ": " + message;
}

// Decodes each sequence by its lead byte, which tells how many continuation bytes follow, and
// rebuilds the code point so that its range can be tested as well as the byte pattern.
bool isValidUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        unsigned int codePoint = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            codePoint = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            codePoint = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            codePoint = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by the number of extra bytes: the lowest code point that needs that length. The
        // bytes C0 AF decode to 0x2F, below 0x80, so this overlong form is refused, as are
        // surrogates and values past 0x10FFFF.
        static const unsigned int smallest[] = {0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[extra] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

TsvFile readTsv(const std::filesystem::path& path, const std::vector<std::string>& expectedHeader,
                std::vector<std::string>& errors) {
    TsvFile file;
    file.path = path;
    // Binary mode keeps carriage returns visible on platforms that would otherwise translate line
    // ends, so the check below can find them.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path.string() + ": cannot be read");
        return file;
    }
    std::string line;
    int number = 0;
    bool headerSeen = false;
    while (std::getline(in, line)) {
        // Skipped and refused lines are counted too, so the number matches what an editor shows.
        ++number;
        if (line.find('\r') != std::string::npos) {
            errors.push_back(where(path, number, "carriage return in the line (use Unix line ends)"));
            continue;
        }
        if (!isValidUtf8(line)) {
            errors.push_back(where(path, number, "the line is not valid UTF-8"));
            continue;
        }
        if (!headerSeen) {
            headerSeen = true;
            file.header = splitTabs(line);
            // A wrong header does not end the read; the rows are still measured against the
            // expected columns.
            if (file.header != expectedHeader)
                errors.push_back(where(path, number, "the header must be: " + joinTabs(expectedHeader)));
            continue;
        }
        // This comes after the header step, so a first line starting with '#' is judged as the
        // header, not skipped as a note.
        if (line.empty() || line[0] == '#') continue;
        TsvRow row{number, splitTabs(line)};
        // Loaders index cells by column without a bounds check and depend on this count being
        // exact.
        if (row.cells.size() != expectedHeader.size()) {
            errors.push_back(where(path, number,
                                   "has " + std::to_string(row.cells.size()) + " cells, the header " +
                                       std::to_string(expectedHeader.size())));
            continue;
        }
        file.rows.push_back(std::move(row));
    }
    if (!headerSeen) errors.push_back(path.string() + ": empty file, no header");
    return file;
}

}  // namespace fg::tools
