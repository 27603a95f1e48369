/*
 * Shared check patterns written in Durchlauf's terms, so a rule supplies just its number and keys.
 * The two on totals complement each other: without any item the first reports, with at least one
 * the second compares.
 */
#include "checks/rules/hauptvordruck/HauptvordruckMuster.h"

#include "checks/Toleranz.h"

namespace checkORLU::hauptvordruck {

void pruefeBetragOhnePosten(const Durchlauf& d, uint32_t fehlerNummer, const std::string& betrag,
                            const SchluesselListe& posten) {
    if (d.vorhanden(betrag) && !d.einesVorhanden(posten)) d.L(fehlerNummer, betrag);
}

void pruefeSummeDerPosten(const Durchlauf& d, uint32_t fehlerNummer, const std::string& summe,
                          const SchluesselListe& posten) {
    if (!d.vorhanden(summe) || !d.einesVorhanden(posten)) return;
    if (!annaehernd(summeV(d, posten), d.b(summe))) d.L(fehlerNummer, summe);
}

void pruefeTeilweiseAngegeben(const Durchlauf& d, uint32_t fehlerNummer, const std::string& listenText) {
    if (!d.teilweise(listenText)) return;
    // Reports the keys already given as well as the missing ones, since the list is only
    // consistent as a whole.
    for (const std::string& feldkennung : schluessel(listenText)) d.K(fehlerNummer, feldkennung);
}

}  // namespace checkORLU::hauptvordruck
