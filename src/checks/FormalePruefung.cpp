/*
 * Brings field values into a uniform written form before further checks. formalePlausipruefung
 * first puts field 0200003 into upper case for every year, then stops for years from 2008 on; for
 * earlier ones it walks all field values and lets normalisiereFeld choose a normalizer by the
 * format letter the data service gives. Changed texts go straight back into the case during the
 * walk, and a later step reads the value from the iterator again.
 */
#include "checks/FormalePruefung.h"

#include <cstring>
#include <memory>

#include "base/NumberTexts.h"
#include "base/Strings.h"
#include "checks/FeldDurchlauf.h"
#include "frame/FunktionsTrace.h"
#include "frame/Logging.h"
#include "kesu/data/KESUSteuerFallBase.h"
#include "kesu/data/KennzahlMetaInformation.h"
#include "kesu/kesubasis/FeldFormat.h"
#include "kesu/service/KESUUfaVzDatenService.h"

namespace checkORLU {
namespace {

using kesu::data::FeldIterator;
using kesu::data::KESUSteuerFallBase;

// Each character is one format letter, the percent sign included. A letter in neither list leaves
// the value as it is.
constexpr const char kGanzzahlFormate[] = "UGMNO";
constexpr const char kVorzeichenFormate[] = "R%SPFV";

// strchr also finds the closing zero of the list, so without the first test a field with no format
// would count as a member of both lists.
bool istIn(char buchstabe, const char* formate) { return buchstabe != '\0' && std::strchr(formate, buchstabe); }

// Field 0200003 of the first two form instances, rows 1 to 12.
void grossschreiben(KESUSteuerFallBase& steuerFall) {
    for (int32_t lfdNr = 1; lfdNr <= 2; ++lfdNr) {
        for (int32_t zeile = 1; zeile <= 12; ++zeile) {
            // An absent field is skipped because setFeldWert creates missing fields; otherwise up
            // to 24 empty ones would appear.
            if (!steuerFall.hatFeld("0200003", lfdNr, zeile)) continue;
            bool gefunden = false;
            const std::string wert = kesu::util::toUpper(steuerFall.getFeldWert(gefunden, "0200003", lfdNr, zeile));
            steuerFall.setFeldWert(kesu::kesubasis::FeldSchluessel("0200003", lfdNr, zeile), wert, true);
        }
    }
}

// Compares first, so a value already in normal form causes no write to the case being walked.
void schreibeWennGeaendert(KESUSteuerFallBase& steuerFall, const FeldIterator& iterator, const std::string& neu) {
    if (neu != iterator.getWert()) steuerFall.setFeldWert(iterator.getFeldSchluessel(), neu, true);
}

// 0 when the service holds no format for the field.
char formatBuchstabe(const kesu::data::KennzahlMetaInformation& meta) {
    const kesu::kesuplugin::iface::IFeldFormat* format = meta.getFormat();
    return format == nullptr ? '\0' : format->getFeldFormat().get();
}

void normalisiereFeld(KESUSteuerFallBase& steuerFall, const FeldIterator& iterator,
                      const kesu::service::KESUUfaVzDatenService& datenService, int32_t jahr) {
    kesu::data::KennzahlMetaInformation meta;
    // A field the service does not know keeps its text.
    if (!datenService.fuelleMetaInformation(iterator.getFeldSchluessel(), meta)) return;
    const char buchstabe = formatBuchstabe(meta);
    if (istIn(buchstabe, kGanzzahlFormate)) {
        schreibeWennGeaendert(steuerFall, iterator, kesu::util::normalizeInteger(iterator.getWert()));
    } else if (istIn(buchstabe, kVorzeichenFormate)) {
        schreibeWennGeaendert(steuerFall, iterator, kesu::util::normalizeSignedNumber(iterator.getWert()));
    } else {
        // Leaves the function, so values of other formats skip the decimal step below as well.
        return;
    }
    // With the limit in formalePlausipruefung this step applies to the years 2003 to 2007. It
    // works on the iterator's current value, not on the text computed above, and so builds on the
    // first step.
    if (jahr >= 2003 && !meta.getHatFuehrende0()) {
        schreibeWennGeaendert(steuerFall, iterator, kesu::util::normalizeDecimal(iterator.getWert()));
    }
}

}  // namespace

int32_t formalePlausipruefung(KESUSteuerFallBase& steuerFall, const kesu::kesuplugin::Unterfallart& unterfallart,
                              const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                              const OrdnungsBegriffSatz&, const std::string& jahrText, const std::string&) {
    kesu::pluginbasis::intern::FunktionsTrace trace("checkORLU::formalePlausipruefung");
    // Has to stay ahead of the year test, or cases from 2008 on would miss the upper case.
    grossschreiben(steuerFall);
    FeldIterator* iterator = steuerFall.getFeldIterator();
    const std::unique_ptr<kesu::service::KESUUfaVzDatenService> datenService =
        kesu::service::getUfaVzDatenService(unterfallart, veranlagungszeitraum);
    // A year text that is no number reads as 0: the walk then runs, but without the decimal step.
    const int32_t jahr = kesu::util::atoiString(jahrText);
    // 2007 is still normalized, 2008 is not.
    if (jahr >= 2008) return 0;
    fuerJedenFeldwert(*iterator, [&](const FeldIterator& feld) {
        kesu::pluginbasis::intern::schreibeLogZeile(KESU_LOG_TRACE, [&](std::ostream& zeile) {
            zeile << "Zeitraum:" << jahrText << " Feldkennung: " << feld.getFeldkennung();
        });
        normalisiereFeld(steuerFall, feld, *datenService, jahr);
    });
    return 0;
}

}  // namespace checkORLU
