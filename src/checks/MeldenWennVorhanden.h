#pragma once
// Reports of the rule helpers that fire on present fields, and the mandatory
// field test. The reports are list reports on one key with the row and form
// instance given; none of them sets an error flag.
#include <cstdint>
#include <string>

#include "checks/BlockZeiger.h"
#include "checks/SchluesselListe.h"
#include "hostapi/FeldSchluesselListe.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

// Present: report and return true; else false.
bool meldeFehlerWennVorhanden(const std::string& feldkennung, BlockZeiger block, const std::string& jahr,
                              const std::string& zeile, const std::string& lfdNr, uint32_t fehlerNummer);
// Present: report and return the sink's answer; else false.
bool meldeFehlerWennVorhanden(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                              const std::string& zeile, const std::string& lfdNr, uint32_t fehlerNummer);
// Each key of the list; true when some key was reported.
bool meldeFehlerWennVorhanden(const SchluesselListe& liste, BlockZeiger block, const std::string& jahr,
                              const std::string& zeile, const std::string& lfdNr, uint32_t fehlerNummer);
// Each key in each of its rows "01" to n; true when something was reported.
bool meldeFehlerWennVorhanden(const ZeilenAnzahlen& zeilen, BlockZeiger block, const std::string& jahr,
                              const std::string& lfdNr, uint32_t fehlerNummer);
// Each key of the host's list at a numeric address; true when some key was reported.
bool meldeFehlerWennVorhanden(const kesu::kesubasis::FeldSchluesselListe& liste, BlockZeiger block, int32_t jahr,
                              uint32_t lfdNr, uint32_t fehlerNummer, uint32_t zeile);

// When every key of list 1 is present and every key of list 2 absent: report
// the first key of list 1 and return true; else false.
bool meldeFehlerWennVorhandenUndFehlen(const SchluesselListe& liste1, const SchluesselListe& liste2,
                                       BlockZeiger block, const std::string& jahr, const std::string& zeile,
                                       const std::string& lfdNr, uint32_t fehlerNummer);
// With one key in each list.
bool meldeFehlerWennVorhandenUndFehlen(const std::string& feldkennung1, const std::string& feldkennung2,
                                       BlockZeiger block, const std::string& jahr, const std::string& zeile,
                                       const std::string& lfdNr, uint32_t fehlerNummer);
// With one key in list 1 and two in list 2.
bool meldeFehlerWennVorhandenUndFehlen(const char* feldkennung1, const char* feldkennung2a,
                                       const char* feldkennung2b, BlockZeiger block, const std::string& jahr,
                                       const std::string& zeile, const std::string& lfdNr, uint32_t fehlerNummer);

// Both present: report key 1 with fehlerNummer1, then key 2 with
// fehlerNummer2, and return true; else false.
bool meldeFehlerWennBeideVorhanden(const std::string& feldkennung1, const std::string& feldkennung2,
                                   BlockZeiger block, const std::string& jahr, const std::string& zeile,
                                   const std::string& lfdNr, uint32_t fehlerNummer1, uint32_t fehlerNummer2);

// On the given case and sink, not the current ones: true when the field is
// present; else a field report with the empty rule name, the flag set to 1
// and false.
bool pruefePflichtfeld(kesu::data::KESUSteuerFallBase& steuerFall, kesu::data::FehlerSammler& fehlerSammler,
                       uint32_t fehlerNummer, int32_t& fehlerFlag, const std::string& feldkennung, int32_t lfdNr,
                       int32_t zeile);

}  // namespace checkORLU
