/*
 * Holds the description of one form: period, sub-type, form name, sort id and two additional
 * values. The default constructor starts with year 0, KEIN_CODE and zeros; the other takes over
 * its arguments unchecked.
 */
#include "kesu/common/Formular.h"

namespace kesu::common {

Formular::Formular()
    : zeitraum_(0, "YYYY"),
      unterfallart_(kesuplugin::Unterfallart::KEIN_CODE),
      sortId_(0),
      zusatzwert1_(0),
      zusatzwert2_(0) {}

Formular::Formular(const kesuplugin::Veranlagungszeitraum& zeitraum, const kesuplugin::Unterfallart& unterfallart,
                   const std::string& vordruckName, uint32_t sortId, uint32_t zusatzwert1, uint32_t zusatzwert2)
    : zeitraum_(zeitraum),
      unterfallart_(unterfallart),
      vordruckName_(vordruckName),
      sortId_(sortId),
      zusatzwert1_(zusatzwert1),
      zusatzwert2_(zusatzwert2) {}

}  // namespace kesu::common
