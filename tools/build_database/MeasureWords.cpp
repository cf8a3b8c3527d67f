/*
 * Loads the household measure words and keeps a row only if its code is new and its six words pass
 * the chooser's rules and are not repeated within their language. Problems are collected while
 * reading goes on, so the returned map may lack rows and `errors` tells whether it is complete.
 */
#include "tools/build_database/MeasureWords.h"

#include <set>

#include "tools/build_database/MeasureRules.h"
#include "tools/build_database/TsvFile.h"

namespace fg::tools {

MeasureWords MeasureWords::load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    MeasureWords words;
    const TsvFile table = readTsv(file, {kHeader.begin(), kHeader.end()}, errors);
    std::array<std::set<std::string>, 6> seen;
    for (const auto& row : table.rows) {
        const std::string& code = row.cells[0];
        if (code.empty() || words.has(code)) {
            errors.push_back(where(file, row.line, "measure code '" + code + "' is empty or given twice"));
            continue;
        }
        std::array<std::string, 6> perLanguage;
        bool sound = true;
        for (size_t lang = 0; lang < 6; ++lang) {
            const std::string& word = row.cells[lang + 1];
            // A household word must pass the same check the chooser's columns get, as the only measure after
            // gr.
            const auto check = checkMeasureColumns({2, "gr," + word, "100,1.0"});
            // With "gr" in front, the word has to be a household one: "ml" fails as the last
            // measure, "gr" as a repeat, and "a,b" because it makes three names.
            if (!check.ok()) {
                errors.push_back(where(file, row.line, "measure word '" + word + "': " + check.error));
                sound = false;
            } else if (!seen[lang].insert(word).second) {
                errors.push_back(where(file, row.line, "measure word '" + word + "' is used by two codes"));
                sound = false;
            }
            perLanguage[lang] = word;
        }
        // A dropped row leaves its code free for a later row, but its accepted words stay in
        // `seen` and still clash with later ones.
        if (sound) words.words_[code] = perLanguage;
    }
    return words;
}

}  // namespace fg::tools
