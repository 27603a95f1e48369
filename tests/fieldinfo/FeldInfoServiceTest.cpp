// The field-information service as the host reaches it: through the factory
// export of the loaded library and the service's own interface.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "hostapi/FeldSchluessel.h"
#include "kesu/common/Formular.h"
#include "kesu/data/AuswahllistenInformation.h"
#include "kesu/data/KennzahlMetaInformation.h"
#include "kesu/kesubasis/FeldFormate.h"
#include "kesu/kesuplugin/iface/IFeldInfoDatenService.h"
#include "support/AufzeichnenderLogger.h"
#include "support/GeladenesPlugin.h"

namespace {

using kesu::common::Formular;
using kesu::kesubasis::FeldSchluessel;
using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::kesuplugin::iface::IFeldInfoDatenService;
using kesu::kesuplugin::iface::IService;
using FactoryFn = IService* (*)();
using VersionFn = char* (*)(char*);

// The first pair of parentheses looks the export up by name, the second calls it, so every use
// goes through the library's export again.
IService* fabrik() { return orlutest::pluginExport<FactoryFn>("PLUGIN_NAMESPACE_get_feldinfo_service_instance")(); }

// A cast to a reference throws std::bad_cast when the object is of another kind, so a wrong
// factory fails the test at once.
const IFeldInfoDatenService& service() { return dynamic_cast<const IFeldInfoDatenService&>(*fabrik()); }

Veranlagungszeitraum vz(int32_t jahr) { return Veranlagungszeitraum(jahr, "YYYY"); }

// The code the forms are stored under; the cases use 78 as one that has no forms.
const Unterfallart ORLU(77);

// First in this program: the threads race to create the service.
TEST(FeldInfoService, ThreadsAskingAtOnceGetOneService) {
    // Sized before the threads start, so the vector never reallocates and each thread writes only
    // its own element. That is why no lock is needed.
    std::vector<const IService*> gesehen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < gesehen.size(); ++i) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run. The vector can be captured by reference since it outlives the joined threads.
        threads.emplace_back([&gesehen, i] { gesehen[i] = fabrik(); });
    }
    // Joining comes before reading: it makes the threads' writes visible here, and destroying a
    // thread that is still joinable would end the program.
    for (auto& t : threads) t.join();
    // Comparing with the first element is enough to show that all eight agree; that the pointer is
    // not null is checked by the next test.
    for (const IService* s : gesehen) EXPECT_EQ(s, gesehen[0]);
}

TEST(FeldInfoService, IsOneValidObjectPerProcess) {
    IService* erster = fabrik();
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(fabrik(), erster);
    EXPECT_TRUE(erster->isValid());
    EXPECT_NE(dynamic_cast<IFeldInfoDatenService*>(erster), nullptr);
}

TEST(FeldInfoService, GetFormular) {
    struct Fall {
        const char* name;
        Unterfallart unterfallart;
        int32_t jahr;
        std::string feld;
        bool gefunden;
        std::string vordruck;  // "untouched" when the form must stay as it was
        uint32_t sortId;
    };
    // Key, year and sub-type must all fit: 6000027 is missed in 2008 but found in 2009, and
    // 6000013 is missed under sub-type 78. The last name has 7 + 61 = 68 characters and starts
    // with a valid key, so a lookup that compared only the first seven would wrongly find 6000013.
    const std::vector<Fall> faelle = {
        {"a key of the ORLU form", ORLU, 2008, "6000013", true, "ORLU", 77002},
        {"a key of the main form", ORLU, 2008, "0100070", true, "ESt1A", 77001},
        {"a key of 2009 and 2010, asked in 2008", ORLU, 2008, "6000027", false, "untouched", 0},
        {"the same key in 2009", ORLU, 2009, "6000027", true, "ORLU", 77002},
        {"sub-type given as text", Unterfallart("77"), 2010, "6017395", true, "ORLU", 77002},
        {"another sub-type", Unterfallart(78), 2010, "6000013", false, "untouched", 0},
        {"an unsupported year", ORLU, 2011, "6000013", false, "untouched", 0},
        {"an unknown key", ORLU, 2010, "6099999", false, "untouched", 0},
        {"a name of 68 characters", ORLU, 2010, "6000013" + std::string(61, '0'), false, "untouched", 0},
    };
    for (const Fall& fall : faelle) {
        // Starts with values that no expected hit has, so the checks below see both a miss that
        // writes to the object and a hit that leaves something unwritten.
        Formular formular(vz(1999), Unterfallart(1), "untouched", 0, 7, 7);
        EXPECT_EQ(service().getFormular(fall.unterfallart, vz(fall.jahr), fall.feld, formular), fall.gefunden)
            << fall.name;
        // The yes-or-no query has to agree with getFormular for the same arguments.
        EXPECT_EQ(service().hatFormular(fall.unterfallart, vz(fall.jahr), fall.feld), fall.gefunden) << fall.name;
        EXPECT_EQ(formular.getVordruckName(), fall.vordruck) << fall.name;
        EXPECT_EQ(formular.getSortId(), fall.sortId) << fall.name;
        // On a hit every starting value must be replaced: year 1999 by the year asked for,
        // sub-type 1 by 77, and the two extra values 7 and 7 by 1 and 0.
        if (fall.gefunden) {
            EXPECT_EQ(formular.getVeranlagungszeitraum().getJahr(), fall.jahr) << fall.name;
            EXPECT_EQ(formular.getUnterfallart().getCode(), 77) << fall.name;
            EXPECT_EQ(formular.getZusatzwert1(), 1u) << fall.name;
            EXPECT_EQ(formular.getZusatzwert2(), 0u) << fall.name;
        }
    }
}

