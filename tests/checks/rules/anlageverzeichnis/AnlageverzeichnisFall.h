#pragma once
// The asset-schedule rule set on an in-memory case with a recording sink, and
// the shapes of its findings.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "checks/OrdnungsBegriffSatz.h"
#include "checks/RegelhilfenFall.h"
#include "checks/rules/anlageverzeichnis/RegelnAnlageverzeichnis.h"
#include "hostapi/Veranlagungszeitraum.h"

namespace anlageverzeichnis {

using regelhilfen::Feld;
using regelhilfen::feldMeldung;
using regelhilfen::listenMeldung;

// The direct report of the exact totals of 2010: rule code 0, row 1.
inline std::string exakteMeldung(uint32_t fehler, const std::string& schluessel, int32_t lfdNr = 1) {
    return regelhilfen::beschreibe(
        {"addFeldFehler", 0, "0", fehler, std::to_string(fehler), {schluessel}, 0, lfdNr, 1, ""});
}

// A table case: the fields of the case and every finding in report order;
// the error flag is 1 exactly when there are any.
struct Fall {
    const char* name;
    int32_t jahr;
    std::vector<Feld> felder;
    std::vector<std::string> meldungen;
    int32_t formulare = 1;  // ORLU form instances
};

inline void PrintTo(const Fall& fall, std::ostream* out) { *out << fall.name; }

class AnlageverzeichnisFall : public regelhilfen::RegelhilfenFall {
protected:
    std::vector<std::string> pruefe(int32_t jahr, int32_t formulare = 1) {
        fall.setzeVordruckAnzahl("ORLU", formulare);
        const checkORLU::OrdnungsBegriffSatz satz;
        checkORLU::pruefeRegelnAnlageverzeichnis(fall, satz, kesu::kesuplugin::Veranlagungszeitraum(jahr, "YYYY"),
                                                 sammler, fehlerFlag);
        return meldungen();
    }

    int32_t fehlerFlag = 0;
};

// The parameterised table of one family.
class Tabelle : public AnlageverzeichnisFall, public ::testing::WithParamInterface<Fall> {
protected:
    void pruefeFall() {
        setze(GetParam().felder);
        EXPECT_EQ(pruefe(GetParam().jahr, GetParam().formulare), GetParam().meldungen);
        EXPECT_EQ(fehlerFlag, GetParam().meldungen.empty() ? 0 : 1);
    }
};

}  // namespace anlageverzeichnis
