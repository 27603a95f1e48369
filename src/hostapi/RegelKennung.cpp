/*
 * Fills both parts of a numbered code from the one number.
 */
#include "hostapi/RegelKennung.h"

#include "base/Conversions.h"

namespace kesu::kesubasis {

RegelKennung::RegelKennung(int32_t nummer) : nummer_(nummer), text_(util::intToString(nummer)) {}

}  // namespace kesu::kesubasis
