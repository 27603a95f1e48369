/*
 * Runs the check of one case from its header to the final verdict. A failed header check ends the
 * run at once; a failed formal check skips the transfers and the rule sets but not the steps after
 * them. The internal values are therefore set with or without errors, while erzeugeOrdnungsBegriff
 * and fuegeSteuernummernEin follow only for a case that passed. The case and the sink are passed
 * as arguments and are also made current for the thread, where the field helpers look for them.
 */
#include "checks/CheckDriver.h"

#include <cstdint>
#include <memory>

#include "base/NumberTexts.h"
#include "checks/AktuellerFall.h"
#include "checks/DBEndsV.h"
#include "checks/FormalePruefung.h"
#include "checks/InterneWerte.h"
#include "checks/OrdnungsBegriff.h"
#include "checks/OrdnungsBegriffSatz.h"
#include "checks/SteuernummernEinfuegen.h"
#include "checks/VorsatzPruefung.h"
#include "checks/rules/OrluRegeln.h"
#include "frame/Logging.h"
#include "kesu/data/KESUSteuerFallBase.h"
#include "transfers/UebertraegeUndSummen.h"

namespace checkORLU {
namespace {

using kesu::data::FehlerSammler;
using kesu::data::KESUSteuerFallBase;
using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;

void protokolliere(const char* text) { kesu::pluginbasis::intern::schreibeLogZeile(KESU_LOG_DEBUG, text); }

// The formal check, the transfers and the rule sets; true when no error was found.
bool pruefeFall(KESUSteuerFallBase& steuerFall, const Unterfallart& unterfallart,
                const Veranlagungszeitraum& veranlagungszeitraum, FehlerSammler& fehlerSammler,
                const OrdnungsBegriffSatz& satz, const std::string& jahrPuffer, const DBEndsV& vorsatz,
                int32_t jahr) {
    protokolliere("Plausi ORLU: Pruefung auf formale Plausibilitaet");
    if (formalePlausipruefung(steuerFall, unterfallart, veranlagungszeitraum, satz, jahrPuffer,
                              vorsatz.getVorsatzText2()) != 0) {
        // The literal is split because the f after \xFC is itself a hexadecimal digit and would be
        // read as part of the escape.
        protokolliere("Plausi ORLU: Pruefung auf formale Plausibilitaet: FEHLER bei formaler Pr\xFC" "fung.");
        return false;
    }
    protokolliere("Plausi ORLU: Pruefung auf formale Plausibilitaet: Fehlerfrei beendet.");
    // Placed between the two checks, so the transfers work on a formally correct case and are done
    // before the rules run. Both bounds belong to the range: 2004 and 2010 go straight to the
    // rules.
    if (jahr >= 2005 && jahr <= 2009) fuegeUebertraegeUndSummenEin(steuerFall, veranlagungszeitraum);
    int32_t fehlerFlag = 0;
    protokolliere("Plausi ORLU: Start Pr\xFC" "fung ORLU");
    pruefeOrluRegeln(steuerFall, satz, veranlagungszeitraum, fehlerSammler, fehlerFlag);
    // Only the value 1 means an error; any other value left in the flag passes.
    return fehlerFlag != 1;
}

void erzeugeOrdnungsBegriff(KESUSteuerFallBase& steuerFall, const std::string& anhang,
                            const Unterfallart& unterfallart, const Veranlagungszeitraum& veranlagungszeitraum) {
    const std::unique_ptr<KESUOrdnungsBegriff> ordnungsBegriff = std::make_unique<KESUOrdnungsBegriffOrlu>();
    ordnungsBegriff->erzeugeOrdnungsBegriff(steuerFall, anhang, unterfallart, veranlagungszeitraum);
}

}  // namespace

bool plausibilitaetspruefungOrlu(KESUSteuerFallBase& steuerFall, const Unterfallart& unterfallart,
                                 const Veranlagungszeitraum& veranlagungszeitraum, FehlerSammler& fehlerSammler,
                                 void*, void*) {
    protokolliere("Plausi ORLU: Check Vorsatz");
    const std::string jahrText = veranlagungszeitraum.getText();
    // At most the first five characters; a shorter text is taken whole.
    const std::string jahrPuffer = jahrText.substr(0, 5);
    // Cleared again on every way out of the run, an exception included.
    const AktuellerFall lauf(steuerFall, fehlerSammler);
    const int32_t jahr = kesu::util::atoiString(jahrText);

    protokolliere("Plausi ORLU: Transformiere KESUErklSteuerFall in DBEndsV");
    DBEndsV vorsatz;
    // The record holds its own copy of the header values, so the formal check and the test for "O"
    // below read them as they stood here, whatever later steps do to the case.
    transformiereInDBEndsV(steuerFall, vorsatz);
    protokolliere("Plausi ORLU: Transformierung beendet");
    if (!checkVorsatz(steuerFall, unterfallart, veranlagungszeitraum, fehlerSammler)) return false;

    const std::unique_ptr<OrdnungsBegriffSatz> satz = erzeugeOrdnungsBegriffSatz(steuerFall);
    protokolliere("Plausi ORLU: Grundangaben wurden geprueft");
    const bool ok = pruefeFall(steuerFall, unterfallart, veranlagungszeitraum, fehlerSammler, *satz, jahrPuffer,
                               vorsatz, jahr);
    protokolliere("Plausi ORLU: Ende Pr\xFC" "fung ORLU");

    protokolliere("Plausi ORLU: Setzen von internen Werten");
    // Not tied to ok. The returned text is needed only by erzeugeOrdnungsBegriff, so it goes
    // unused when that call is skipped.
    const std::string anhang = setzeInterneWerte(steuerFall, *satz, jahrText);
    if (ok && vorsatz.getKennbuchstabe() == "O") {
        erzeugeOrdnungsBegriff(steuerFall, anhang, unterfallart, veranlagungszeitraum);
    }
    // Unlike the transfers this has no upper year: 2010 gets tax numbers but no transfers, 2004
    // gets neither.
    if (ok && jahr >= 2005) fuegeSteuernummernEin(steuerFall, *satz, jahrText);
    protokolliere("Plausi ORLU: Plausibilitaetspruefung ORLU beendet  - Fehler koennen ausgewertet werden");
    return ok;
}

}  // namespace checkORLU
