// The check driver: phases in order, internal values, Ordnungsbegriff and tax numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "MeldungAusgabe.h"
#include "checks/AktuellerFall.h"
#include "checks/CheckDriver.h"
#include "kesu/data/SpeicherSteuerFall.h"
#include "support/AufzeichnenderLogger.h"
#include "support/HauptvordruckOhneBefund.h"

namespace {

using kesu::data::GeschriebenerWert;
using kesu::data::SpeicherSteuerFall;

// What one run of the driver leaves behind, copied out of the sink and the logger before they go
// out of scope. Values written into the case are not in here; the tests read them from the case
// itself.
struct Lauf {
    bool ergebnis = false;
    std::vector<kesu::data::Meldung> meldungen;
    std::vector<std::string> log;  // level 2
};

// A template because the driver is run both with SpeicherSteuerFall and with
// SpeicherSteuerFallBasis. The year defaults to 2009, and a test whose outcome depends on the year
// passes its own.
template <class SteuerFall>
Lauf pruefe(SteuerFall& fall, int32_t jahr = 2009) {
    kesu::data::AufzeichnenderFehlerSammler sammler;
    // Has to exist before the driver is called, since it can record only lines that are logged
    // during its lifetime.
    orlutest::AufzeichnenderLogger logger({2});
    Lauf lauf;
    lauf.ergebnis = checkORLU::plausibilitaetspruefungOrlu(fall, kesu::kesuplugin::Unterfallart(77),
                                                           kesu::kesuplugin::Veranlagungszeitraum(jahr, "YYYY"),
                                                           sammler, nullptr, nullptr);
    lauf.meldungen = sammler.meldungen();
    for (const auto& zeile : logger.zeilen()) lauf.log.push_back(zeile.text);
    return lauf;
}

// A case that passes the header check, with up to three ORLU instances
// whose main form has nothing to find.
template <class SteuerFall>
void sauber(SteuerFall& fall) {
    // The driver goes on with code "1"; the test of the failed header check uses "2" to stop it.
    fall.vorsatz.code = "1";
    for (int32_t lfdNr = 1; lfdNr <= 3; ++lfdNr) orlutest::fuelleHauptvordruck(fall, lfdNr);
}

// The written values of one key, as (instance, row, value).
std::vector<std::string> geschrieben(const SpeicherSteuerFall& fall, const std::string& feldkennung) {
    std::vector<std::string> werte;
    // Keeps the order in which the values were written, and the tests compare that order too. A
    // value T7 at instance 1, row 1 becomes "1/1=T7"; a key that was not written gives an empty
    // list.
    for (const GeschriebenerWert& w : fall.geschriebeneWerte()) {
        if (w.feldkennung == feldkennung) {
            werte.push_back(std::to_string(w.lfdNr) + "/" + std::to_string(w.zeile) + "=" + w.wert);
        }
    }
    return werte;
}

// The header record is still filled before the run stops, as the log shows, but none of the later
// phases starts. Text 7 is set on purpose: a run that went on would write it to 0100070.
TEST(CheckDriver, FailedHeaderCheckStopsTheRun) {
    SpeicherSteuerFall fall;
    fall.vorsatz.code = "2";
    fall.vorsatz.text7 = "T7";
    const Lauf lauf = pruefe(fall);
    EXPECT_FALSE(lauf.ergebnis);
    EXPECT_EQ(lauf.log, (std::vector<std::string>{"Plausi ORLU: Check Vorsatz",
                                                   "Plausi ORLU: Transformiere KESUErklSteuerFall in DBEndsV",
                                                   "Plausi ORLU: Transformierung beendet",
                                                   "Plausi Jahressteuern: Fehler im Vorsatz"}));
    // Covers every key, so a failed header leaves the case as it was.
    EXPECT_TRUE(fall.geschriebeneWerte().empty());
}

// Fixes the wording and the order of the level 2 lines, so a phase that is added, dropped or moved
// shows up here.
TEST(CheckDriver, CleanRunLogsEveryPhase) {
    SpeicherSteuerFall fall;
    sauber(fall);
    const Lauf lauf = pruefe(fall);
    EXPECT_TRUE(lauf.ergebnis);
    EXPECT_TRUE(lauf.meldungen.empty());
    // The umlauts are single bytes such as \xFC. Some literals are split after the escape because
    // a hexadecimal escape takes in every hex digit that follows: in "\xFC" "bertr" the b would
    // otherwise become part of the number. A g is no hex digit, so "einf\xFCgen" needs no split.
    EXPECT_EQ(lauf.log,
              (std::vector<std::string>{
                  "Plausi ORLU: Check Vorsatz",
                  "Plausi ORLU: Transformiere KESUErklSteuerFall in DBEndsV",
                  "Plausi ORLU: Transformierung beendet",
                  "Plausi ORLU: Grundangaben wurden geprueft",
                  "Plausi ORLU: Pruefung auf formale Plausibilitaet",
                  "Plausi ORLU: Pruefung auf formale Plausibilitaet: Fehlerfrei beendet.",
                  "Plausi Jahressteuern: Ende: \xFC" "bertr\xE4ge und Summen einf\xFCgen ORLU",
                  "Plausi ORLU: Start Pr\xFC" "fung ORLU",
                  "Plausi ORLU: Ende Pr\xFC" "fung ORLU",
                  "Plausi ORLU: Setzen von internen Werten",
                  "Plausi ORLU: Start: Steuernummern einf\xFCgen ORLU",
                  "Plausi ORLU: Ende: Steuernummern einf\xFCgen ORLU",
                  "Plausi ORLU: Plausibilitaetspruefung ORLU beendet  - Fehler koennen ausgewertet werden",
              }));
    // 0100070 is written even when the header text is empty.
    EXPECT_EQ(geschrieben(fall, "0100070"), std::vector<std::string>{"1/1="});
}

struct LangtextFall {
    std::size_t laenge;
    // Field key and length of each expected piece, in text order. A key that is not listed must
    // not be written at all.
    std::vector<std::pair<const char*, std::size_t>> teile;
};

// The lengths lie on and next to the borders: 999 still fits into one field, 1000 puts a single
// character into the second, and 2500 leaves 2500 - 2 * 999 = 502 for the third.
TEST(CheckDriver, LongTextIsSplitIntoPiecesOf999) {
    const LangtextFall faelle[] = {
        {0, {}},
        {999, {{"0100073", 999}}},
        {1000, {{"0100073", 999}, {"0100074", 1}}},
        {1998, {{"0100073", 999}, {"0100074", 999}}},
        {2500, {{"0100073", 999}, {"0100074", 999}, {"0100075", 502}}},
    };
    for (const LangtextFall& f : faelle) {
        SpeicherSteuerFall fall;
        sauber(fall);
        std::string langtext;
        // The letters repeat every 26 characters, which does not divide 999, so the pieces start
        // differently: the second with l (999 % 26 = 11), the third with w (1998 % 26 = 22). A
        // piece cut at the wrong place or stored under the wrong key is noticed.
        for (std::size_t i = 0; i < f.laenge; ++i) langtext += static_cast<char>('a' + i % 26);
        fall.vorsatz.langtext = langtext;
        pruefe(fall);
        // Start of the next piece in the long text. It moves on only when a piece is matched, so
        // the keys must be visited in the order of the pieces.
        std::size_t anfang = 0;
        for (const char* feld : {"0100073", "0100074", "0100075"}) {
            std::vector<std::string> erwartet;
            for (const auto& [name, laenge] : f.teile) {
                if (std::string(name) != feld) continue;
                erwartet.push_back("1/1=" + langtext.substr(anfang, laenge));
                anfang += laenge;
            }
            // For an unused key the expected list is empty, so the comparison also catches a field
            // written with empty text.
            EXPECT_EQ(geschrieben(fall, feld), erwartet) << f.laenge << " " << feld;
        }
    }
}

// Two header texts decide together; an empty expected list means that 0100076 is not written.
struct JaNeinFall {
    const char* name;
    const char* text5;
    const char* jaNein;
    std::vector<std::string> erwartet;
};

// Text 5 must be "2" and the other text exactly "ja" or "nein", which give 1 and 2. The comparison
// respects case, so "Ja" writes nothing. Unlike the other header values, this one goes to instance
// 0, row 0 and not to 1/1.
TEST(CheckDriver, YesNoBecomes0100076AtInstance0Row0) {
    const JaNeinFall faelle[] = {
        {"2 and ja", "2", "ja", {"0/0=1"}},
        {"2 and nein", "2", "nein", {"0/0=2"}},
        {"2 and Ja", "2", "Ja", {}},
        {"2 and another text", "2", "vielleicht", {}},
        {"1 and nein", "1", "nein", {}},
    };
    for (const JaNeinFall& f : faelle) {
        SpeicherSteuerFall fall;
        sauber(fall);
        fall.vorsatz.text5 = f.text5;
        fall.vorsatz.jaNeinText = f.jaNein;
        // "ja" before 2011 is itself a header finding; this part of the run needs a later year.
        pruefe(fall, 2011);
        EXPECT_EQ(geschrieben(fall, "0100076"), f.erwartet) << f.name;
    }
}

// Each text is handed on unchanged to a key of its own. Three different values make a mix-up of
// the keys visible.
TEST(CheckDriver, HeaderTextsBecomeInternalValues) {
    SpeicherSteuerFall fall;
    sauber(fall);
    fall.vorsatz.text7 = "T7";
    fall.vorsatz.text6 = "T6";
    fall.vorsatz.adresseRueckuebermittlung = "a@b.de";
    pruefe(fall);
    EXPECT_EQ(geschrieben(fall, "0100070"), std::vector<std::string>{"1/1=T7"});
    EXPECT_EQ(geschrieben(fall, "0100071"), std::vector<std::string>{"1/1=T6"});
    EXPECT_EQ(geschrieben(fall, "0100072"), std::vector<std::string>{"1/1=a@b.de"});
}

// The header values set here would also fill 0100071, 0100073 and 0100076 in a SpeicherSteuerFall.
// With the base type the run still succeeds but leaves those keys out.
TEST(CheckDriver, CaseOfNoDeclarationGetsOnly0100070) {
    kesu::data::SpeicherSteuerFallBasis fall;
    sauber(fall);
    fall.vorsatz.text7 = "T7";
    fall.vorsatz.text6 = "T6";
    fall.vorsatz.langtext = "lang";
    fall.vorsatz.text5 = "2";
    fall.vorsatz.jaNeinText = "nein";
    EXPECT_TRUE(pruefe(fall).ergebnis);
    // An assertion that ends the test, because the next line reads element 0 and must not do so on
    // an empty list.
    ASSERT_EQ(fall.geschriebeneWerte().size(), 1u);
    EXPECT_EQ(fall.geschriebeneWerte()[0].feldkennung, "0100070");
}

struct SteuernummerFall {
    const char* name;
    std::string steuernummer;
    int32_t jahr;
    int32_t orluAnzahl;
    std::vector<std::string> erwartet;  // 6000012
};

// In 9198012345678 the leading 9 and the fifth digit 0 are dropped, and the other eleven digits
// are grouped 3/3/5 to 198/123/45678. A number of another length, with another fifth digit or with
// a blank inside is not inserted, and no finding is needed for that to happen.
TEST(CheckDriver, TaxNumberIsInsertedForEveryOrluInstance) {
    const SteuernummerFall faelle[] = {
        {"13 digits, fifth 0, two instances", "9198012345678", 2009, 2, {"1/1=198/123/45678", "2/1=198/123/45678"}},
        {"fifth digit 1", "9198112345678", 2009, 2, {}},
        {"12 characters", "919801234567", 2009, 1, {}},
        {"14 characters", "91980123456789", 2009, 1, {}},
        {"a blank inside", "9198 12345678", 2009, 1, {}},
        {"no ORLU instance", "9198012345678", 2009, 0, {}},
        {"2005 still inserts", "9198012345678", 2005, 1, {"1/1=198/123/45678"}},
        {"2004 inserts nothing", "9198012345678", 2004, 1, {}},
    };
    for (const SteuernummerFall& f : faelle) {
        SpeicherSteuerFall fall;
        sauber(fall);
        fall.ordnungsBegriffTeile = kesu::data::OrdnungsBegriffTeile(f.steuernummer, "", "");
        // Set after sauber so that the count of this table row is the one in force; the main forms
        // filled for higher instances must not receive a number.
        fall.setzeVordruckAnzahl("ORLU", f.orluAnzahl);
        const Lauf lauf = pruefe(fall, f.jahr);
        EXPECT_EQ(geschrieben(fall, "6000012"), f.erwartet) << f.name;
        // From 2005 on the phase runs and logs its lines even if the number turns out unusable.
        // This tells a phase that wrote nothing from one that was skipped, as in 2004.
        const bool zeilen = f.jahr >= 2005;
        EXPECT_EQ(std::count(lauf.log.begin(), lauf.log.end(), "Plausi ORLU: Start: Steuernummern einf\xFCgen ORLU"),
                  zeilen ? 1 : 0)
            << f.name;
    }
}

// The three instances cover the three situations: 1 has no 6000026 and gets nothing, 2 has it
// alone and is converted, 3 already has 6000027 and keeps it.
TEST(CheckDriver, SecondTaxNumberIsConvertedOnlyWhenAbsent) {
    SpeicherSteuerFall fall;
    sauber(fall);
    fall.setzeVordruckAnzahl("ORLU", 3);
    fall.setzeFeld("6000026", 2, 1, "9198012345678");
    fall.setzeFeld("6000026", 3, 1, "9198012345678");
    fall.setzeFeld("6000027", 3, 1, "schon da");
    pruefe(fall);
    EXPECT_EQ(geschrieben(fall, "6000027"), std::vector<std::string>{"2/1=198/123/45678"});
    // Looks at the stored value too, since the list above holds only what the run wrote.
    EXPECT_EQ(fall.wert("6000027", 3, 1), std::string("schon da"));
}

struct BuchstabeFall {
    const char* buchstabe;
    bool gebaut;
};

// The first character decides and case counts: "OX" passes, "o" and an empty text do not.
TEST(CheckDriver, OrdnungsbegriffOnlyForTheLetterO) {
    const BuchstabeFall faelle[] = {{"O", true}, {"o", false}, {"", false}, {"OX", true}};
    for (const BuchstabeFall& f : faelle) {
        SpeicherSteuerFall fall;
        sauber(fall);
        fall.vorsatz.kennbuchstabe = f.buchstabe;
        fall.vorsatz.nummer = 2198;
        fall.vorsatz.text7 = "T1";
        fall.setzeFeld("6000017", 1, 1, "Bauer");
        pruefe(fall);
        EXPECT_EQ(fall.gesetzterOrdnungsBegriff().has_value(), f.gebaut) << f.buchstabe;
        // In 2198BREU09T1 the number 2198 stands in front and text 7 at the end; the 09 matches
        // the year 2009 that pruefe uses by default.
        EXPECT_EQ(geschrieben(fall, "6000010"),
                  f.gebaut ? std::vector<std::string>{"1/1=2198BREU09T1"} : std::vector<std::string>{})
            << f.buchstabe;
    }
}

// A case whose fields cannot be walked: the run fails in the formal check,
// after its block was made.
class DefekterFall : public SpeicherSteuerFall {
public:
    kesu::data::FeldIterator* getFeldIterator() override { throw std::runtime_error("defekt"); }
};

// Calls the driver without pruefe, because the exception has to reach EXPECT_THROW while the sink
// is still alive. The header is made valid first; otherwise the run would end before it asks for
// the iterator.
TEST(CheckDriver, ExceptionLeavesTheRunAndClearsTheCurrentCase) {
    DefekterFall fall;
    sauber(fall);
    kesu::data::AufzeichnenderFehlerSammler sammler;
    EXPECT_THROW(checkORLU::plausibilitaetspruefungOrlu(fall, kesu::kesuplugin::Unterfallart(77),
                                                        kesu::kesuplugin::Veranlagungszeitraum(2009, "YYYY"),
                                                        sammler, nullptr, nullptr),
                 std::runtime_error);
    // Both objects are local to this test. A pointer left behind would dangle once the test ends,
    // and code called later outside a run would use it instead of failing.
    EXPECT_EQ(checkORLU::aktuellerSteuerFall(), nullptr);
    EXPECT_EQ(checkORLU::aktuellerFehlerSammler(), nullptr);
}

}  // namespace
