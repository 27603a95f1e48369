/*
 * Fills both parts of a numbered finding from the one number.
 */
#include "hostapi/FehlerId.h"

#include "base/Conversions.h"

namespace kesu::kesubasis {

FehlerId::FehlerId(uint32_t nummer) : text_(util::ulongToString(nummer)), nummer_(nummer) {}

}  // namespace kesu::kesubasis
