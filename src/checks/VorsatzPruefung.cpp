/*
 * Checks the header of a case and reports what it finds to the error collector, returning a
 * verdict to the caller. checkVorsatz gathers code, sub-type and year into one Vorsatz and tests
 * it against a table where the first matching row wins. For declaration cases it then checks the
 * sender's texts and the yes/no value, and a failure in one group does not stop the next. The
 * character checks share one test and one report function. pruefeZeichensatzAlleFelder applies
 * them to the field values of a whole case and is not called by checkVorsatz.
 */
#include "checks/VorsatzPruefung.h"

#include <cstdint>

#include "base/CharacterSet.h"
#include "base/NumberTexts.h"
#include "checks/FeldDurchlauf.h"
#include "frame/FunktionsTrace.h"
#include "frame/Logging.h"
#include "hostapi/FehlerId.h"
#include "hostapi/RegelKennung.h"
#include "kesu/data/FehlerSammler.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {
namespace {

using kesu::data::FehlerSammler;
using kesu::data::KESUErklSteuerFall;
using kesu::data::KESUSteuerFallBase;

struct Vorsatz {
    // A reference, so the case must outlive this object. The table needs it for the form lookup in
    // its last row.
    const KESUSteuerFallBase& fall;
    int32_t code;
    int32_t ufa;
    int32_t jahr;
};

bool codeIn(int32_t code, int32_t von, int32_t bis) { return code >= von && code <= bis; }

// A table row: trifftZu is true when the rule is broken, not when it is met. The lambdas capture
// nothing, which is what lets them convert to this plain function pointer.
struct Bedingung {
    bool (*trifftZu)(const Vorsatz&);
    uint32_t fehlerNummer;
};

// The first row that holds is reported; the rows behind it are not tested.
const Bedingung kBedingungen[] = {
    {[](const Vorsatz& v) { return v.jahr == 2002 && v.ufa == 10 && !codeIn(v.code, 1, 8); }, 10065},
    {[](const Vorsatz& v) { return v.jahr >= 2003 && v.ufa == 10 && v.code != 1 && v.code != 4; }, 10066},
    {[](const Vorsatz& v) { return (v.ufa == 20 || v.ufa == 21) && v.code != 1 && v.code != 4; }, 10070},
    {[](const Vorsatz& v) { return v.ufa == 50 && v.code != 1; }, 10071},
    {[](const Vorsatz& v) { return v.ufa == 77 && v.code != 1; }, 10072},
    {[](const Vorsatz& v) { return v.ufa == 10 && !v.fall.hatVordruck(kesu::kesubasis::VordruckId("ESt1A"), 0); }, 4},
};

void melde(FehlerSammler& fehlerSammler, uint32_t fehlerNummer) {
    fehlerSammler.addFehler(kesu::kesubasis::RegelKennung(0), kesu::kesubasis::FehlerId(fehlerNummer), "");
}

// Reports at most one error. For year 2005, sub-type 10 and code 3 the second row matches, 10066
// is reported and false returned, so a missing main form goes unreported until the code is
// corrected.
bool pruefeCodeUndVordruck(const Vorsatz& vorsatz, FehlerSammler& fehlerSammler) {
    for (const Bedingung& bedingung : kBedingungen) {
        if (!bedingung.trifftZu(vorsatz)) continue;
        melde(fehlerSammler, bedingung.fehlerNummer);
        return false;
    }
    return true;
}

// Sub-type 77 before 2011 may not answer the yes/no header value with "ja".
bool pruefeJaNein(const KESUErklSteuerFall& fall, const kesu::kesuplugin::Veranlagungszeitraum& zeitraum,
                  int32_t ufa, FehlerSammler& fehlerSammler) {
    const kesu::kesuplugin::Veranlagungszeitraum ab2011(2011, "YYYY");
    // Passes as soon as one condition for the error is not met. The text is compared exactly, so
    // "Ja" would pass, and it is read only for sub-type 77 in an earlier year.
    if (ufa != 77 || zeitraum.vergleiche(ab2011) != -1 || fall.getJaNeinText() != "ja") return true;
    melde(fehlerSammler, 600044);
    return false;
}

// npos means that the search found no disallowed character, which also covers a text without any
// characters to object to.
bool erlaubt(const std::string& wert) { return kesu::util::findFirstNotAllowed(wert, false) == std::string::npos; }

void meldeZeichen(FehlerSammler& fehlerSammler, int32_t qualifier, const std::string& name, int32_t lfdNr,
                  int32_t zeile) {
    // The field name stands between dollar signs in the message. The escapes E4 and FC are the
    // single Latin-1 bytes for the two umlauts, so the text is not UTF-8.
    fehlerSammler.addFeldFehler(kesu::kesubasis::RegelKennung("formalePruefung"),
                                kesu::kesubasis::FehlerId(std::string("ZeichenNichtImZeichensatz")), qualifier, name,
                                lfdNr, zeile,
                                "Das Feld '$" + name + "$' enth\xE4lt ein oder mehrere ung\xFCltige Zeichen.");
}

}  // namespace

