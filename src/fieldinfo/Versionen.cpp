/*
 * Holds both version texts as constant arrays; each marker takes 17 characters, so one shared
 * offset skips either.
 */
#include "fieldinfo/Versionen.h"

namespace checkORLU {

const char DATEI_VERSION_MIT_MARKE[] = "\xA7" "KESUVERSIONFILE=2019, 4, 14, 0";
const char PRODUKT_VERSION_MIT_MARKE[] = "\xA7" "KESUVERSIONPROD=29, 5, 2, 0";

}  // namespace checkORLU
