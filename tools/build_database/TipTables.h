#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace fg::tools {

// One tip: its Id and its text in the columns' order English, Spanish, French, Italian, German, Portuguese.
struct TipRow {
    long long id = 0;
    std::array<std::string, 6> texts;
};

struct TipTable {
    std::string name;  // foodTips or exerciseTips
    std::vector<TipRow> rows;
};

inline constexpr std::array<const char*, 7> kTipHeader = {"Id",      "English", "Spanish",   "French",
                                                          "Italian", "German",  "Portuguese"};

// Reads a tip source table; every cell must be filled and every Id a distinct whole number.
TipTable loadTipTable(const std::string& tableName, const std::filesystem::path& file,
                      std::vector<std::string>& errors);

}  // namespace fg::tools
