/*
 * Fills two tax number fields for each ORLU form instance, numbered from 1 up to the form count of
 * the case. The first comes from part 1 of the case's Ordnungsbegriff and so is the same in every
 * instance; the second is derived from another field of that same instance. Both values pass
 * through steuernummerLandesformat before they are written.
 */
#include "checks/SteuernummernEinfuegen.h"

#include <cstdint>

#include "base/NumberTexts.h"
#include "base/Steuernummer.h"
#include "checks/FeldZugriff.h"
#include "frame/Logging.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {
namespace {

using kesu::pluginbasis::common::steuernummerLandesformat;

// Thirteen digits with the fifth '0': the nationwide form FFFF0BBBUUUUP.
bool istBundeseinheitlich(const std::string& steuernummer) {
    // The length is checked before index 4 is read. For example 1234056789012 passes, while
    // 1234567890123 fails because its fifth digit is 5.
    return !kesu::util::trim(steuernummer).empty() && steuernummer.size() == 13 &&
           kesu::util::allDigits(steuernummer) && steuernummer[4] == '0';
}

void uebernehmeZweiteSteuernummer(kesu::data::KESUSteuerFallBase& steuerFall, int32_t lfdNr) {
    // A value already in 6000027 is never overwritten, and without 6000026 there is nothing to
    // convert.
    if (!steuerFall.hatFeld("6000026", lfdNr, 1) || steuerFall.hatFeld("6000027", lfdNr, 1)) return;
    bool gefunden = false;
    const std::string wert = steuerFall.getFeldWert(gefunden, "6000026", lfdNr, 1);
    steuerFall.setFeldWert(kesu::kesubasis::FeldSchluessel("6000027", lfdNr, 1), steuernummerLandesformat(wert),
                           true);
}

}  // namespace

void fuegeSteuernummernEin(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                           const std::string& jahrText) {
    kesu::pluginbasis::intern::schreibeLogZeile(KESU_LOG_DEBUG, "Plausi ORLU: Start: Steuernummern einf\xFCgen ORLU");
    const int32_t anzahl = steuerFall.getVordruckAnzahl(kesu::kesubasis::VordruckId("ORLU"));
    for (int32_t lfdNr = 1; lfdNr <= anzahl; ++lfdNr) {
        const std::string steuernummer = steuerFall.ordnungsBegriffTeile.getTeil1();
        if (istBundeseinheitlich(steuernummer)) {
            fuegeWertEin(satz.daten(), jahrText, "6000012", "01", lfdNrText(static_cast<uint32_t>(lfdNr)), "ORLU",
                         "C", steuernummerLandesformat(steuernummer));
        }
        uebernehmeZweiteSteuernummer(steuerFall, lfdNr);
    }
    kesu::pluginbasis::intern::schreibeLogZeile(KESU_LOG_DEBUG, "Plausi ORLU: Ende: Steuernummern einf\xFCgen ORLU");
}

}  // namespace checkORLU
