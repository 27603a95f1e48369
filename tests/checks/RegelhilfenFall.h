#pragma once
// A check run on an in-memory case with a recording sink, made current for
// the rule helpers, and readable renderings of the sink's findings.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "checks/AktuellerFall.h"
#include "kesu/data/FehlerSammler.h"
#include "kesu/data/SpeicherSteuerFall.h"

namespace regelhilfen {

// One finding as one line, so a failing table case shows what was reported.
inline std::string beschreibe(const kesu::data::Meldung& m) {
    std::ostringstream out;
    out << m.aufruf << " regel " << m.regelNummer << "/'" << m.regelText << "' fehler " << m.fehlerNummer << "/'"
        << m.fehlerText << "' [";
    for (std::size_t i = 0; i < m.schluessel.size(); ++i) out << (i == 0 ? "" : ";") << m.schluessel[i];
    out << "] q " << m.qualifier << " lfdNr " << m.lfdNr << " zeile " << m.zeile << " text '" << m.text << "'";
    return out.str();
}

// The findings of the rule helpers' two report shapes: rule code 1.
inline std::string listenMeldung(uint32_t fehler, const std::vector<std::string>& schluessel, int32_t lfdNr,
                                 int32_t zeile) {
    return beschreibe({"addFeldlistenFehler", 1, "1", fehler, std::to_string(fehler), schluessel, 0, lfdNr, zeile,
                       ""});
}
inline std::string feldMeldung(uint32_t fehler, const std::string& schluessel, int32_t lfdNr, int32_t zeile) {
    return beschreibe({"addFeldFehler", 1, "1", fehler, std::to_string(fehler), {schluessel}, 0, lfdNr, zeile, ""});
}
// A field report with the empty rule name.
inline std::string namenloseMeldung(uint32_t fehler, const std::string& schluessel, int32_t lfdNr, int32_t zeile) {
    return beschreibe({"addFeldFehler", 0, "", fehler, std::to_string(fehler), {schluessel}, 0, lfdNr, zeile, ""});
}

// A sink that records like the recording one but answers false.
class AblehnenderFehlerSammler : public kesu::data::AufzeichnenderFehlerSammler {
public:
    bool addFeldFehler(const kesu::kesubasis::RegelKennung& regel, const kesu::kesubasis::FehlerId& fehler,
                       int32_t qualifier, const std::string& feldkennung, int32_t lfdNr, int32_t zeile,
                       const std::string& text) override {
        AufzeichnenderFehlerSammler::addFeldFehler(regel, fehler, qualifier, feldkennung, lfdNr, zeile, text);
        return false;
    }
    bool addFeldlistenFehler(const kesu::kesubasis::RegelKennung& regel, const kesu::kesubasis::FehlerId& fehler,
                             const kesu::kesubasis::FeldSchluesselListe& liste, int32_t qualifier, int32_t lfdNr,
                             int32_t zeile, const std::string& text) override {
        AufzeichnenderFehlerSammler::addFeldlistenFehler(regel, fehler, liste, qualifier, lfdNr, zeile, text);
        return false;
    }
};

// A field of a test case; row and form instance 1 unless given.
struct Feld {
    std::string feldkennung;
    std::string wert;
    int32_t zeile = 1;
    int32_t lfdNr = 1;
};

// A table case's name as a test name: words joined by "_".
inline std::string testName(const std::string& name) {
    std::string ergebnis;
    for (const char c : name) {
        const bool zeichen = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        ergebnis += zeichen ? c : '_';
    }
    return ergebnis;
}

// The name generator of parameterised tables whose cases have a `name`.
struct NachName {
    template <class Fall>
    std::string operator()(const ::testing::TestParamInfo<Fall>& info) const {
        return testName(info.param.name);
    }
};

class RegelhilfenFall : public ::testing::Test {
protected:
    // The helpers pass the block on and never read it.
    const char* const block = "nie gelesen";

    void setze(const std::string& feldkennung, const std::string& wert, int32_t zeile = 1, int32_t lfdNr = 1) {
        fall.setzeFeld(feldkennung, lfdNr, zeile, wert);
    }
    void setze(const std::vector<Feld>& felder) {
        for (const Feld& feld : felder) setze(feld.feldkennung, feld.wert, feld.zeile, feld.lfdNr);
    }
    std::vector<std::string> meldungen() const {
        std::vector<std::string> zeilen;
        for (const kesu::data::Meldung& m : sammler.meldungen()) zeilen.push_back(beschreibe(m));
        return zeilen;
    }

    kesu::data::SpeicherSteuerFall fall;
    kesu::data::AufzeichnenderFehlerSammler sammler;

private:
    checkORLU::AktuellerFall lauf{fall, sammler};
};

}  // namespace regelhilfen
