#pragma once
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/core/LocalDate.h"

namespace fg {

// How a local date-time record (`tLastFood` entries, `lastTimeFullDay`) is kept in the settings
// box: {"year","month","day","hour","min","sec","wday","yday","isdst"} of the moment in the
// process's zone. Only day, month and year are ever compared.
nlohmann::json dateRecord(int64_t epochSeconds);
// The date of a stored record; nothing when it is not such a record.
std::optional<LocalDate> dateOfRecord(const nlohmann::json& record);

}  // namespace fg
