#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/store/ReportDocument.h"
#include "app/store/ReportStatistics.h"
#include "engine/native/KeyValueBox.h"
#include "engine/net/HttpClient.h"

namespace fg {

// The e-mail step's check: somewhere in the text, one character of any kind, "@", one or more
// ASCII letters, ".", and one or more ASCII letters. Nothing is asked of the rest.
bool emailLooksValid(std::string_view text);

// The facts of the report that do not come from the diary.
struct ReportFacts {
    std::string name, email;
    int64_t now = 0;
    size_t chosenDays = 0;
    std::string daysUsingForkGauge;
    double completedShare = 0;  // the game's completed share, 0 to 1
};

// `reportData` from the settings (profile, achievements, badges), the statistics of the chosen
// days and the facts above.
ReportData makeReportData(const eng::KeyValueBox& settings, const ReportStatistics& statistics,
                          const ReportFacts& facts);

// The local noon of each selected day, ascending and each day once.
std::vector<int64_t> noonTimes(std::vector<int64_t> dayNumbers);

inline constexpr std::string_view kReportPath = "/mpdf/examples/prueba.php";

// The upload: a form POST to the report server's path, the address in the query key "email"
// and the document in the body after "data=", both percent-encoded (RFC 3986, so a "+" stays a
// "+").
eng::HttpRequest reportUploadRequest(const std::string& server, const std::string& email,
                                     const std::string& document);

// What a reply means.
enum class ReportOutcome { sent, serverError, connectionError };
// A network failure is a connection error; a reply is taken only when its status is 2xx and its
// text empty; any other reply is an error of the server.
ReportOutcome reportOutcome(const eng::HttpResponse& response);
// The key of the text shown for each outcome.
std::string_view outcomeKey(ReportOutcome outcome);

}  // namespace fg
