/*
 * Loads a tip table through readTsv and keeps the rows with a fresh numeric Id and six filled
 * texts, reporting the others by line.
 */
#include "tools/build_database/TipTables.h"

#include <set>

#include "tools/build_database/NumberText.h"
#include "tools/build_database/TsvFile.h"

namespace fg::tools {

TipTable loadTipTable(const std::string& tableName, const std::filesystem::path& file,
                      std::vector<std::string>& errors) {
    TipTable table{tableName, {}};
    const TsvFile source = readTsv(file, {kTipHeader.begin(), kTipHeader.end()}, errors);
    std::set<long long> ids;
    for (const auto& row : source.rows) {
        // isDigits bars signs and blanks, and 15 digits always fit a long long, so stoll below
        // cannot throw.
        if (!isDigits(row.cells[0]) || row.cells[0].size() > 15) {
            errors.push_back(where(file, row.line, "Id '" + row.cells[0] + "' is not a whole number"));
            continue;
        }
        TipRow tip;
        tip.id = std::stoll(row.cells[0]);
        // Ids are compared as numbers, so "7" and "007" clash. An Id stays taken even if its row
        // is dropped for an empty text.
        if (!ids.insert(tip.id).second) {
            errors.push_back(where(file, row.line, "Id " + row.cells[0] + " is given twice"));
            continue;
        }
        // The loop runs on after an empty cell, so one pass names each missing language of the
        // row.
        bool filled = true;
        for (size_t i = 0; i < tip.texts.size(); ++i) {
            tip.texts[i] = row.cells[i + 1];
            if (tip.texts[i].empty()) {
                errors.push_back(
                    where(file, row.line, std::string("the ") + kTipHeader[i + 1] + " text is empty"));
                filled = false;
            }
        }
        if (filled) table.rows.push_back(std::move(tip));
    }
    return table;
}

}  // namespace fg::tools
