#pragma once
// The largest case of a year: every field key of the year filled, and every
// line of the asset schedule in all of its 99 rows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kesu/data/SpeicherSteuerFall.h"

namespace orlubench {

struct FeldWert {
    std::string feldkennung;
    int32_t lfdNr;
    int32_t zeile;
    std::string wert;
};

// The year's field keys in ascending order.
std::vector<std::string> feldkennungenDesJahres(int32_t jahr);

// Every value of the full case of the year, in ascending address order.
std::vector<FeldWert> vollerFallWerte(int32_t jahr);

std::unique_ptr<kesu::data::SpeicherSteuerFall> vollerFall(int32_t jahr);

}  // namespace orlubench
