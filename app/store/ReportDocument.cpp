/*
 * Builds the report as a single HTML string. printSelectedDaysToTable reads all the needed diary
 * rows once, then has a Writer append the header, day tables, statistics and footer to one buffer,
 * with the two floated columns opened and closed around them. Labels, profile texts and entry
 * names pass through escapeHtml as they are added, while tags and computed figures go in as they
 * are. The day tables filter the shared rows themselves and do not go back to the database.
 */
#include "app/store/ReportDocument.h"

#include "app/core/DayFigures.h"
#include "app/core/Format.h"
#include "app/core/LocalDate.h"
#include "app/store/ReportStatistics.h"
#include "app/store/Tables.h"

namespace fg {

// Apostrophes pass unchanged, so the result fits element text and double-quoted attribute values,
// the only kind written here. Other bytes are copied one by one, which leaves UTF-8 sequences
// whole. Escape a text only once: a second pass would turn the & of each entity into another
// entity.
std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

namespace dbFunctions {

namespace {

constexpr size_t kNameBytes = 32;
constexpr const char* kStyle =
    "<style>.rounded { border: 0.1mm solid #220044; background-color: #f0f2ff; background-gradient: linear "
    "#c7cdde #f0f2ff 0 1 0 0.5; border-radius: 2mm; background-clip: border-box; }</style>";

// Holds references to the data, labels and rows, so all three must outlive it. Each method only
// appends to `out`, so the order of the calls is the order of the document.
class Writer {
  public:
    Writer(const ReportData& d, const ReportLabels& l, const DaysRows& rows, double budget)
        : d_(d), l_(l), rows_(rows), budget_(budget) {}

    // Public because the caller adds the style and the column elements between the method calls
    // and takes the text at the end.
    std::string out;

    // A label of the translation table, escaped as any other text.
    std::string label(std::string_view key) const { return escapeHtml(l_(key)); }

    void header() {
        out += "<header><h3 style=\"margin-top: 20pt; margin-collapse:collapse;\">" + escapeHtml(d_.fecha) +
               "</h3>";
        out += "<img src=\"logoReportPeq.png\" style=\"float:right\" width=\"200\"/>";
        line("Name", escapeHtml(d_.nombre));
        line("Gender", escapeHtml(d_.sexo));
        // The spaces are part of the key that is looked up, so trimming them would ask for another
        // label.
        line("Age", escapeHtml(d_.edad) + label(" years "));
        line("Height", escapeHtml(d_.estatura));
        line("Your current weight", escapeHtml(d_.peso) + " " + label("BMI") + ": " + escapeHtml(d_.BMI) +
                                        " (" + escapeHtml(d_.rangoUserBMI) + ")");
        line("Your ideal weight", escapeHtml(d_.pesoIdeal) + " " + label("BMI") + ": 18.5 - 24.9");
        out += "</header>";
        out += "<h2>" + label("Your selected days") + "</h2>";
    }

    // `time` is reduced to its local day number, and the rows are matched on that. The match is
    // needed because rows_ also holds the other chosen days and the earlier days of their weeks. A
    // table without entries that day still gets its row, with an empty cell.
    void dayTable(int64_t time) {
        const int64_t day = localDayNumber(time);
        const LocalDate date = dateOfDayNumber(day);
        out += "<table class=\"bpmTopnTail\" width=\"400\"><thead><tr class=\"headerrow\"><th></th><td>" +
               label(weekdayKey(date.weekday)) + " " + dayMonthText(date) + "</td></tr></thead><tbody>";
        for (size_t table = 0; table < kMealTables.size(); ++table) {
            out += "<tr><td><b>" + label(kMealTables[table]) + "</b></td><td>";
            const char* sign = kMealTables[table] == kExerciseTable ? "+" : "-";
            for (const DatedEntry& r : rows_.tables[table]) {
                if (r.day != day) continue;
                // The name is cut before it is escaped, so the limit counts the diary's own bytes
                // and the cut cannot split an entity.
                out += escapeHtml(cutUtf8Bytes(r.entry.name, kNameBytes)) + " " +
                       shareText(r.entry.FGS, budget_, sign) + "<br/>";
            }
            out += "</td></tr>";
        }
        out += "<tr><td><b>" + label("% consumed") + "</b></td><td>" +
               percentageConsumed(rows_, day, budget_) + "</td></tr>";
        // This figure depends on the days before this one back to Monday, so rows_ must hold them
        // even when they were not chosen.
        out += "<tr><td><b>" + label("% accumulated") + "</b></td><td>" +
               percentageAcumulated(rows_, day, budget_) + "</td></tr>";
        out += "</tbody></table>";
    }