TEST(FeldInfoService, GetFormulare) {
    struct Fall {
        const char* name;
        Unterfallart unterfallart;
        int32_t jahr;
        std::vector<std::string> formulare;
    };
    const std::vector<Fall> faelle = {
        {"both forms of 2010, by sort id", ORLU, 2010, {"ESt1A", "ORLU"}},
        {"both forms of 2008", ORLU, 2008, {"ESt1A", "ORLU"}},
        {"another sub-type", Unterfallart(78), 2010, {}},
        {"an unsupported year", ORLU, 2007, {}},
    };
    for (const Fall& fall : faelle) {
        // The names are collected in the order delivered, so the comparison after the loop checks
        // the order by sort id as well as the content. An empty expected list means that the loop
        // body never ran.
        std::vector<std::string> namen;
        for (const Formular& formular : service().getFormulare(fall.unterfallart, vz(fall.jahr))) {
            namen.push_back(formular.getVordruckName());
            EXPECT_EQ(formular.getSortId(), formular.getVordruckName() == "ESt1A" ? 77001u : 77002u) << fall.name;
            EXPECT_EQ(formular.getZusatzwert1(), 1u) << fall.name;
            EXPECT_EQ(formular.getZusatzwert2(), 0u) << fall.name;
        }
        EXPECT_EQ(namen, fall.formulare) << fall.name;
    }
}

TEST(FeldInfoService, FormularLabelIsTheHostsLabel) {
    EXPECT_EQ(service().getFormularLabel(ORLU, vz(2009)), "77 2009");
    // No forms exist for 2011, yet the label is still built from the two arguments: a label does
    // not prove that the year is supported.
    EXPECT_EQ(service().getFormularLabel(ORLU, vz(2011)), "77 2011");
}

