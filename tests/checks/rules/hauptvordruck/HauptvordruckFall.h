#pragma once
// Tables of cases through the main form's rule set: a main form with nothing
// to find, changed by the case, run in the case's year; every finding is
// compared in full.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "checks/OrdnungsBegriffSatz.h"
#include "checks/RegelhilfenFall.h"
#include "checks/rules/hauptvordruck/RegelnHauptvordruck.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "support/HauptvordruckOhneBefund.h"

namespace hauptvordrucktest {

using regelhilfen::beschreibe;
using regelhilfen::Feld;

// The report shapes of the rule set as the sink records them.
inline std::string L(uint32_t fehler, const std::string& feldkennung, int32_t lfdNr = 1, int32_t zeile = 1) {
    return regelhilfen::listenMeldung(fehler, {feldkennung}, lfdNr, zeile);
}
inline std::string W(uint32_t fehler, int32_t lfdNr = 1, int32_t zeile = 1) {
    return regelhilfen::listenMeldung(fehler, {"???????"}, lfdNr, zeile);
}
inline std::string K(uint32_t fehler, const std::string& feldkennung, int32_t lfdNr = 1) {
    return regelhilfen::feldMeldung(fehler, feldkennung, lfdNr, 1);
}
inline std::string N(uint32_t fehler, const std::string& name, const std::string& feldkennung, int32_t lfdNr = 1) {
    return beschreibe({"addFeldFehler", 0, name, fehler, std::to_string(fehler), {feldkennung}, 0, lfdNr, 1, ""});
}
inline std::string D(uint32_t fehler, const std::string& name, const std::string& feldkennung, int32_t lfdNr = 1,
                     int32_t zeile = 1) {
    return beschreibe(
        {"addFeldlistenFehler", 0, name, fehler, std::to_string(fehler), {feldkennung}, 0, lfdNr, zeile, ""});
}

// One case: the clean main form of instance 1 without the keys of `ohne`,
// then the fields of `felder` (a field of the clean form at the same
// address takes the case's value).
struct Fall {
    const char* name;
    int32_t jahr;
    std::vector<Feld> felder;
    std::vector<std::string> meldungen;
    std::vector<std::string> ohne = {};
    std::string kennbuchstabe = "";  // the header's one-letter code
};

inline void PrintTo(const Fall& f, std::ostream* out) { *out << f.name << " in " << f.jahr; }

class HauptvordruckFall : public regelhilfen::RegelhilfenFall {
protected:
    // Instances 1 to anzahl get the clean main form.
    void fuelle(const Fall& f, int32_t anzahl = 1) {
        const std::set<std::string> ohne(f.ohne.begin(), f.ohne.end());
        fall.vorsatz.kennbuchstabe = f.kennbuchstabe;
        fall.setzeVordruckAnzahl("ORLU", anzahl);
        for (int32_t lfdNr = 1; lfdNr <= anzahl; ++lfdNr) {
            for (const auto& feld : orlutest::hauptvordruckOhneBefund(lfdNr)) {
                if (ohne.count(feld.feldkennung) == 0) setze(feld.feldkennung, feld.wert, 1, lfdNr);
            }
        }
        setze(f.felder);
    }
    void pruefe(int32_t jahr) {
        const checkORLU::OrdnungsBegriffSatz satz;
        checkORLU::pruefeRegelnHauptvordruck(fall, satz, kesu::kesuplugin::Veranlagungszeitraum(jahr, "YYYY"),
                                             sammler, fehlerFlag);
    }
    void pruefeFall(const Fall& f) {
        fuelle(f);
        pruefe(f.jahr);
        EXPECT_EQ(meldungen(), f.meldungen);
        EXPECT_EQ(fehlerFlag, f.meldungen.empty() ? 0 : 1);
    }

    int32_t fehlerFlag = 0;
};

}  // namespace hauptvordrucktest
