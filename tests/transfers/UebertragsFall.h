#pragma once
// A table case of the transfers: a case's fields and year, and every value the
// transfers write, in write order, compared as texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "checks/RegelhilfenFall.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "transfers/UebertraegeUndSummen.h"

namespace uebertraege {

using regelhilfen::Feld;

struct UebertragsFall {
    const char* name;
    int32_t jahr;
    std::vector<Feld> felder;
    std::vector<std::string> geschrieben;
    int32_t formulare = 1;  // ORLU form instances
};

// One written value as the table gives it: key, form instance, row and text.
inline std::string w(const std::string& feldkennung, const std::string& wert, int32_t lfdNr = 1) {
    return feldkennung + "/" + std::to_string(lfdNr) + "/1=" + wert;
}

// What the case was given by setFeldWert, in call order, in the form of w.
inline std::vector<std::string> geschrieben(const kesu::data::SpeicherSteuerFall& fall) {
    std::vector<std::string> werte;
    for (const kesu::data::GeschriebenerWert& g : fall.geschriebeneWerte()) {
        werte.push_back(g.feldkennung + "/" + std::to_string(g.lfdNr) + "/" + std::to_string(g.zeile) + "=" + g.wert);
    }
    return werte;
}

class UebertragsTabelle : public regelhilfen::RegelhilfenFall,
                          public ::testing::WithParamInterface<UebertragsFall> {
protected:
    std::vector<std::string> uebertrage() {
        const UebertragsFall& f = GetParam();
        setze(f.felder);
        fall.setzeVordruckAnzahl("ORLU", f.formulare);
        EXPECT_TRUE(
            checkORLU::fuegeUebertraegeUndSummenEin(fall, kesu::kesuplugin::Veranlagungszeitraum(f.jahr, "YYYY")));
        return geschrieben(fall);
    }
};

}  // namespace uebertraege