TEST(FeldInfoService, GetKennzahlMetaInformation) {
    struct Fall {
        const char* name;
        int32_t jahr;
        FeldSchluessel schluessel;
        bool gefunden;
        uint32_t lfdNr;
        std::string sachbereich;
        std::string kennzahl;
    };
    // For 6000302, instance 0 with row 0 gives the same record as instance 1 with row 1, while
    // instance 2 is a miss. For 6000101, asking for row 3 is still a hit, but both codes come back
    // empty.
    const std::vector<Fall> faelle = {
        {"instance and row 0 count as 1", 2009, FeldSchluessel("6000302", 0, 0), true, 1, "15", "131"},
        {"instance 1, row 1", 2009, FeldSchluessel("6000302", 1, 1), true, 1, "15", "131"},
        {"instance 2 has no record", 2009, FeldSchluessel("6000302", 2, 0), false, 0, "", ""},
        {"a row other than the stored one drops the codes", 2010, FeldSchluessel("6000101", 1, 3), true, 1, "", ""},
        {"a key of 2009 only, in 2010", 2010, FeldSchluessel("6008103", 1, 1), false, 0, "", ""},
        {"a row field of the asset schedule", 2009, FeldSchluessel("6007011", 1, 5), true, 1, "", ""},
    };
    for (const Fall& fall : faelle) {
        // A new object for each case, so that after a miss the expected 0 and empty texts cannot
        // be hidden by values of the case before.
        kesu::data::KennzahlMetaInformation meta;
        EXPECT_EQ(service().getKennzahlMetaInformation(ORLU, vz(fall.jahr), fall.schluessel, meta), fall.gefunden)
            << fall.name;
        EXPECT_EQ(meta.getLfdNrVordruck(), fall.lfdNr) << fall.name;
        EXPECT_EQ(meta.getSachbereich(), fall.sachbereich) << fall.name;
        EXPECT_EQ(meta.getKennzahl(), fall.kennzahl) << fall.name;
        // A miss must not call a single setter on the caller's object. The checks after this block
        // need a filled one, so the loop moves on here.
        if (!fall.gefunden) {
            EXPECT_TRUE(meta.getAufrufe().empty()) << fall.name;
            continue;
        }
        EXPECT_EQ(meta.getFeldName(), fall.schluessel.getFeldkennung()) << fall.name;
        // The period comes back through a pointer to a more general type; the cast recovers the
        // year, and the ASSERT guards the access that follows.
        const auto* zeitraum = dynamic_cast<const Veranlagungszeitraum*>(meta.getVeranlagungszeitraum());
        ASSERT_NE(zeitraum, nullptr) << fall.name;
        EXPECT_EQ(zeitraum->getJahr(), fall.jahr) << fall.name;
        // The row index is 1 for each hit, also where row 0, 3 or 5 was asked for, so it does not
        // echo the row of the request.
        EXPECT_EQ(meta.getZeilenindex(), 1u) << fall.name;
        ASSERT_NE(meta.getFormat(), nullptr) << fall.name;
    }
}

// The record of 6000101 stands in row 1; asked for row 3 the object is filled
// (twice: first record, then the record of the row, if any) and then loses the codes.
TEST(FeldInfoService, RowOtherThanTheStoredOne) {
    kesu::data::KennzahlMetaInformation meta;
    ASSERT_TRUE(service().getKennzahlMetaInformation(ORLU, vz(2010), FeldSchluessel("6000101", 1, 3), meta));
    const std::vector<std::string>& aufrufe = meta.getAufrufe();
    // The recorded setter calls are 13 from filling the object and 3 from clearing the codes. The
    // check has to be an ASSERT, because the next statement steps back three entries from the end.
    ASSERT_EQ(aufrufe.size(), 13u + 3u);
    EXPECT_EQ(std::vector<std::string>(aufrufe.end() - 3, aufrufe.end()),
              (std::vector<std::string>{"setSachbereich", "setUntersachbereich", "setKennzahl"}));
    // Only the codes are lost for the other row; the format set during the fill stays.
    EXPECT_EQ(meta.getFormat()->getFeldFormat().get(), 'P');
}

TEST(FeldInfoService, MetaInformationFormats) {
    kesu::data::KennzahlMetaInformation meta;
    ASSERT_TRUE(service().getKennzahlMetaInformation(ORLU, vz(2008), FeldSchluessel("6000021", 0, 0), meta));
    EXPECT_EQ(meta.getEingefKZ(), KESU_EINGEF_KZ_S);
    EXPECT_EQ(meta.getMaxLaenge(), 1);
    EXPECT_EQ(meta.getMaxMZI(), 1u);
    EXPECT_TRUE(meta.getHatFuehrende0());
    // The cast to a reference checks the concrete format class as well: another class would throw
    // instead of reaching the comparison.
    EXPECT_EQ(dynamic_cast<const kesu::kesubasis::FeldFormatJa&>(*meta.getFormat()).getJaWert(), "X");
    // A second object keeps the values of the first query out of the checks on the money format.
    kesu::data::KennzahlMetaInformation geld;
    ASSERT_TRUE(service().getKennzahlMetaInformation(ORLU, vz(2010), FeldSchluessel("6012201", 1, 1), geld));
    const auto& format = dynamic_cast<const kesu::kesubasis::FeldFormatGeldMitCent&>(*geld.getFormat());
    EXPECT_EQ(format.getVorzeichenModus(), "OhneVorzeichen");
    EXPECT_EQ(format.getZahl3(), 12);
    EXPECT_EQ(format.get(), '%');
}

