#pragma once
// The header check of a case: header code against sub-type and year, the main
// form, the sender's characters and the yes/no header value.
#include <string>

#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

// True when the header passed every check.
bool checkVorsatz(kesu::data::KESUSteuerFallBase& steuerFall, const kesu::kesuplugin::Unterfallart& unterfallart,
                  const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                  kesu::data::FehlerSammler& fehlerSammler);

// True when all six sender texts use allowed characters only.
bool pruefeZeichensatzAbsender(const kesu::data::KESUErklSteuerFall& steuerFall,
                               kesu::data::FehlerSammler& fehlerSammler);
// The check of one text; reports it under `name` when it holds a character outside the set.
bool pruefeZeichensatzFeld(const std::string& name, const std::string& wert, kesu::data::FehlerSammler& fehlerSammler);
// True when some field value of the case holds a character outside the set.
bool pruefeZeichensatzAlleFelder(kesu::data::KESUSteuerFallBase& steuerFall, kesu::data::FehlerSammler& fehlerSammler);

}  // namespace checkORLU
