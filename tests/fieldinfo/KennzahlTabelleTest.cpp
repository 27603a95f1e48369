/*
 * Tests the lookup of field records by year, form instance and field name, and the functions that
 * build a Kennzahl and its format object from a raw record. Table lookups go through one shared
 * const instance and read the generated data, while hand-made records from Satzvorlage cover what
 * that data lacks. A built Kennzahl is then carried into a KennzahlMetaInformation that lists the
 * setters called on it, so that both their order and an omitted call can be checked. Where log
 * lines matter, the recording logger has to exist before the call under test.
 */
#include "fieldinfo/KennzahlTabelle.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fieldinfo/KennzahlAufbau.h"
#include "kesu/data/KennzahlMetaInformation.h"
#include "kesu/kesubasis/FeldFormate.h"
#include "support/AufzeichnenderLogger.h"

namespace checkORLU {
namespace {

using kesu::kesuplugin::Veranlagungszeitraum;
using namespace kesu::kesubasis;

Veranlagungszeitraum vz(int32_t jahr) { return Veranlagungszeitraum(jahr, "YYYY"); }

// Built on the first call and then shared by the tests here, which only read it through the const
// reference.
const KennzahlTabelle& tabelle() {
    static const KennzahlTabelle instanz;
    return instanz;
}

TEST(KennzahlTabelle, FindAllByJahrFeldLfdNrVordruck) {
    struct Fall {
        const char* name;
        int32_t jahr;
        uint32_t lfdNr;
        std::string feld;
        std::size_t anzahl;
    };
    // The case of 68 characters is the valid key 6000013 followed by 61 blanks (7 + 61), so a
    // lookup that trimmed or cut the name would wrongly find a record. The trailing x guards
    // against a prefix match in the same way.
    const std::vector<Fall> faelle = {
        {"instance 1 finds the field's record", 2008, 1, "6000013", 1},
        {"instance 2 finds nothing: every record serves instance 1 only", 2009, 2, "6000013", 0},
        {"instance 0 finds nothing", 2009, 0, "6000013", 0},
        {"a key of 2009 only, in 2008", 2008, 1, "6008103", 0},
        {"a key of 2009 only, in 2010", 2010, 1, "6008103", 0},
        {"the same key in 2009", 2009, 1, "6008103", 1},
        {"the first key of a year", 2010, 1, "0100070", 1},
        {"the last key of a year", 2010, 1, "6017399", 1},
        {"the empty name", 2010, 1, "", 0},
        {"a name of 67 characters", 2010, 1, std::string(67, '6'), 0},
        {"a name of 68 characters", 2010, 1, "6000013" + std::string(61, ' '), 0},
        {"a key with text behind it", 2010, 1, "6000013x", 0},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(tabelle().findAllByJahrFeldLfdNrVordruck(vz(fall.jahr), fall.lfdNr, fall.feld).size(), fall.anzahl)
            << fall.name;
    }
}

TEST(KennzahlTabelle, RecordOf6000013In2008) {
    const std::vector<Kennzahl> gefunden = tabelle().findAllByJahrFeldLfdNrVordruck(vz(2008), 1, "6000013");
    ASSERT_EQ(gefunden.size(), 1u);
    const Kennzahl& k = gefunden[0];
    EXPECT_EQ(k.getFeldName(), "6000013");
    EXPECT_EQ(k.getVeranlagungszeitraum().getJahr(), 2008);
    EXPECT_EQ(k.getLfdNrVordruck(), 1u);
    EXPECT_EQ(k.getZeilenindex(), 1);
    EXPECT_EQ(k.getSachbereich(), "15");
    EXPECT_EQ(k.getUntersachbereich(), "");
    EXPECT_EQ(k.getKennzahl(), "105");
    EXPECT_EQ(k.getMaxLaenge(), "1");
    EXPECT_FALSE(k.getHatFuehrende0());
    EXPECT_EQ(k.getEingefKZ(), " ");
    EXPECT_EQ(k.getMaxMZI(), "1");
    // The pointer form of the cast gives null for another kind of format, and the ASSERT then ends
    // the test before the pointer is used.
    const auto* zahl = dynamic_cast<const FeldFormatZahl*>(k.getFormat().get());
    ASSERT_NE(zahl, nullptr);
    EXPECT_EQ(zahl->getLaenge(), 1);
    EXPECT_EQ(zahl->getVorzeichenModus(), "OhneVorzeichen");
    EXPECT_EQ(zahl->getZahl1(), 0);
    EXPECT_EQ(zahl->getZahl2(), -1);
    EXPECT_EQ(zahl->getZahl3(), -1);
    EXPECT_EQ(zahl->getZeichen1(), 'Y');
    EXPECT_EQ(zahl->getZeichen2(), 'N');
    EXPECT_EQ(zahl->get(), 'U');
}

// The kind of host format built for a field, and its letter.
TEST(KennzahlTabelle, FormatKindsOfTheRecords) {
    struct Fall {
        const char* feld;
        int32_t jahr;
        // A plain function pointer, so that checks for different format classes fit into one
        // table.
        bool (*istArt)(const FeldFormat*);
        char buchstabe;
    };
    // The argument is a typed null pointer that serves only to deduce the class and is not read.
    // The unary plus turns the inner lambda, which captures nothing, into the function pointer
    // that the table stores. As the check is a dynamic_cast, a class derived from the named one
    // would match too.
    const auto art = [](auto* beispiel) {
        using Art = std::remove_pointer_t<decltype(beispiel)>;
        return +[](const FeldFormat* f) { return dynamic_cast<const Art*>(f) != nullptr; };
    };
    // The letter alone does not fix the class: 6000101 keeps P in 2008 and 2009 but changes from a
    // number to an amount with cents, and amounts with cents carry either P or %.
    const std::vector<Fall> faelle = {
        {"0100070", 2008, art(static_cast<FeldFormatString*>(nullptr)), 'C'},
        {"0100076", 2009, art(static_cast<FeldFormatJaNein*>(nullptr)), 'Y'},
        {"6000021", 2010, art(static_cast<FeldFormatJa*>(nullptr)), 'X'},
        {"6000026", 2009, art(static_cast<FeldFormatVordefiniert*>(nullptr)), 'A'},
        {"6000101", 2008, art(static_cast<FeldFormatZahl*>(nullptr)), 'P'},
        {"6000101", 2009, art(static_cast<FeldFormatGeldMitCent*>(nullptr)), 'P'},
        {"6000303", 2010, art(static_cast<FeldFormatDatum*>(nullptr)), 'D'},
        {"6012201", 2010, art(static_cast<FeldFormatGeldMitCent*>(nullptr)), '%'},
    };
    for (const Fall& fall : faelle) {
        const auto gefunden = tabelle().findAllByJahrFeldLfdNrVordruck(vz(fall.jahr), 1, fall.feld);
        // Guards the access to gefunden[0] below. A failure here leaves the whole test, so the
        // remaining cases are not run.
        ASSERT_EQ(gefunden.size(), 1u) << fall.feld;
        const FeldFormat* format = gefunden[0].getFormat().get();
        EXPECT_TRUE(fall.istArt(format)) << fall.feld << " " << fall.jahr;
        EXPECT_EQ(format->get(), fall.buchstabe) << fall.feld << " " << fall.jahr;
    }
    const auto vordefiniert = tabelle().findAllByJahrFeldLfdNrVordruck(vz(2009), 1, "6000026");
    // The reference form of the cast throws std::bad_cast for another class, so a wrong kind ends
    // the test instead of being read as this one.
    EXPECT_EQ(dynamic_cast<const FeldFormatVordefiniert&>(*vordefiniert[0].getFormat()).getVordefinierteArt(),
              "Steuernummer");
    const auto ziffern = tabelle().findAllByJahrFeldLfdNrVordruck(vz(2009), 1, "6000024");
    EXPECT_EQ(dynamic_cast<const FeldFormatString&>(*ziffern[0].getFormat()).getMuster(), "\\d+");
}

TEST(KennzahlTabelle, UnsupportedYearRaisesTheYearIndexError) {
    for (const int32_t jahr : {2011, 2007}) {
        const std::string meldung = "Jahr: " + std::to_string(jahr) + " wird nicht unterst\xFC" "tzt!";
        try {
            tabelle().findAllByJahrFeldLfdNrVordruck(vz(jahr), 1, "6000013");
            ADD_FAILURE() << jahr;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), meldung);
        }
        // The selection list lookup has to reject the year as well, rather than answer with an
        // empty list as it does for fields of a supported year.
        EXPECT_THROW(tabelle().findAuswahllistenByJahrAndFeldName(vz(jahr), "6000013"), std::logic_error);
    }
}

