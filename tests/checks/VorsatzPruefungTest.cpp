// The header check: header code by sub-type and year, the main form, the
// sender's characters and the yes/no header value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MeldungAusgabe.h"
#include "checks/VorsatzPruefung.h"
#include "kesu/data/SpeicherSteuerFall.h"
#include "support/AufzeichnenderLogger.h"

namespace {

using kesu::data::Meldung;
using kesu::data::SpeicherSteuerFall;

// Runs checkVorsatz on in-memory cases and compares its reports, result and log lines with the
// expected ones; the last test covers the character check over form fields. Most cases are rows of
// one table: a row changes a fresh case, a single loop runs the check, and the complete report
// list is compared, so a surplus or reordered report fails just as a missing one does. nummer and
// zeichen build the two shapes of expected report, by error number and by field name.
Meldung nummer(uint32_t fehler) {
    return Meldung{"addFehler", 0, "0", fehler, std::to_string(fehler), {}, 0, 0, 0, ""};
}

// The error number stays 0, since the text key and the field name identify the report. The umlauts
// are single Latin-1 bytes. lfdNr and zeile are 0 as for header values; a test on a form field has
// to set them.
Meldung zeichen(const std::string& name) {
    return Meldung{"addFeldFehler", 0, "formalePruefung", 0, "ZeichenNichtImZeichensatz", {name}, 0, 0, 0,
                   "Das Feld '$" + name + "$' enth\xE4lt ein oder mehrere ung\xFCltige Zeichen."};
}

struct Fall {
    const char* name;
    int32_t ufa;
    int32_t jahr;
    std::function<void(SpeicherSteuerFall&)> einrichten;
    std::vector<Meldung> erwartet;
};

void code(SpeicherSteuerFall& f, const char* c) { f.vorsatz.code = c; }

const std::vector<Fall>& faelle() {
    // A refused code does not stop the yes/no check: code 2 with ja gives 10072, then 600044. For
    // 10 it does stop the form test, so the 4 for a missing ESt1A needs an accepted code, 8 in
    // 2002 or 4 in 2004. Literals such as "Bad\xA0" "Aibling" are split because the hex escape
    // would otherwise swallow the A as another digit.
    static const std::vector<Fall> liste = {
        {"77, code 1, 2009, nein: clean", 77, 2009, [](auto& f) { code(f, "1"); f.vorsatz.jaNeinText = "nein"; }, {}},
        {"77, code 2: 10072", 77, 2009, [](auto& f) { code(f, "2"); }, {nummer(10072)}},
        {"77, code 2 and ja: 10072 then 600044", 77, 2009,
         [](auto& f) { code(f, "2"); f.vorsatz.jaNeinText = "ja"; }, {nummer(10072), nummer(600044)}},
        {"77, ja in 2010: 600044", 77, 2010, [](auto& f) { code(f, "1"); f.vorsatz.jaNeinText = "ja"; },
         {nummer(600044)}},
        {"77, ja in 2011: nothing", 77, 2011, [](auto& f) { code(f, "1"); f.vorsatz.jaNeinText = "ja"; }, {}},
        {"77, Ja capitalised: nothing", 77, 2009, [](auto& f) { code(f, "1"); f.vorsatz.jaNeinText = "Ja"; }, {}},
        {"10, 2002, code 9: 10065 only, no form test", 10, 2002, [](auto& f) { code(f, "9"); }, {nummer(10065)}},
        {"10, 2002, code 8 without ESt1A: 4", 10, 2002, [](auto& f) { code(f, "8"); }, {nummer(4)}},
        {"10, 2004, code 4 without ESt1A: 4", 10, 2004, [](auto& f) { code(f, "4"); }, {nummer(4)}},
        {"10, 2004, code 4 with ESt1A: clean", 10, 2004,
         [](auto& f) { code(f, "4"); f.setzeVordruckAnzahl("ESt1A", 1); }, {}},
        {"10, 2004, code 2: 10066", 10, 2004, [](auto& f) { code(f, "2"); }, {nummer(10066)}},
        {"21, empty code: 10070", 21, 2009, [](auto& f) { code(f, ""); }, {nummer(10070)}},
        {"20, code 4: clean", 20, 2009, [](auto& f) { code(f, "4"); }, {}},
        {"50, code 4: 10071", 50, 2009, [](auto& f) { code(f, "4"); }, {nummer(10071)}},
        {"sender town with a no-break space: AbsOrt", 77, 2009,
         [](auto& f) { code(f, "1"); f.datenLieferant = {"Name", "Str", "12345", "Bad\xA0" "Aibling"}; },
         {zeichen("AbsOrt")}},
        {"every text bad: six reports in order", 77, 2009,
         [](auto& f) {
             code(f, "1");
             f.vorsatz.adresseRueckuebermittlung = "\x01";
             f.vorsatz.copyright = "\xA9";
             // The values are name, street, postcode and town, but the reports come as name, town,
             // postcode, street, so the expected list must not follow this order.
             f.datenLieferant = {"\xAD", "\xB6", "\xB7", "\x7F"};
         },
         {zeichen("AdresseRueckuebermittlung"), zeichen("AbsName"), zeichen("AbsOrt"), zeichen("AbsPlz"),
          zeichen("AbsStr"), zeichen("Copyright")}},
        {"line break in the sender name is reported", 77, 2009,
         [](auto& f) { code(f, "1"); f.datenLieferant = {"A\nB", "", "", ""}; }, {zeichen("AbsName")}},
        {"umlauts are allowed", 77, 2009,
         [](auto& f) { code(f, "1"); f.datenLieferant = {"M\xFCller", "Stra\xDF" "e", "", "K\xF6ln"}; }, {}},
    };
    return liste;
}

TEST(VorsatzPruefung, ReportsAsTheHeaderRequires) {
    for (const Fall& fall : faelle()) {
        SpeicherSteuerFall steuerFall;
        fall.einrichten(steuerFall);
        kesu::data::AufzeichnenderFehlerSammler sammler;
        // With {2} the logger keeps the error line but no trace lines, hence zero lines for a row
        // without reports; the trace test uses {1}.
        orlutest::AufzeichnenderLogger logger({2});
        const bool ergebnis = checkORLU::checkVorsatz(steuerFall, kesu::kesuplugin::Unterfallart(fall.ufa),
                                                      kesu::kesuplugin::Veranlagungszeitraum(fall.jahr, "YYYY"),
                                                      sammler);
        EXPECT_EQ(ergebnis, fall.erwartet.empty()) << fall.name;
        EXPECT_EQ(sammler.meldungen(), fall.erwartet) << fall.name;
        // One line per failed check, however many reports it makes: the row with six reports also
        // expects one.
        const std::size_t zeilen = fall.erwartet.empty() ? 0 : 1;
        // ASSERT, because the text check below reads element 0. A failure here ends the whole
        // test, so the remaining rows do not run.
        ASSERT_EQ(logger.zeilen().size(), zeilen) << fall.name;
        if (zeilen == 1) {
            EXPECT_EQ(logger.zeilen()[0].text, "Plausi Jahressteuern: Fehler im Vorsatz") << fall.name;
        }
    }
}

TEST(VorsatzPruefung, CaseOfNoDeclarationSkipsCharactersAndYesNo) {
    // The type makes the difference: code 2 and ja on a SpeicherSteuerFall give 10072 and 600044
    // in the table above, here 10072 alone.
    kesu::data::SpeicherSteuerFallBasis steuerFall;
    steuerFall.vorsatz.code = "2";
    steuerFall.vorsatz.jaNeinText = "ja";
    steuerFall.datenLieferant = {"\x01", "", "", ""};
    kesu::data::AufzeichnenderFehlerSammler sammler;
    EXPECT_FALSE(checkORLU::checkVorsatz(steuerFall, kesu::kesuplugin::Unterfallart(77),
                                         kesu::kesuplugin::Veranlagungszeitraum(2009, "YYYY"), sammler));
    EXPECT_EQ(sammler.meldungen(), std::vector<Meldung>{nummer(10072)});
}

TEST(VorsatzPruefung, TraceShowsTheResult) {
    SpeicherSteuerFall steuerFall;
    steuerFall.vorsatz.code = "2";
    kesu::data::AufzeichnenderFehlerSammler sammler;
    orlutest::AufzeichnenderLogger logger({1});
    checkORLU::checkVorsatz(steuerFall, kesu::kesuplugin::Unterfallart(77),
                            kesu::kesuplugin::Veranlagungszeitraum(2009, "YYYY"), sammler);
    // Code 2 is refused for 77, so the exit line shows 0. Exactly two lines also means that the
    // error line is not recorded under {1}.
    ASSERT_EQ(logger.zeilen().size(), 2u);
    EXPECT_EQ(logger.zeilen()[0].text, "{{ Einstieg >>checkORLU::checkVorsatz<< ");
    EXPECT_EQ(logger.zeilen()[1].text, "}} Ausstieg >>checkORLU::checkVorsatz<< result = 0");
}

TEST(VorsatzPruefung, AllFieldsCheckNamesEachBadValue) {
    SpeicherSteuerFall steuerFall;
    steuerFall.setzeFeld("6000101", 2, 3, "gut");
    steuerFall.setzeFeld("6000102", 1, 1, "b\xA0se");
    kesu::data::AufzeichnenderFehlerSammler sammler;
    // True goes along with a bad value here, the reverse of checkVorsatz, which returns false when
    // it reports.
    EXPECT_TRUE(checkORLU::pruefeZeichensatzAlleFelder(steuerFall, sammler));
    EXPECT_EQ(sammler.steuerFall(), &steuerFall);
    Meldung erwartet = zeichen("6000102");
    erwartet.lfdNr = 1;
    erwartet.zeile = 1;
    EXPECT_EQ(sammler.meldungen(), std::vector<Meldung>{erwartet});
}

}  // namespace
