/*
 * Stores columns and rows without checking one against the other, so readers must test a row's
 * length, and reads cells by the type they hold.
 */
#include "engine/charts/DataTable.h"

#include "engine/charts/ChartLayout.h"

namespace eng::charts {

void DataTable::addColumn(ColumnType type, std::string label) {
    cols_.push_back({type, std::move(label)});
}

void DataTable::addRows(std::vector<Row> rows) {
    for (Row& r : rows) rows_.push_back(std::move(r));
}

// On false, out is left unchanged.
bool cellNumber(const Cell& cell, double& out) {
    if (const double* d = std::get_if<double>(&cell)) {
        out = *d;
        return true;
    }
    return false;
}

std::string cellText(const Cell& cell) {
    if (const std::string* s = std::get_if<std::string>(&cell)) return *s;
    return shortestNumber(std::get<double>(cell));
}

}  // namespace eng::charts
