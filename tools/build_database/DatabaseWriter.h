#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/build_database/FoodTables.h"
#include "tools/build_database/TipTables.h"

namespace fg::tools {

// Writes the shipped database: the food tables, the two tip tables and the app's own tables
// (empty, as start-up makes them in a diary). It is built in a temporary file beside `target` and
// renamed over it only when complete, so a failed build never leaves a half-written database where
// the app would copy it from. The same inputs give the same bytes. Throws std::runtime_error on a
// database error.
void writeDatabase(const std::filesystem::path& target, const std::vector<FoodTable>& foods,
                   const std::vector<TipTable>& tips);

}  // namespace fg::tools
