#pragma once
// Readable failure messages for date and time values.
#include <ostream>

#include "base/KesuDate.h"

namespace kesu::util {

inline void PrintTo(const SimpleDate& date, std::ostream* out) { *out << date.dateText(); }
inline void PrintTo(const SimpleTime& time, std::ostream* out) { *out << time.format("%T.%X"); }
inline void PrintTo(const KesuDate& date, std::ostream* out) { *out << date.format("%F %T.%X"); }

}  // namespace kesu::util
