#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/Translations.h"
#include "app/store/DbFunctions.h"

namespace fg {

// The profile facts and figures the report prints, each a text ready to print (the report
// overlay fills it). `email` is not printed: the upload's query carries it.
struct ReportData {
    std::string fecha, nombre, email, sexo, edad, peso, pesoIdeal, estatura, BMI, rangoUserBMI;
    std::string diasUtilizandoFG, numDiasElegidos, numComidasRegistradas, numComidasMediaPorDia;
    std::string comidaFavorita, comidaConsumeMas, diasConEjercicio, ejercicioFavorito, ejercicioSumaMas;
    std::string juegoCompletado, logrosCompletados, numBadges;
    std::array<std::string, 5> completedBadges;
};

// Text made safe to stand in HTML: & < > and " become entities.
std::string escapeHtml(std::string_view text);

// The labels of the document, in the language of the report.
struct ReportLabels {
    const Translations& translations;
    std::string language;
    std::string operator()(std::string_view key) const { return translations.get(key, language); }
};

namespace dbFunctions {

// The report as one HTML fragment: a style element, the profile header, one table per chosen
// day (the first half in the left column with the statistics, the rest in the right with the
// progress), as the report endpoint reads it. `days` are the chosen days' times (their local
// noon, ascending, at least one). Every text from the diary, the profile or the settings is
// HTML-escaped, entry names after their 32-byte cut.
std::string printSelectedDaysToTable(const std::vector<int64_t>& days, const ReportData& reportData, Db& db,
                                     const ReportLabels& labels, double budget);

}  // namespace dbFunctions

}  // namespace fg
