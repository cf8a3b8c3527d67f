// Checks the translation table before the build ships it: every key and language present, the
// food chooser's labels distinct, the long texts fitting their boxes. On success copies the table
// to the resources folder; on any problem prints each one and fails, so the build fails.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/check_translations/TextFit.h"
#include "tools/check_translations/TranslationRules.h"

namespace {

nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    nlohmann::json value = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) throw std::runtime_error(file.string() + " is not valid JSON");
    return value;
}

int usage() {
    std::cerr << "usage: check_translations --keys KEYS --table TABLE [--boxes BOXES] [--out OUT]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path keys, table, boxes, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--keys"))
            keys = argv[i + 1];
        else if (!std::strcmp(argv[i], "--table"))
            table = argv[i + 1];
        else if (!std::strcmp(argv[i], "--boxes"))
            boxes = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
        else
            return usage();
    }
    if (argc % 2 == 0 || keys.empty() || table.empty()) return usage();
    try {
        const nlohmann::json texts = readJson(table);
        std::vector<std::string> problems = fg::checkTranslationTable(texts, fg::loadKeyList(keys));
        if (!boxes.empty()) {
            for (auto& p : fg::checkTextBoxes(texts, readJson(boxes))) problems.push_back(std::move(p));
        }
        for (const auto& p : problems) std::cerr << table.string() << ": " << p << "\n";
        if (!problems.empty()) return 1;
        if (!out.empty()) {
            // Written beside the target and renamed, so a failed copy never leaves half a table.
            const std::filesystem::path tmp = out.string() + ".tmp";
            std::filesystem::create_directories(out.parent_path());
            std::filesystem::copy_file(table, tmp, std::filesystem::copy_options::overwrite_existing);
            std::filesystem::rename(tmp, out);
        }
    } catch (const std::exception& e) {
        std::cerr << "check_translations: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