TEST(KennzahlTabelle, NoFieldHasASelectionList) {
    for (const char* feld : {"", "6000013", "6000024", "9999999"}) {
        EXPECT_TRUE(tabelle().findAuswahllistenByJahrAndFeldName(vz(2010), feld).empty()) << feld;
    }
}

TEST(KennzahlTabelle, FormatFactoryLogsTheLetter) {
    // Created ahead of the lookup because the entry and exit lines of that call are part of the
    // expected output. The format line has to stand between them, which shows that the format is
    // built during the lookup.
    orlutest::AufzeichnenderLogger logger({1});
    const auto gefunden = tabelle().findAllByJahrFeldLfdNrVordruck(vz(2009), 1, "6000302");
    ASSERT_EQ(gefunden.size(), 1u);
    const auto& datum = dynamic_cast<const FeldFormatDatum&>(*gefunden[0].getFormat());
    EXPECT_EQ(datum.getDatumsFormat(), "TT.MM.");
    EXPECT_EQ(datum.get(), 'T');
    std::vector<std::string> zeilen;
    for (const auto& zeile : logger.zeilen()) zeilen.push_back(zeile.text);
    EXPECT_EQ(zeilen, (std::vector<std::string>{
                          "{{ Einstieg >>checkORLU::KennzahlTabelle::findAllByJahrFeldLfdNrVordruck<< ",
                          "createTavFeldFormatFromStruct: erzeuge FeldFormat-Objekt vom Typ: T",
                          "}} Ausstieg >>checkORLU::KennzahlTabelle::findAllByJahrFeldLfdNrVordruck<< ",
                      }));
}

