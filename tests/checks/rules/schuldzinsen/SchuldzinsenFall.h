#pragma once
// The interest-on-debts rule set run on an in-memory case with a recording
// sink, and the shapes of its findings.
#include <cstdint>
#include <string>
#include <vector>

#include "checks/OrdnungsBegriffSatz.h"
#include "checks/RegelhilfenFall.h"
#include "checks/rules/schuldzinsen/RegelnSchuldzinsen.h"
#include "hostapi/Veranlagungszeitraum.h"

namespace schuldzinsentest {

using regelhilfen::Feld;

// A named report at row 1: the rule name is the code, its number 0.
inline std::string benannt(const std::string& regelName, uint32_t fehler, const std::string& feldkennung,
                           int32_t lfdNr = 1) {
    return regelhilfen::beschreibe(
        {"addFeldFehler", 0, regelName, fehler, std::to_string(fehler), {feldkennung}, 0, lfdNr, 1, ""});
}
// A named report whose rule name is "Orlu_" and the error number.
inline std::string orlu(uint32_t fehler, const std::string& feldkennung, int32_t lfdNr = 1) {
    return benannt("Orlu_" + std::to_string(fehler), fehler, feldkennung, lfdNr);
}
// A list report on one key at row 1.
inline std::string liste(uint32_t fehler, const std::string& feldkennung, int32_t lfdNr = 1) {
    return regelhilfen::listenMeldung(fehler, {feldkennung}, lfdNr, 1);
}

// One table case: the fields of the case, its year and what the rule set reports.
struct RegelFall {
    const char* name;
    int32_t jahr;
    std::vector<Feld> felder;
    std::vector<std::string> meldungen;  // the flag is 1 exactly when there are any
    int32_t formulare = 1;
};

class SchuldzinsenFall : public regelhilfen::RegelhilfenFall {
protected:
    void pruefe(int32_t jahr, int32_t formulare = 1) {
        fall.setzeVordruckAnzahl("ORLU", formulare);
        const checkORLU::OrdnungsBegriffSatz satz;
        checkORLU::pruefeRegelnSchuldzinsen(fall, satz, kesu::kesuplugin::Veranlagungszeitraum(jahr, "YYYY"), sammler,
                                            fehlerFlag);
    }

    int32_t fehlerFlag = 0;
};

class SchuldzinsenTabelle : public SchuldzinsenFall, public ::testing::WithParamInterface<RegelFall> {
protected:
    void pruefeFall() {
        setze(GetParam().felder);
        pruefe(GetParam().jahr, GetParam().formulare);
        EXPECT_EQ(meldungen(), GetParam().meldungen);
        EXPECT_EQ(fehlerFlag, GetParam().meldungen.empty() ? 0 : 1);
    }
};

}  // namespace schuldzinsentest
