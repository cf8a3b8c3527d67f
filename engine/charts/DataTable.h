#pragma once
#include <string>
#include <variant>
#include <vector>

namespace eng::charts {

enum class ColumnType { string, number };

// A column's type and label. Labels are kept but never drawn: the chart has no legend.
struct Column {
    ColumnType type = ColumnType::number;
    std::string label;
};

// One cell: the x value (a category's text or a number) or a series' number.
using Cell = std::variant<std::string, double>;
using Row = std::vector<Cell>;

// The rows a line chart plots: the x value first, then one number per further column, each
// further column being one series. With a first column of type string the x axis is categorical
// (rows evenly spaced in row order, labelled with their first cell); otherwise the x values are
// numbers placed to scale.
class DataTable {
  public:
    void addColumn(ColumnType type, std::string label);
    // Appends the rows in list order.
    void addRows(std::vector<Row> rows);

    const std::vector<Column>& cols() const { return cols_; }
    const std::vector<Row>& rows() const { return rows_; }
    bool isCategorical() const { return !cols_.empty() && cols_.front().type == ColumnType::string; }
    // The number of series: the columns after the first.
    size_t seriesCount() const { return cols_.empty() ? 0 : cols_.size() - 1; }

  private:
    std::vector<Column> cols_;
    std::vector<Row> rows_;
};

inline DataTable newDataTable() {
    return {};
}

// A cell as a number: a number as it is, a text that is not one as nothing.
bool cellNumber(const Cell& cell, double& out);
// A cell as a label: a text as it stands, a number in its shortest form.
std::string cellText(const Cell& cell);

}  // namespace eng::charts
