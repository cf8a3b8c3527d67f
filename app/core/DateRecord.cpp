/*
 * Turns a moment into a JSON record of local date and time, and reads only the date back out of
 * one.
 */
#include "app/core/DateRecord.h"

#include <ctime>

namespace fg {

nlohmann::json dateRecord(int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    // The null returned here is no object, so dateOfRecord answers it with nothing.
    if (!localtime_r(&t, &tm)) return nullptr;
    // The C fields count years from 1900 and months, weekdays and year days from 0; the record
    // holds Sunday as 1.
    return {{"year", tm.tm_year + 1900}, {"month", tm.tm_mon + 1}, {"day", tm.tm_mday},
            {"hour", tm.tm_hour},        {"min", tm.tm_min},       {"sec", tm.tm_sec},
            {"wday", tm.tm_wday + 1},    {"yday", tm.tm_yday + 1}, {"isdst", tm.tm_isdst > 0}};
}

std::optional<LocalDate> dateOfRecord(const nlohmann::json& record) {
    if (!record.is_object()) return std::nullopt;
    auto field = [&](const char* name) -> std::optional<int> {
        auto it = record.find(name);
        if (it == record.end() || !it->is_number_integer()) return std::nullopt;
        return it->get<int>();
    };
    auto y = field("year"), m = field("month"), d = field("day");
    // The month is checked before monthLength is asked about it; 30 February is refused.
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > monthLength(*y, *m)) return std::nullopt;
    return makeDate(*y, *m, *d);
}

}  // namespace fg
