/*
 * Turns settings, statistics and facts into the values of a report, builds the request that
 * uploads it and judges the reply. The functions share no state, and nothing here sends or saves.
 * A response passes through reportOutcome, and the outcome through outcomeKey, to reach the text
 * that is shown. A missing setting gives a blank or a default, so a half-filled profile still
 * yields a report.
 */
#include "app/report/ReportRules.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/core/Format.h"
#include "app/core/LocalDate.h"
#include "engine/net/UrlEncoding.h"

namespace fg {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A stored value as it stands: a text as it is, a number in its shortest form.
std::string stored(const eng::KeyValueBox& box, std::string_view key) {
    // A missing key and a value of another type, such as a boolean or a null, both come out as an
    // empty text.
    const nlohmann::json* v = box.find(key);
    if (v == nullptr) return "";
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number()) return formatShortest(v->get<double>());
    return "";
}

}  // namespace

bool emailLooksValid(std::string_view text) {
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at] != '@') continue;
        size_t i = at + 1;
        const size_t domain = i;
        while (i < text.size() && isAsciiLetter(text[i])) ++i;
        if (i == domain || i >= text.size() || text[i] != '.') continue;
        const size_t top = ++i;
        while (i < text.size() && isAsciiLetter(text[i])) ++i;
        if (i > top) return true;
    }
    return false;
}

ReportData makeReportData(const eng::KeyValueBox& settings, const ReportStatistics& statistics,
                          const ReportFacts& facts) {
    ReportData d;
    const LocalDate today = localDate(facts.now);
    d.fecha =
        std::to_string(today.day) + "/" + std::to_string(today.month) + "/" + std::to_string(today.year);
    d.nombre = facts.name;
    d.email = facts.email;
    d.sexo = stored(settings, "userSex");
    d.edad = stored(settings, "userEdad");
    const std::string weightUnit = settings.getString("typeWeight", "kilos");
    // The unit picks the key as well as the suffix: kilograms and pounds are stored apart, so
    // nothing is converted here.
    d.peso = weightUnit == "kilos" ? formatFixed1(settings.getNumber("userPeso", 0)) + " kg"
                                   : formatShortest(settings.getNumber("userPesoLibras", 0)) + " lb";
    d.pesoIdeal = stored(settings, "userPesoIdeal");
    const std::string heightUnit = settings.getString("typeAltura", "cm");
    d.estatura = heightUnit == "cm" ? stored(settings, "userEstatura") + " cm"
                                    : stored(settings, "userAlturaPiesPulgadas");
    d.BMI = formatFixed1(settings.getNumber("userBMI", 0));
    d.rangoUserBMI = stored(settings, "rangoUserBMI");
    d.diasUtilizandoFG = facts.daysUsingForkGauge;
    d.numDiasElegidos = std::to_string(facts.chosenDays);
    d.numComidasRegistradas = statistics.nFoodsEaten;
    // The count arrives as text, and one that is no number counts as 0. Zero chosen days give an
    // average of 0 instead of a division by zero; 9 foods over 2 days give 4.5.
    const double meals = parseNumber(statistics.nFoodsEaten).value_or(0);
    d.numComidasMediaPorDia =
        formatFixed1(facts.chosenDays ? meals / static_cast<double>(facts.chosenDays) : 0);
    d.comidaFavorita = statistics.favoriteFood;
    d.comidaConsumeMas = statistics.mostExpensiveMeal;
    d.diasConEjercicio = statistics.nDaysWithExercise;
    d.ejercicioFavorito = statistics.favoriteExercise;
    d.ejercicioSumaMas = statistics.mostExpensiveExercise;
    d.juegoCompletado = formatShortest(facts.completedShare * 100) + "%";
    d.logrosCompletados = formatShortest(settings.getNumber("nAchievements", 0)) + "/40";
    const nlohmann::json* badges = settings.find("unlockedBadges");
    int earned = 0;
    for (size_t i = 0; i < 5; ++i) {
        // The tests run left to right, so an element is read only once its index is known to
        // exist. A missing or short list, or an entry that is not a boolean, counts as not earned:
        // index 0 then gives "badge1NC.png".
        const bool on = badges && badges->is_array() && i < badges->size() && (*badges)[i].is_boolean() &&
                        (*badges)[i].get<bool>();
        earned += on;
        d.completedBadges[i] = "badge" + std::to_string(i + 1) + (on ? ".png" : "NC.png");
    }
    d.numBadges = std::to_string(earned);
    return d;
}

std::vector<int64_t> noonTimes(std::vector<int64_t> dayNumbers) {
    // std::unique drops only neighbouring equals, so the sort must come first: 5, 3, 5 becomes 3,
    // 5, 5 and then 3, 5.
    std::sort(dayNumbers.begin(), dayNumbers.end());
    dayNumbers.erase(std::unique(dayNumbers.begin(), dayNumbers.end()), dayNumbers.end());
    std::vector<int64_t> times;
    for (int64_t day : dayNumbers) times.push_back(startOfLocalDay(dateOfDayNumber(day)) + 12 * 3600);
    return times;
}

eng::HttpRequest reportUploadRequest(const std::string& server, const std::string& email,
                                     const std::string& document) {
    eng::HttpRequest r;
    r.method = eng::HttpRequest::Method::post;
    // kReportPath brings its own leading slash, so trailing ones are cut to avoid a doubled slash.
    std::string base = server;
    while (!base.empty() && base.back() == '/') base.pop_back();
    r.url = base + std::string(kReportPath);
    r.query = {{"email", email}};
    r.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    // Unencoded, an "&" or "+" in the document would be read as form syntax and change the data.
    r.body = "data=" + eng::percentEncode(document);
    return r;
}

ReportOutcome reportOutcome(const eng::HttpResponse& response) {
    if (response.isError) return ReportOutcome::connectionError;
    // A 204 without text counts as sent, a 200 with text does not.
    if (response.status < 200 || response.status > 299 || !response.text.empty())
        return ReportOutcome::serverError;
    return ReportOutcome::sent;
}

std::string_view outcomeKey(ReportOutcome outcome) {
    switch (outcome) {
        case ReportOutcome::sent:
            return "Sending the report completed!";
        case ReportOutcome::serverError:
            return "There was an error";
        case ReportOutcome::connectionError:
            return "Connection Error!";
    }
    // Reached only by a value outside the enumerators.
    return "There was an error";
}

}  // namespace fg
