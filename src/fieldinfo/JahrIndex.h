#pragma once
// Position of a supported year in the generated per-year data.
#include <cstdint>
#include <string>

namespace checkORLU {

// 0, 1, 2 for "2008", "2009", "2010"; any other text throws std::logic_error.
int32_t getJahrIndex(const std::string& jahr);

}  // namespace checkORLU