// Records that the generated data does not have: the kinds 2, 5, 10, 11 and a
// kind outside 1 to 11.
struct Satzvorlage {
    FeldFormatBeschreibung format;
    const char* const texte[3] = {"Zebra", "\xC4pfel", "Birne"};
    Auswahlliste liste = {3, texte};
    KennzahlDataContainer satz;

    // Only the kind and the insertion code vary. The other values are the same for each kind, so a
    // format class picks from them what it needs.
    explicit Satzvorlage(int32_t art, char eingef = ' ')
        : format{art, 4, "", "OhneVorzeichen", 0, -1, -1, 'Y', 'N', "TT.MM.", "", "", ""},
          satz{"6099999", 1, "", "", "", 'Q', 0, "", "", eingef, "1", 1u, &format, &liste} {}
};

TEST(KennzahlAufbau, KindsTheDataDoesNotUse) {
    // Both temporaries, the template and the returned format owner, live until the end of the full
    // expression, so the raw pointer is still valid during the cast.
    EXPECT_NE(dynamic_cast<const FeldFormatDatumBereich*>(createTavFeldFormatFromStruct(Satzvorlage(2).satz).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<const FeldFormatGeldOhneCent*>(createTavFeldFormatFromStruct(Satzvorlage(5).satz).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<const FeldFormatString*>(createTavFeldFormatFromStruct(Satzvorlage(11).satz).get()),
              nullptr);
    // The template is destroyed at the end of this statement, while the format is used after it.
    // The test therefore relies on the format not pointing back into the template.
    const auto enumeration = createTavFeldFormatFromStruct(Satzvorlage(10).satz);
    // Plain byte order: the umlaut after the ASCII letters.
    EXPECT_EQ(dynamic_cast<const FeldFormatEnumeration&>(*enumeration).getWerte(),
              (std::set<std::string>{"Birne", "Zebra", "\xC4pfel"}));
}

TEST(KennzahlAufbau, SelectionListInGermanOrder) {
    const auto liste = createAuswahllistenInformationFromStruct(Satzvorlage(11).satz);
    EXPECT_EQ(liste.getFeldName(), "6099999");
    // By byte value C4 comes after Z (5A), as in the enumeration above. Here the umlaut word sorts
    // among the A words and so comes before Birne.
    EXPECT_EQ(std::vector<std::string>(liste.getEnumerationSet().begin(), liste.getEnumerationSet().end()),
              (std::vector<std::string>{"\xC4pfel", "Birne", "Zebra"}));
}

TEST(KennzahlAufbau, UnknownKindGivesNoFormatAndLogsAtLevel4) {
    orlutest::AufzeichnenderLogger logger({4});
    const Satzvorlage vorlage(12);
    const Kennzahl k = createKennzahlFromStruct(vorlage.satz, vz(2010), 1);
    EXPECT_FALSE(k.getFormat());
    ASSERT_EQ(logger.zeilen().size(), 1u);
    EXPECT_EQ(logger.zeilen()[0].text, "createTavFeldFormatFromStruct: falscher Feldtypenname in KennzahlDataContainer: 12");
    kesu::data::KennzahlMetaInformation meta;
    fillKennzahlMetaInformation(k, meta);
    EXPECT_EQ(meta.getFormat(), nullptr);
    // Without a format the fill ends at setEingefKZ, leaving out the setFormat call that otherwise
    // comes last.
    EXPECT_EQ(meta.getAufrufe().back(), "setEingefKZ");
}

TEST(KennzahlAufbau, FillFromTheRecordOf6000021) {
    const auto gefunden = tabelle().findAllByJahrFeldLfdNrVordruck(vz(2008), 1, "6000021");
    ASSERT_EQ(gefunden.size(), 1u);
    kesu::data::KennzahlMetaInformation meta;
    fillKennzahlMetaInformation(gefunden[0], meta);
    // The whole sequence is compared, so moving, adding or dropping a setter call in the fill
    // function fails here.
    EXPECT_EQ(meta.getAufrufe(),
              (std::vector<std::string>{"setFeldName", "setVeranlagungszeitraum", "setSonderDruck", "setSachbereich",
                                        "setUntersachbereich", "setKennzahl", "setZeilenindex", "setHatFuehrende0",
                                        "setLfdNrVordruck", "setMaxLaenge", "setMaxMZI", "setEingefKZ", "setFormat"}));
    EXPECT_EQ(meta.getFeldName(), "6000021");
    EXPECT_EQ(meta.getEingefKZ(), KESU_EINGEF_KZ_S);
    // The Kennzahl holds this length and the MZI limit as text; the meta information receives both
    // as numbers.
    EXPECT_EQ(meta.getMaxLaenge(), 1);
    EXPECT_EQ(meta.getMaxMZI(), 1u);
    EXPECT_TRUE(meta.getHatFuehrende0());
    EXPECT_EQ(meta.getZeilenindex(), 1u);
    EXPECT_EQ(meta.getLfdNrVordruck(), 1u);
    const auto& ja = dynamic_cast<const FeldFormatJa&>(*meta.getFormat());
    EXPECT_EQ(ja.getJaWert(), "X");
    EXPECT_EQ(ja.get(), 'X');
    const auto* zeitraum = dynamic_cast<const Veranlagungszeitraum*>(meta.getVeranlagungszeitraum());
    ASSERT_NE(zeitraum, nullptr);
    EXPECT_EQ(zeitraum->getJahr(), 2008);
}

TEST(KennzahlAufbau, InsertionCodes) {
    struct Fall {
        char zeichen;
        bool gesetzt;
        kesu_eingef_kennzahl_t code;
    };
    // A blank is a code of its own and is set, whereas X is unknown and leaves the former value
    // standing.
    const std::vector<Fall> faelle = {
        {' ', true, KESU_EINGEF_KZ_KEINE}, {'P', true, KESU_EINGEF_KZ_P}, {'J', true, KESU_EINGEF_KZ_J},
        {'e', true, KESU_EINGEF_KZ_E},  // upper-cased when the Kennzahl is built
        {'S', true, KESU_EINGEF_KZ_S},  {'X', false, KESU_EINGEF_KZ_KEINE},
    };
    for (const Fall& fall : faelle) {
        const Satzvorlage vorlage(8, fall.zeichen);
        kesu::data::KennzahlMetaInformation meta;
        // Gives the getter a known value and adds one call to the record. The count below is thus
        // 2 if the fill set a code and 1 if it did not. For a blank and for X the code read back
        // is the same, so only the count tells them apart.
        meta.setEingefKZ(KESU_EINGEF_KZ_KEINE);
        fillKennzahlMetaInformation(createKennzahlFromStruct(vorlage.satz, vz(2009), 1), meta);
        const auto& aufrufe = meta.getAufrufe();
        EXPECT_EQ(std::count(aufrufe.begin(), aufrufe.end(), "setEingefKZ"), fall.gesetzt ? 2 : 1) << fall.zeichen;
        EXPECT_EQ(meta.getEingefKZ(), fall.code) << fall.zeichen;
    }
}

}  // namespace
}  // namespace checkORLU
