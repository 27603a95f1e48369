// The generated field table and Kennzahl data against every count and rule
// the tables are known by.
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fieldinfo/FeldDaten.h"
#include "fieldinfo/KennzahlDaten.h"

namespace checkORLU {
namespace {

// A position in this list is also the year's index in both tables, which is why the tests can use
// one loop variable for all of them.
const int32_t kJahre[] = {2008, 2009, 2010};

// Collects the keys of both forms of a year, since the year's own list spans them. A repeated key
// would collapse into one entry.
std::set<std::string> feldkennungen(int32_t jahrIndex) {
    const FeldJahrEintrag& jahr = getFeldDaten().jahre[jahrIndex];
    std::set<std::string> ergebnis;
    for (int32_t i = 0; i < jahr.anzahl; ++i) ergebnis.insert(jahr.saetze[i]->feldkennung);
    return ergebnis;
}

// Form 0 stands for the whole year, because each year is expected to hold exactly one form. The
// index is not checked, so it must be 0 to 2.
const KennzahlFormularSatz& kennzahlFormular(int32_t jahrIndex) {
    return *getKennzahlDaten().jahre[jahrIndex].satz->formulare[0];
}

// Distinct means distinct by address, not by content: a record used by several years counts once,
// but two records with equal values would count twice.
std::set<const KennzahlDataContainer*> verschiedeneKennzahlSaetze() {
    std::set<const KennzahlDataContainer*> saetze;
    for (int32_t j = 0; j < 3; ++j) {
        const KennzahlFormularSatz& formular = kennzahlFormular(j);
        saetze.insert(formular.saetze, formular.saetze + formular.anzahl);
    }
    return saetze;
}

// The descriptor table: 0100070, the first record of 2008, uses its first descriptor.
const FeldFormatBeschreibung* formatTabelle() { return kennzahlFormular(0).saetze[0]->format; }

// Pointer subtraction gives the position of the descriptor, 0 for the one used by 0100070. This
// has a meaning only while all descriptors lie in one array and that record uses the first of
// them.
int32_t formatNummer(const KennzahlDataContainer& satz) {
    return static_cast<int32_t>(satz.format - formatTabelle());
}

TEST(FeldDaten, YearEntriesAndForms) {
    const FeldDaten& daten = getFeldDaten();
    // Fatal on purpose of the loop below, which reads three entries without a further check.
    ASSERT_EQ(daten.jahrAnzahl, 3);
    const int32_t anzahl[] = {290, 303, 291};
    // The number of records in the years before: 0, then 290, then 290 + 303 = 593.
    const int32_t frueher[] = {0, 290, 593};
    // Together with the 7 records of ESt1A these make up the year: 283 + 7 = 290, 296 + 7 = 303
    // and 284 + 7 = 291.
    const int32_t orlu[] = {283, 296, 284};
    for (int32_t j = 0; j < 3; ++j) {
        const FeldJahrEintrag& jahr = daten.jahre[j];
        EXPECT_EQ(std::string(jahr.jahrText), std::to_string(kJahre[j]));
        EXPECT_EQ(jahr.jahr, kJahre[j]);
        EXPECT_EQ(jahr.formularAnzahl, 2);
        EXPECT_EQ(jahr.fruehereAnzahl, frueher[j]);
        EXPECT_EQ(jahr.anzahl, anzahl[j]);
        EXPECT_EQ(std::string(jahr.formulare[0].name), "ESt1A");
        EXPECT_EQ(jahr.formulare[0].anzahl, 7);
        EXPECT_EQ(std::string(jahr.formulare[1].name), "ORLU");
        EXPECT_EQ(jahr.formulare[1].anzahl, orlu[j]);
        // The year's list is the first form's records followed by the second's.
        EXPECT_EQ(jahr.formulare[0].saetze, jahr.saetze);
        // Compares addresses, not contents: the second form has to start at the eighth entry of
        // the year's own list, so neither form has a list of its own.
        EXPECT_EQ(jahr.formulare[1].saetze, jahr.saetze + 7);
        for (int32_t f = 0; f < 2; ++f) {
            const FeldFormularEintrag& formular = jahr.formulare[f];
            for (int32_t i = 0; i < formular.anzahl; ++i) {
                // The sort id follows the form: 77001 for the first and 77002 for the second.
                EXPECT_EQ(formular.saetze[i]->sortId, 77001 + f) << formular.saetze[i]->feldkennung;
                if (i > 0) {
                    // Strictly ascending byte order, which also rules out a key occurring twice
                    // within a form.
                    EXPECT_LT(std::strcmp(formular.saetze[i - 1]->feldkennung, formular.saetze[i]->feldkennung), 0);
                }
            }
        }
    }
}

TEST(FeldDaten, RecordsAreSharedBetweenYears) {
    std::set<const FeldSatz*> verschiedene;
    int32_t referenzen = 0;
    for (int32_t j = 0; j < 3; ++j) {
        const FeldJahrEintrag& jahr = getFeldDaten().jahre[j];
        referenzen += jahr.anzahl;
        // Inserting addresses counts a record shared by several years only once, while referenzen
        // counts each use: 290 + 303 + 291 = 884 uses of 343 records.
        verschiedene.insert(jahr.saetze, jahr.saetze + jahr.anzahl);
    }
    EXPECT_EQ(referenzen, 884);
    EXPECT_EQ(verschiedene.size(), 343u);
}

TEST(FeldDaten, KeysOfTheYears) {
    const std::set<std::string> k2008 = feldkennungen(0), k2009 = feldkennungen(1), k2010 = feldkennungen(2);
    // Per key the years that hold it: "0" for 2008, "1" for 2009, "2" for 2010, e.g. "012".
    std::map<std::string, std::string> muster;
    const std::set<std::string>* jahre[] = {&k2008, &k2009, &k2010};
    // The years are visited in ascending order, so the digits of a pattern ascend too, and a key
    // of 2008 and 2009 gives "01", never "10".
    for (int32_t j = 0; j < 3; ++j) {
        for (const std::string& key : *jahre[j]) muster[key] += static_cast<char>('0' + j);
    }
    std::map<std::string, int32_t> inJahren;
    for (const auto& eintrag : muster) ++inJahren[eintrag.second];
    // The groups add up to the years: 242 + 42 + 6 = 290 for 2008, 242 + 42 + 15 + 4 = 303 for
    // 2009 and 242 + 15 + 34 = 291 for 2010. A key that moves to another group therefore changes
    // several numbers at once.
    EXPECT_EQ(inJahren["012"], 7 + 235);
    EXPECT_EQ(inJahren["01"], 42);
    EXPECT_EQ(inJahren["12"], 15);
    EXPECT_EQ(inJahren["0"], 6);
    EXPECT_EQ(inJahren["1"], 4);
    EXPECT_EQ(inJahren["2"], 34);
    // Asks with count because operator[] would add the missing pattern to the map.
    EXPECT_EQ(inJahren.count("02"), 0u) << "no key of 2008 and 2010 without 2009";
    // Has to come before the lookups below, since operator[] adds an absent key with an empty
    // pattern and would raise the size. The 343 keys match the 343 shared records: one record per
    // key, whatever the number of years.
    EXPECT_EQ(muster.size(), 343u);
    for (const char* key : {"0100070", "0100076", "6000010", "6007519", "6013901"}) EXPECT_EQ(muster[key], "012") << key;
    for (const char* key : {"6000027", "6017391", "6017399"}) EXPECT_EQ(muster[key], "12") << key;
    for (const char* key : {"6004802", "6007392"}) EXPECT_EQ(muster[key], "0") << key;
    for (const char* key : {"6007802", "6008103"}) EXPECT_EQ(muster[key], "1") << key;
    for (const char* key : {"6003703", "6007224", "6007250", "6017398"}) EXPECT_EQ(muster[key], "2") << key;
    for (const char* key : {"6005502", "6005505", "6007251"}) EXPECT_EQ(muster[key], "01") << key;
}

TEST(KennzahlDaten, YearsFormsAndRecordCounts) {
    const KennzahlDaten& daten = getKennzahlDaten();
    ASSERT_EQ(daten.jahrAnzahl, 3);
    const int32_t anzahl[] = {290, 303, 291};
    int32_t referenzen = 0;
    for (int32_t j = 0; j < 3; ++j) {
        const KennzahlJahrEintrag& jahr = daten.jahre[j];
        EXPECT_EQ(std::string(jahr.jahrText), std::to_string(kJahre[j]));
        EXPECT_EQ(jahr.jahr, kJahre[j]);
        EXPECT_EQ(jahr.satz->formularAnzahl, 1);
        const KennzahlFormularSatz& formular = kennzahlFormular(j);
        // The form name joins the year and a fixed ending, for example 2008_00001.
        EXPECT_EQ(std::string(formular.name), std::to_string(kJahre[j]) + "_00001");
        EXPECT_EQ(formular.lfdNrVordruck, 1u);
        EXPECT_EQ(formular.anzahl, anzahl[j]);
        referenzen += formular.anzahl;
        // One record per key, exactly the year's keys of the field table, in byte order.
        std::set<std::string> namen;
        for (int32_t i = 0; i < formular.anzahl; ++i) {
            namen.insert(formular.saetze[i]->feldName);
            if (i > 0) {
                EXPECT_LT(std::strcmp(formular.saetze[i - 1]->feldName, formular.saetze[i]->feldName), 0);
            }
        }
        // Ties the two tables together: a field added to or removed from one of them for a year
        // has to change in the other as well.
        EXPECT_EQ(namen, feldkennungen(j)) << kJahre[j];
    }
    EXPECT_EQ(referenzen, 884);
    // More than the 343 keys, because a field whose metadata differs between years has more than
    // one record here.
    EXPECT_EQ(verschiedeneKennzahlSaetze().size(), 598u);
}

TEST(KennzahlDaten, DistributionOverTheDistinctRecords) {
    std::map<char, int32_t> buchstaben, eingef;
    std::map<int32_t, int32_t> formate;
    std::map<std::string, int32_t> sachbereiche;
    int32_t fuehrende0 = 0, mzi99 = 0, mitMaxLaenge = 0;
    // Runs over the distinct records, so the totals below are not weighted by the number of years
    // that use a record.
    for (const KennzahlDataContainer* satz : verschiedeneKennzahlSaetze()) {
        ++buchstaben[satz->formatBuchstabe];
        ++eingef[satz->eingefKZ];
        ++formate[formatNummer(*satz)];
        ++sachbereiche[satz->sachbereich];
        if (satz->hatFuehrende0 == 1) ++fuehrende0;
        if (std::string(satz->maxLaenge) != "") ++mitMaxLaenge;
        const std::string mzi = satz->maxMZI;
        EXPECT_TRUE(mzi == "1" || mzi == "99") << satz->feldName;
        if (mzi == "99") {
            ++mzi99;
            // Compares as text. That agrees with the numeric order as long as the keys have the
            // same number of digits.
            EXPECT_GE(std::string(satz->feldName), "6005502");
            EXPECT_LE(std::string(satz->feldName), "6007804");
        }
        // A record without a Sachbereich must not carry a Kennzahl either; the reverse is not
        // checked.
        if (std::string(satz->sachbereich).empty()) {
            EXPECT_STREQ(satz->kennzahl, "") << satz->feldName;
        }
        EXPECT_EQ(satz->zeilenindex, 1);
        EXPECT_STREQ(satz->untersachbereich, "");
        EXPECT_STREQ(satz->sonderDruck, "");
        EXPECT_EQ(satz->maxLfdNr, 1u);
        EXPECT_EQ(satz->auswahlliste->anzahl, 0);
        // Compares addresses: all records have to point at the same empty list object.
        EXPECT_EQ(satz->auswahlliste, (*verschiedeneKennzahlSaetze().begin())->auswahlliste) << "one shared list";
    }
    // The counts add up to the 598 distinct records. They also follow from the descriptor counts
    // below: P is 74 + 96 = 170 from descriptors 6 and 13, % is 183 + 203 = 386 from 8 and 16, and
    // C is 29 + 4 = 33 from 0, 3, 5, 9 and 11.
    EXPECT_EQ(buchstaben, (std::map<char, int32_t>{{'%', 386}, {'P', 170}, {'C', 33}, {'Y', 2}, {'U', 1}, {'X', 1},
                                                   {'J', 1}, {'O', 1}, {'A', 1}, {'T', 1}, {'D', 1}}));
    EXPECT_EQ(formate, (std::map<int32_t, int32_t>{{0, 29}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 74}, {7, 1},
                                                   {8, 183}, {9, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 96}, {14, 1},
                                                   {15, 1}, {16, 203}}));
    // Follows from the descriptors as well: 29 records of descriptor 0, 2 of descriptor 1, and one
    // each for 3, 4, 5, 9, 10, 11, 12, 14 and 15 give 40.
    EXPECT_EQ(fuehrende0, 40);
    EXPECT_EQ(mzi99, 190);
    EXPECT_EQ(eingef, (std::map<char, int32_t>{{' ', 586}, {'J', 7}, {'P', 3}, {'S', 1}, {'E', 1}}));
    EXPECT_EQ(mitMaxLaenge, 9);
    EXPECT_EQ(sachbereiche[""], 221);
    for (const auto& eintrag : sachbereiche) {
        EXPECT_EQ(std::set<std::string>({"", "15", "20", "25", "27", "29", "40", "41"}).count(eintrag.first), 1u)
            << eintrag.first;
    }
}

TEST(KennzahlDaten, DescriptorsDecideTheLeadingZerosAndTheLetter) {
    // The flag depends on the descriptor alone, so records with the same descriptor cannot differ
    // in it. The numbers left out are 2, 6, 7, 8, 13 and 16.
    const std::set<int32_t> mitFuehrende0 = {0, 1, 3, 4, 5, 9, 10, 11, 12, 14, 15};
    const std::map<int32_t, char> buchstabeZumFormat = {{0, 'C'}, {1, 'Y'}, {2, 'U'}, {3, 'C'}, {4, 'X'}, {5, 'C'},
                                                       {6, 'P'}, {7, 'J'}, {8, '%'}, {9, 'C'}, {10, 'O'}, {11, 'C'},
                                                       {12, 'A'}, {13, 'P'}, {14, 'T'}, {15, 'D'}, {16, '%'}};
    for (const KennzahlDataContainer* satz : verschiedeneKennzahlSaetze()) {
        const int32_t nummer = formatNummer(*satz);
        EXPECT_EQ(satz->hatFuehrende0 == 1, mitFuehrende0.count(nummer) == 1) << satz->feldName;
        // at() throws for a descriptor number outside the map, so an added descriptor needs an
        // entry here.
        EXPECT_EQ(satz->formatBuchstabe, buchstabeZumFormat.at(nummer)) << satz->feldName;
        // These four kinds do not occur in the generated data, so their format classes can be
        // tested only with hand-made records.
        EXPECT_NE(satz->format->art, 2);
        EXPECT_NE(satz->format->art, 5);
        EXPECT_NE(satz->format->art, 10);
        EXPECT_NE(satz->format->art, 11);
    }
}

// Amounts of 2008 are numbers (descriptors 6 and 8), from 2009 amounts with
// cents (13 and 16); "P" goes with the minus sign, "%" without.
TEST(KennzahlDaten, AmountDescriptorsByYear) {
    for (int32_t j = 0; j < 3; ++j) {
        const KennzahlFormularSatz& formular = kennzahlFormular(j);
        for (int32_t i = 0; i < formular.anzahl; ++i) {
            const KennzahlDataContainer& satz = *formular.saetze[i];
            const int32_t nummer = formatNummer(satz);
            // Only these two letters mark amounts; other records are skipped. A minus amount such
            // as 6000101 then needs descriptor 6 in 2008 and 13 in 2009 and 2010.
            if (satz.formatBuchstabe != 'P' && satz.formatBuchstabe != '%') continue;
            const bool minus = satz.formatBuchstabe == 'P';
            EXPECT_EQ(nummer, j == 0 ? (minus ? 6 : 8) : (minus ? 13 : 16)) << kJahre[j] << " " << satz.feldName;
            EXPECT_STREQ(satz.format->vorzeichenModus, minus ? "NurMinusVorzeichen" : "OhneVorzeichen");
        }
    }
}

// Linear search by exact name. The names of a year are strictly ascending, so there is at most one
// match; null means that the year does not have the field.
const KennzahlDataContainer* kennzahlSatz(int32_t jahrIndex, const std::string& feldName) {
    const KennzahlFormularSatz& formular = kennzahlFormular(jahrIndex);
    for (int32_t i = 0; i < formular.anzahl; ++i) {
        if (feldName == formular.saetze[i]->feldName) return formular.saetze[i];
    }
    return nullptr;
}

TEST(KennzahlDaten, TellingRecords) {
    struct Fall {
        const char* feld;
        // Year indexes rather than years: {1, 2} stands for 2009 and 2010.
        std::vector<int32_t> jahre;
        const char* sachbereich;
        // Null leaves the Kennzahl of this case unchecked, whereas an empty text demands an empty
        // one.
        const char* kennzahl;
        char buchstabe;
        // A negative number switches off both the descriptor check and the check that the years
        // share one record. It is needed for 6000701, where 2008 and 2009 have the same letter but
        // not the same descriptor.
        int32_t format;
        int32_t fuehrende0;
        const char* maxLaenge;
        char eingef;
        const char* maxMZI;
    };
    const std::vector<Fall> faelle = {
        {"0100070", {0, 1, 2}, "", "", 'C', 0, 1, "", 'J', "1"},
        {"0100075", {0, 1, 2}, "", "", 'C', 0, 1, "", 'J', "1"},
        {"0100076", {0, 1, 2}, "", "", 'Y', 1, 1, "", 'J', "1"},
        {"6000010", {0, 1, 2}, "", "", 'C', 0, 1, "", 'P', "1"},
        {"6000012", {0, 1, 2}, "", "", 'C', 0, 1, "", 'P', "1"},
        {"6000013", {0, 1, 2}, "15", "105", 'U', 2, 0, "1", ' ', "1"},
        {"6000017", {0, 1, 2}, "15", "100", 'C', 3, 1, "25", ' ', "1"},
        {"6000019", {0, 1, 2}, "15", "120", 'Y', 1, 1, "", ' ', "1"},
        {"6000021", {0, 1, 2}, "", "", 'X', 4, 1, "1", 'S', "1"},
        {"6000022", {0, 1, 2}, "", "", 'C', 5, 1, "60", ' ', "1"},
        {"6000023", {1, 2}, "", "", 'C', 9, 1, "30", ' ', "1"},
        {"6000024", {1, 2}, "", "", 'O', 10, 1, "5", ' ', "1"},
        {"6000025", {1, 2}, "", "", 'C', 11, 1, "29", ' ', "1"},
        {"6000026", {1, 2}, "", "", 'A', 12, 1, "13", 'E', "1"},
        {"6000027", {1, 2}, "", "", 'C', 0, 1, "", 'P', "1"},
        {"6000101", {0}, "20", "111", 'P', 6, 0, "", ' ', "1"},
        {"6000101", {1, 2}, "20", "111", 'P', 13, 0, "", ' ', "1"},
        {"6000302", {1, 2}, "15", "131", 'T', 14, 1, "", ' ', "1"},
        {"6000303", {1, 2}, "15", "132", 'D', 15, 1, "", ' ', "1"},
        {"6000502", {0, 1, 2}, "15", "111", 'J', 7, 0, "1", ' ', "1"},
        {"6000701", {0, 1}, "20", nullptr, 'P', -1, 0, "", ' ', "1"},
        {"6000701", {2}, "20", nullptr, '%', 16, 0, "", ' ', "1"},
        {"6007011", {0, 1, 2}, "", "", 'C', 0, 1, "", ' ', "99"},
        {"6007012", {0}, "", "", '%', 8, 0, "", ' ', "99"},
        {"6012201", {1, 2}, "41", "200", '%', 16, 0, "", ' ', "1"},
    };
    for (const Fall& fall : faelle) {
        const KennzahlDataContainer* erster = nullptr;
        for (const int32_t j : fall.jahre) {
            const KennzahlDataContainer* satz = kennzahlSatz(j, fall.feld);
            ASSERT_NE(satz, nullptr) << fall.feld << " " << kJahre[j];
            const std::string wo = std::string(fall.feld) + " " + std::to_string(kJahre[j]);
            // The record of the first listed year becomes the yardstick for the later ones, which
            // have to be the very same object and not just an equal one.
            if (erster == nullptr) erster = satz;
            // Years with the same metadata share one record (6000701's 2008 and 2009 differ in their descriptor).
            if (fall.format >= 0) {
                EXPECT_EQ(satz, erster) << wo;
            }
            EXPECT_STREQ(satz->sachbereich, fall.sachbereich) << wo;
            if (fall.kennzahl != nullptr) {
                EXPECT_STREQ(satz->kennzahl, fall.kennzahl) << wo;
            }
            EXPECT_EQ(satz->formatBuchstabe, fall.buchstabe) << wo;
            if (fall.format >= 0) {
                EXPECT_EQ(formatNummer(*satz), fall.format) << wo;
            }
            EXPECT_EQ(satz->hatFuehrende0, fall.fuehrende0) << wo;
            EXPECT_STREQ(satz->maxLaenge, fall.maxLaenge) << wo;
            EXPECT_EQ(satz->eingefKZ, fall.eingef) << wo;
            EXPECT_STREQ(satz->maxMZI, fall.maxMZI) << wo;
        }
    }
}

TEST(KennzahlDaten, TheSeventeenDescriptors) {
    struct Fall {
        int32_t nummer;
        int32_t art;
        int32_t laenge;
        const char* text;  // pattern, sign mode, date format, predefined kind or yes value, as the kind uses
    };
    // The length is expected to be -1 for some of the kinds 3, 4 and 8 and INT32_MIN for the kinds
    // 1, 6 and 7, so the two values must not be merged.
    const std::vector<Fall> faelle = {
        {0, 8, -1, ""}, {1, 7, INT32_MIN, "1"}, {2, 3, 1, "OhneVorzeichen"}, {3, 8, 25, ""}, {4, 6, INT32_MIN, "X"},
        {5, 8, 60, ""}, {6, 3, -1, "NurMinusVorzeichen"}, {7, 6, INT32_MIN, "1"}, {8, 3, -1, "OhneVorzeichen"},
        {9, 8, 30, ""}, {10, 8, 5, "\\d+"}, {11, 8, 29, ""}, {12, 9, 13, "Steuernummer"},
        {13, 4, -1, "NurMinusVorzeichen"}, {14, 1, INT32_MIN, "TT.MM."}, {15, 1, INT32_MIN, "TT.MM.JJJJ"},
        {16, 4, -1, "OhneVorzeichen"},
    };
    const FeldFormatBeschreibung* formate = formatTabelle();
    for (const Fall& fall : faelle) {
        const FeldFormatBeschreibung& f = formate[fall.nummer];
        EXPECT_EQ(f.art, fall.art) << fall.nummer;
        EXPECT_EQ(f.laenge, fall.laenge) << fall.nummer;
        // Picks the one text field that matters for the kind: the pattern for 8, the sign mode for
        // 3 and 4, the date format for 1, the predefined kind for 9, and the yes value for what is
        // left, here 6 and 7. Descriptor 12 has kind 9, for example, and so yields Steuernummer.
        const std::string text = f.art == 8 ? f.muster : (f.art == 3 || f.art == 4) ? f.vorzeichenModus
                                 : f.art == 1 ? f.datumsFormat : f.art == 9 ? f.vordefinierteArt : f.jaWert;
        EXPECT_EQ(text, fall.text) << fall.nummer;
        const bool zahl = f.art == 3 || f.art == 4;
        EXPECT_EQ(f.zeichen1, zahl ? 'Y' : '\x07') << fall.nummer;
        // Descriptor 2 has 0 here and the amount descriptors 6, 8, 13 and 16 have 2. The kinds
        // that are not numeric hold INT32_MIN.
        EXPECT_EQ(f.zahl1, zahl ? (fall.nummer == 2 ? 0 : 2) : INT32_MIN) << fall.nummer;
        // Separates the two numeric kinds: 12 for kind 4 and -1 for kind 3, so descriptor 13 gives
        // 12 and descriptor 6 gives -1.
        EXPECT_EQ(f.zahl3, f.art == 4 ? 12 : zahl ? -1 : INT32_MIN) << fall.nummer;
    }
    // Descriptor 1 is the only one of kind 7 and thus the only one whose no value is checked, next
    // to its yes value "1" in the table above.
    EXPECT_STREQ(formate[1].neinWert, "2");
}

}  // namespace
}  // namespace checkORLU
