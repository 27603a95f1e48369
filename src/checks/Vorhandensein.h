#pragma once
// Presence tests of the rule helpers over the current case: one field, one
// field over rows, key lists at one or two rows, and rows per key. A field is
// present when the case holds it, even with the empty text. Lists are asked
// front to back through istVorhanden; block and period text are passed on unread.
#include <cstdint>
#include <string>

#include "checks/BlockZeiger.h"
#include "checks/SchluesselListe.h"
#include "hostapi/FeldSchluesselListe.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {

// 1 when the field is present, else 0.
int32_t istVorhanden(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                     const std::string& zeile, const std::string& lfdNr);
bool istFeldVorhanden(const std::string& feldkennung, BlockZeiger block, const std::string& jahr,
                      const std::string& zeile, const std::string& lfdNr);
// istVorhanden equals erwartet (0 or 1).
bool vorhandenGleich(const std::string& feldkennung, BlockZeiger block, const std::string& jahr,
                     const std::string& zeile, const std::string& lfdNr, int32_t erwartet);
bool genauEinesVorhanden(const std::string& feldkennung1, const std::string& feldkennung2, BlockZeiger block,
                         const std::string& jahr, const std::string& zeile, const std::string& lfdNr);

// Over the rows ersteZeile to letzteZeile ("01", "02", ...): present in every
// row (true for no rows), or in at least one (false for no rows).
bool alleZeilenVorhanden(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                         int32_t ersteZeile, int32_t letzteZeile, const std::string& lfdNr);
bool eineZeileVorhanden(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                        int32_t ersteZeile, int32_t letzteZeile, const std::string& lfdNr);

// Every key's presence equals erwartet (true for an empty list); some key's
// does (false for an empty list). Both stop at the first key that decides.
bool alleVorhandenGleich(const SchluesselListe& liste, BlockZeiger block, const std::string& jahr,
                         const std::string& zeile, const std::string& lfdNr, int32_t erwartet);
bool einesVorhandenGleich(const SchluesselListe& liste, BlockZeiger block, const std::string& jahr,
                          const std::string& zeile, const std::string& lfdNr, int32_t erwartet);
// modus 1: alleVorhandenGleich, 2: einesVorhandenGleich, other: false.
bool pruefeVorhandenListe(const SchluesselListe& liste, int32_t modus, int32_t erwartet, BlockZeiger block,
                          const std::string& jahr, const std::string& zeile, const std::string& lfdNr);
// Both list tests are evaluated, list 1 first; verknuepfung 1: both hold,
// 2: at least one holds, other: false.
bool verknuepfeVorhandenListen(const SchluesselListe& liste1, const std::string& zeile1, int32_t modus1,
                               int32_t erwartet1, int32_t verknuepfung, const SchluesselListe& liste2,
                               const std::string& zeile2, int32_t modus2, int32_t erwartet2, BlockZeiger block,
                               const std::string& jahr, const std::string& lfdNr);

// List 1 at zeile1, list 2 at zeile2, both at the form instance lfdNr.
bool alleFehlenUndEinesVorhanden(const SchluesselListe& liste1, const std::string& zeile1,
                                 const SchluesselListe& liste2, const std::string& zeile2, BlockZeiger block,
                                 const std::string& jahr, const std::string& lfdNr);
bool alleVorhandenUndEinesVorhanden(const SchluesselListe& liste1, const std::string& zeile1,
                                    const SchluesselListe& liste2, const std::string& zeile2, BlockZeiger block,
                                    const std::string& jahr, const std::string& lfdNr);
bool alleVorhandenOderEinesVorhanden(const SchluesselListe& liste1, const std::string& zeile1,
                                     const SchluesselListe& liste2, const std::string& zeile2, BlockZeiger block,
                                     const std::string& jahr, const std::string& lfdNr);
// Both lists at the one row.
bool alleVorhandenUndAlleFehlen(const SchluesselListe& liste1, const SchluesselListe& liste2, BlockZeiger block,
                                const std::string& jahr, const std::string& zeile, const std::string& lfdNr);
// Key 1 absent at zeile1 and key 2 present at zeile2.
bool fehltUndVorhanden(const std::string& feldkennung1, const std::string& zeile1, const std::string& feldkennung2,
                       const std::string& zeile2, BlockZeiger block, const std::string& jahr,
                       const std::string& lfdNr);
// At least two keys of the list present.
bool mehrereVorhanden(const SchluesselListe& liste, BlockZeiger block, const std::string& jahr,
                      const std::string& zeile, const std::string& lfdNr);

// No key present in any of its rows; every row of every key is asked.
bool keinesVorhandenInZeilen(const ZeilenAnzahlen& zeilen, BlockZeiger block, const std::string& jahr,
                             const std::string& lfdNr);
bool einesVorhandenInZeilen(const ZeilenAnzahlen& zeilen, BlockZeiger block, const std::string& jahr,
                            const std::string& lfdNr);

// Over the host's key list on the given case (not the current one): some but
// not all keys present, none present, at least one present.
bool teilweiseAngegeben(const kesu::data::SteuerFallFeldWerte& steuerFall,
                        const kesu::kesubasis::FeldSchluesselListe& liste, uint32_t lfdNr, uint32_t zeile);
bool nichtAngegeben(const kesu::data::SteuerFallFeldWerte& steuerFall,
                    const kesu::kesubasis::FeldSchluesselListe& liste, uint32_t lfdNr, uint32_t zeile);
bool angegeben(const kesu::data::SteuerFallFeldWerte& steuerFall, const kesu::kesubasis::FeldSchluesselListe& liste,
               uint32_t lfdNr, uint32_t zeile);

}  // namespace checkORLU