// The Kennzahl data is not kept per sub-type: another sub-type still gets the
// metadata, and both notes say that the field has no form of it.
TEST(FeldInfoService, NotesOfTheFormAndRowChecks) {
    struct Fall {
        const char* name;
        Unterfallart unterfallart;
        FeldSchluessel schluessel;
        bool gefunden;
        std::vector<std::string> zeilen;
    };
    // All cases run for 2008. With sub-type 78 the form check and the row check each write a note,
    // told apart only by "Kein" and "Keine", and the call still succeeds. With 6000027, which 2008
    // lacks, only the first note appears and the call returns false. A fitting key writes nothing.
    const std::vector<Fall> faelle = {
        {"another sub-type", Unterfallart(78), FeldSchluessel("6000013", 1, 1), true,
         {"Kein Formular zu FeldName gefunden: 6000013", "Keine Formular zu FeldName gefunden: 6000013"}},
        {"a key the year does not have", ORLU, FeldSchluessel("6000027", 1, 1), false,
         {"Kein Formular zu FeldName gefunden: 6000027"}},
        {"a key of the year", ORLU, FeldSchluessel("6000013", 1, 1), true, {}},
    };
    for (const Fall& fall : faelle) {
        // The logger must exist before the call to record its notes, and a new one per case keeps
        // the lines of one case out of the next.
        orlutest::AufzeichnenderLogger logger({3});
        kesu::data::KennzahlMetaInformation meta;
        EXPECT_EQ(service().getKennzahlMetaInformation(fall.unterfallart, vz(2008), fall.schluessel, meta),
                  fall.gefunden)
            << fall.name;
        std::vector<std::string> zeilen;
        for (const auto& zeile : logger.zeilen()) zeilen.push_back(zeile.text);
        EXPECT_EQ(zeilen, fall.zeilen) << fall.name;
    }
}

TEST(FeldInfoService, UnsupportedYearRaisesTheYearIndexError) {
    kesu::data::KennzahlMetaInformation meta;
    // Caught by hand rather than with EXPECT_THROW because the message is compared too.
    try {
        service().getKennzahlMetaInformation(ORLU, vz(2011), FeldSchluessel("6000013", 1, 1), meta);
        // Reached only if the call returns normally; without this line such a call would let the
        // test pass.
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        // The text is compared byte by byte: the umlaut is the single byte FC of Latin-1, not the
        // two bytes it takes in UTF-8.
        EXPECT_EQ(std::string(e.what()), "Jahr: 2011 wird nicht unterst\xFC" "tzt!");
    }
    // The query for selection lists rejects the year with the same kind of exception, so callers
    // of either method must be ready for it.
    std::vector<kesu::data::AuswahllistenInformation> listen(1);
    EXPECT_THROW(service().getAuswahllistenInformationen(ORLU, vz(2011), "6000013", listen), std::logic_error);
}

TEST(FeldInfoService, NoSelectionLists) {
    for (const char* feld : {"", "6000013", "6099999"}) {
        // Starts with two elements, so finding it empty afterwards proves that the call clears the
        // caller's list even though it returns false.
        std::vector<kesu::data::AuswahllistenInformation> listen(2);
        EXPECT_FALSE(service().getAuswahllistenInformationen(ORLU, vz(2010), feld, listen)) << feld;
        EXPECT_TRUE(listen.empty()) << feld;
    }
}

TEST(VersionExports, CopyTheTextAndItsNulOnly) {
    struct Fall {
        const char* name;
        const char* text;
    };
    const std::vector<Fall> faelle = {
        {"getKesuSharedLibFileversion", "2019, 4, 14, 0"},
        {"getKesuSharedLibProductversion", "29, 5, 2, 0"},
    };
    for (const Fall& fall : faelle) {
        char puffer[32];
        // The filler makes each byte the export leaves alone recognisable, which the last check of
        // the loop relies on.
        std::memset(puffer, '#', sizeof puffer);
        const auto version = orlutest::pluginExport<VersionFn>(fall.name);
        ASSERT_NE(version, nullptr) << fall.name;
        // The export returns the very buffer it was given, not storage of its own.
        EXPECT_EQ(version(puffer), puffer) << fall.name;
        // Counts the NUL: "2019, 4, 14, 0" has 14 characters, so 15 bytes are compared and
        // puffer[15] must still hold the filler.
        const std::size_t laenge = std::strlen(fall.text) + 1;
        // Giving the length explicitly keeps the NUL inside both strings, so a missing terminator
        // makes them differ.
        EXPECT_EQ(std::string(puffer, laenge), std::string(fall.text, laenge)) << fall.name;
        EXPECT_EQ(puffer[laenge], '#') << fall.name << ": wrote beyond the NUL";
    }
}

}  // namespace