bool checkVorsatz(KESUSteuerFallBase& steuerFall, const kesu::kesuplugin::Unterfallart& unterfallart,
                  const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum, FehlerSammler& fehlerSammler) {
    bool ergebnis = true;
    // The trace receives the address of ergebnis, so ergebnis has to be declared before it in
    // order to outlive it.
    kesu::pluginbasis::intern::FunktionsTraceMitErgebnis trace(kesu::pluginbasis::intern::holeLogger(), KESU_LOG_TRACE,
                                                              "checkORLU::checkVorsatz", &ergebnis);
    const Vorsatz vorsatz{steuerFall, kesu::util::atoiString(steuerFall.getVorsatzCode()), unterfallart.getCode(),
                          veranlagungszeitraum.getJahr()};
    // Failures only clear the flag instead of returning, so one call can report a wrong code, bad
    // sender characters and the yes/no value together.
    if (!pruefeCodeUndVordruck(vorsatz, fehlerSammler)) ergebnis = false;
    // The cast gives nullptr for a case that is not a declaration. The two checks below are then
    // skipped and count as passed.
    const auto* erklaerung = dynamic_cast<const KESUErklSteuerFall*>(&steuerFall);
    if (erklaerung != nullptr && !pruefeZeichensatzAbsender(*erklaerung, fehlerSammler)) ergebnis = false;
    if (erklaerung != nullptr && !pruefeJaNein(*erklaerung, veranlagungszeitraum, vorsatz.ufa, fehlerSammler)) {
        ergebnis = false;
    }
    if (!ergebnis) {
        kesu::pluginbasis::intern::schreibeLogZeile(KESU_LOG_DEBUG, "Plausi Jahressteuern: Fehler im Vorsatz");
    }
    return ergebnis;
}

bool pruefeZeichensatzAbsender(const KESUErklSteuerFall& steuerFall, FehlerSammler& fehlerSammler) {
    const kesu::data::DatenLieferant lieferant = steuerFall.getDatenLieferant();
    const std::pair<const char*, std::string> texte[] = {
        {"AdresseRueckuebermittlung", steuerFall.getAdresseRueckuebermittlung()},
        {"AbsName", lieferant.getAbsName()},
        {"AbsOrt", lieferant.getAbsOrt()},
        {"AbsPlz", lieferant.getAbsPlz()},
        {"AbsStr", lieferant.getAbsStr()},
        {"Copyright", steuerFall.getCopyright()},
    };
    // The loop does not stop at a bad text, so up to six errors can be reported, one per text.
    bool alleErlaubt = true;
    for (const auto& [name, wert] : texte) {
        if (!pruefeZeichensatzFeld(name, wert, fehlerSammler)) alleErlaubt = false;
    }
    return alleErlaubt;
}

bool pruefeZeichensatzFeld(const std::string& name, const std::string& wert, FehlerSammler& fehlerSammler) {
    if (erlaubt(wert)) return true;
    // Sender texts are not form fields, so qualifier, form instance and row are passed as 0.
    meldeZeichen(fehlerSammler, 0, name, 0, 0);
    return false;
}

// The result has the opposite sense of the two functions above: true means that something was
// reported.
bool pruefeZeichensatzAlleFelder(KESUSteuerFallBase& steuerFall, FehlerSammler& fehlerSammler) {
    fehlerSammler.setSteuerFall(steuerFall);
    bool gemeldet = false;
    fuerJedenFeldwert(*steuerFall.getFeldIterator(), [&](const kesu::data::FeldIterator& feld) {
        // This return leaves the lambda for one value only; the walk goes on, and each bad value
        // gets its own report with its own position.
        if (erlaubt(feld.getWert())) return;
        meldeZeichen(fehlerSammler, feld.getQualifier(), feld.getFeldkennung(), feld.getLfdNr(), feld.getZeile());
        gemeldet = true;
    });
    return gemeldet;
}

}  // namespace checkORLU