    void statistics() {
        out += "<div style=\"float: left\"><p><b>" + label("Your statistics") + "</b></p>";
        out += "<table class=\"bpmTopnTailC\"><thead><tr class=\"headerrow\"><th></th><td><p>" +
               label("Selected days") + "</p></td></tr></thead><tbody>";
        statRow("oddrow", "Total days using ForkGauge", false, " " + escapeHtml(d_.diasUtilizandoFG) + " ");
        statRow("evenrow", "Number of days selected", false, "<p>" + escapeHtml(d_.numDiasElegidos) + "</p>");
        statRow("oddrow", "Number of meals registered", true, escapeHtml(d_.numComidasRegistradas));
        statRow("evenrow", "Average number of meals per day", true,
                "<p>" + escapeHtml(d_.numComidasMediaPorDia) + "</p>");
        statRow("oddrow", "Favorite meal", false, escapeHtml(d_.comidaFavorita));
        statRow("evenrow", "Meal with the most %", false, escapeHtml(d_.comidaConsumeMas));
        statRow("oddrow", "Days with exercise", false, escapeHtml(d_.diasConEjercicio));
        statRow("evenrow", "Favorite exercise", false, escapeHtml(d_.ejercicioFavorito));
        statRow("oddrow", "Exercise with the most %", false, escapeHtml(d_.ejercicioSumaMas));
        out += "</tbody></table></div>";
    }

    void footer() {
        out += "<div style=\"float:right\">";
        out += "<p><b>" + label("Game completed") + "</b>" + escapeHtml(d_.juegoCompletado) + " </p>";
        out += "<p><b>" + label("Achievements") + ":</b> " + escapeHtml(d_.logrosCompletados) + " </p>";
        out += "<p><b>" + label("Your badges") + ":</b> " + escapeHtml(d_.numBadges) + "/5</p>";
        for (const std::string& badge : d_.completedBadges)
            out += "<img src=\"" + escapeHtml(badge) + "\" width=\"60\"/>";
        out += "</div>";
    }

  private:
    // Only the key is escaped here; the value goes in as it is, so callers must escape it first.
    void line(std::string_view key, const std::string& value) {
        out += "<br/><b>" + label(key) + ":</b> " + value;
    }
    // The label is escaped here but valueCell is not, since some callers pass it with paragraph
    // tags. labelInP wraps the label in such tags as well.
    void statRow(const char* rowClass, std::string_view key, bool labelInP, const std::string& valueCell) {
        out += std::string("<tr class=\"") + rowClass + "\"><th>";
        out += labelInP ? "<p>" + label(key) + "</p>" : label(key);
        out += "</th><td>" + valueCell + "</td></tr>";
    }

    const ReportData& d_;
    const ReportLabels& l_;
    const DaysRows& rows_;
    double budget_;
};

}  // namespace

std::string printSelectedDaysToTable(const std::vector<int64_t>& days, const ReportData& reportData, Db& db,
                                     const ReportLabels& labels, double budget) {
    std::vector<int64_t> dayNumbers;
    for (int64_t t : days) dayNumbers.push_back(localDayNumber(t));
    // reportDays adds each chosen day's week back to Monday, which the accumulated percentage
    // needs; the added days get no table of their own.
    const DaysRows rows = readDaysRows(reportDays(dayNumbers), db);
    Writer w(reportData, labels, rows, budget);
    // This assigns rather than appends, so it must come before any Writer method.
    w.out = kStyle;
    w.header();
    // Rounds up, so the left column takes the odd day: 5 days give 3 on the left and 2 on the
    // right, and a single day leaves only the footer on the right.
    const size_t half = (days.size() + 1) / 2;
    w.out += "<div style=\"float:left\" width=\"48%\">";
    for (size_t i = 0; i < half; ++i) w.dayTable(days[i]);
    w.statistics();
    w.out += "</div><div style=\"float:right\" width=\"48%\">";
    for (size_t i = half; i < days.size(); ++i) w.dayTable(days[i]);
    w.footer();
    w.out += "</div>";
    // `out` is a member and not a local variable, so without the move the whole text would be
    // copied.
    return std::move(w.out);
}

}  // namespace dbFunctions

}  // namespace fg
