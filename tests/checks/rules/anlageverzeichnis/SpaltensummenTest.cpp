// Column totals of the asset schedule, through the whole rule set.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "AnlageverzeichnisFall.h"
#include "checks/Schrankennaehe.h"

namespace {

using anlageverzeichnis::Fall;
using anlageverzeichnis::feldMeldung;
using anlageverzeichnis::listenMeldung;

// Covers the totals compared with a tolerance; the exact totals of 2010 appear here only where the
// order of the findings matters.
class SpaltensummenTest : public anlageverzeichnis::Tabelle {};

// A wrong total can also upset the balance it feeds, and the case must then list that finding as
// well.
TEST_P(SpaltensummenTest, ComparesEachTotalWithTheSumOfItsColumn) { pruefeFall(); }

// Buildings, cost: total 6007033 over column 6007032, described in its rows.
std::vector<anlageverzeichnis::Feld> gebaeude(const char* summe, const char* zeile1, const char* zeile2) {
    // Two rows make the rule add up: "600" and "399,99" give 999,99 against a total of "1000".
    return {{"6007031", "Halle", 1}, {"6007032", zeile1, 1}, {"6007031", "Lager", 2},
            {"6007032", zeile2, 2}, {"6007033", summe, 1}};
}

// The bound belongs to the finding. In 2006 a column of 600 + 397,991 is 2,009 short and passes,
// while 600 + 397,99 is 2,01 short and reports; from 2007 the same holds at 0,0009 and 0,001. In
// the last case 6007035 is a total and also the start of the buildings' balance, so 8 without an
// end value brings a second finding.
INSTANTIATE_TEST_SUITE_P(
    Jahresbaender, SpaltensummenTest,
    ::testing::Values(
        Fall{"2009 one cent off", 2009, gebaeude("1000", "600", "399,99"), {listenMeldung(607717, {"6007033"}, 1, 1)}},
        Fall{"2010 one cent off", 2010, gebaeude("1000", "600", "399,99"), {listenMeldung(607717, {"6007033"}, 1, 1)}},
        Fall{"2008 one cent off", 2008, gebaeude("1000", "600", "399,99"), {listenMeldung(607711, {"6007033"}, 1, 1)}},
        Fall{"2007 one cent off", 2007, gebaeude("1000", "600", "399,99"), {listenMeldung(607711, {"6007033"}, 1, 1)}},
        Fall{"2006 passes one cent", 2006, gebaeude("1000", "600", "399,99"), {}},
        Fall{"2006 passes just under 2.01", 2006, gebaeude("1000", "600", "397,991"), {}},
        Fall{"2006 reports 2.01 off", 2006, gebaeude("1000", "600", "397,99"),
             {listenMeldung(606711, {"6007033"}, 1, 1)}},
        Fall{"2008 reports 0.001 off", 2008, gebaeude("1000", "600", "399,999"),
             {listenMeldung(607711, {"6007033"}, 1, 1)}},
        Fall{"2008 passes just under 0.001", 2008, gebaeude("1000", "600", "399,9991"), {}},
        Fall{"2005 checks no total", 2005, gebaeude("1000", "600", "300"), {}},
        Fall{"a total whose number stays in 2009", 2009, {{"6007031", "Halle"}, {"6007034", "7"}, {"6007035", "8"}},
             {listenMeldung(607712, {"6007035"}, 1, 1), feldMeldung(608010, "6007043", 1, 1)}}),
    regelhilfen::NachName());

// The differences are 4, above both bounds, so a case without findings shows a total that is not
// checked and not one that is tolerated. The pool-item cases add fields to quiet other rules:
// 6007392 balances the items in 2008, 6007393 does so in 2009, and 6017399 = 5 then matches its
// only part.
INSTANTIATE_TEST_SUITE_P(
    NichtGeprueft, SpaltensummenTest,
    ::testing::Values(
        Fall{"2006 does not check the land's cost", 2006, {{"6007011", "Acker"}, {"6007012", "1"}, {"6007013", "5"}},
             {}},
        Fall{"2007 checks the land's cost", 2007, {{"6007011", "Acker"}, {"6007012", "1"}, {"6007013", "5"}},
             {listenMeldung(607701, {"6007013"}, 1, 1)}},
        Fall{"2006 does not check goodwill at the start", 2006,
             {{"6007211", "Praxis"}, {"6007214", "1"}, {"6007215", "5"}}, {}},
        Fall{"2007 checks goodwill at the start", 2007, {{"6007211", "Praxis"}, {"6007214", "1"}, {"6007215", "5"}},
             // the balance of the goodwill then misses the start value
             {listenMeldung(607752, {"6007215"}, 1, 1), feldMeldung(608040, "6007223", 1, 1)}},
        Fall{"2009 checks goodwill with its new number", 2009,
             {{"6007211", "Praxis"}, {"6007212", "1"}, {"6007213", "5"}}, {listenMeldung(607757, {"6007213"}, 1, 1)}},
        Fall{"2010 checks no total of goodwill or other intangible assets", 2010,
             {{"6007212", "1"}, {"6007213", "5"}, {"6007238", "1"}, {"6007239", "5"}}, {}},
        Fall{"2008 does not check the pool items", 2008,
             {{"6007381", "PC"}, {"6007385", "1"}, {"6007394", "5"}, {"6007392", "5"}}, {}},
        Fall{"2009 checks the pool items", 2009,
             {{"6007381", "PC"}, {"6007385", "1"}, {"6007394", "5"}, {"6007393", "5"}, {"6017399", "5"}},
             {listenMeldung(607809, {"6007394"}, 1, 1)}},
        Fall{"the land's column without a form column has no total", 2008,
             {{"6007011", "Acker"}, {"6007018", "1"}, {"6007019", "5"}}, {}}),
    regelhilfen::NachName());

// Here an absent total is simply skipped, whereas the exact totals of 2010 report one. A total
// that is present but empty or not a number counts 0 and is compared. Row 100 holds 5, which would
// make the column 15 against 10 if it counted. The last case enters the current assets first, yet
// the land is reported first.
INSTANTIATE_TEST_SUITE_P(
    Werte, SpaltensummenTest,
    ::testing::Values(
        Fall{"an absent total is not checked", 2008, {{"6007031", "Halle"}, {"6007032", "600"}}, {}},
        Fall{"a total without column amounts is not checked", 2008, {{"6007033", "500"}}, {}},
        Fall{"present but empty and non-numeric amounts count 0", 2008,
             {{"6007331", "PC", 1}, {"6007332", "10", 1}, {"6007331", "Tisch", 2}, {"6007332", "", 2},
              {"6007331", "Stuhl", 3}, {"6007332", "abc", 3}, {"6007333", "10"}},
             {}},
        Fall{"a non-numeric total counts 0", 2008, {{"6007331", "PC"}, {"6007332", "10"}, {"6007333", "zehn"}},
             {listenMeldung(607781, {"6007333"}, 1, 1)}},
        Fall{"a present but empty total counts 0", 2008, {{"6007331", "PC"}, {"6007332", "10"}, {"6007333", ""}},
             {listenMeldung(607781, {"6007333"}, 1, 1)}},
        Fall{"row 99 counts", 2008, {{"6007331", "PC", 99}, {"6007332", "10", 99}, {"6007333", "10"}}, {}},
        Fall{"row 100 never counts", 2008,
             {{"6007331", "PC", 99}, {"6007332", "10", 99}, {"6007332", "5", 100}, {"6007333", "10"}}, {}},
        Fall{"the special depreciation of the vehicles", 2008,
             {{"6007311", "Lkw"}, {"6007318", "3"}, {"6007319", "4"}},
             // the vehicles' balance then misses the special depreciation
             {listenMeldung(607774, {"6007319"}, 1, 1), feldMeldung(608055, "6007325", 1, 1)}},
        Fall{"thereof for tax", 2010, {{"6007424", "Anteil"}, {"6007427", "3"}, {"6007428", "4"}},
             {listenMeldung(607806, {"6007428"}, 1, 1)}},
        Fall{"totals come in table order, around the exact totals of 2010", 2010,
             {{"6007511", "Ware"}, {"6007512", "1"}, {"6007513", "2"}, {"6007244", "Lizenz"}, {"6007245", "1"},
              {"6007224", "2"}, {"6007011", "Acker"}, {"6007012", "1"}, {"6007013", "2"}},
             {listenMeldung(607707, {"6007013"}, 1, 1), anlageverzeichnis::exakteMeldung(607862, "6007224"),
              listenMeldung(607825, {"6007513"}, 1, 1), feldMeldung(608080, "6007519", 1, 1)}}),
    regelhilfen::NachName());

// The buildings' cost total against its column in the neighbourhood of the
// bound: 0.001 from 2007 (607711), 2.01 in 2006 (606711).
std::vector<Fall> gebaeudeAnDerSchranke() {
    // Must be static: a case keeps only a pointer to the text of its name, and that text lives in
    // these vectors, which have to outlast the call.
    static const std::vector<schrankennaehe::Abstand> tausendstel = schrankennaehe::um(schrankennaehe::kTausendstel);
    static const std::vector<schrankennaehe::Abstand> alt = schrankennaehe::um(schrankennaehe::kAlt);
    std::vector<Fall> faelle;
    // The tuples hold pointers to the static vectors. Copies would die with this list and leave
    // the names of the cases dangling.
    for (const auto& [abstaende, jahr, fehler] : {std::make_tuple(&tausendstel, 2008, 607711u),
                                                  std::make_tuple(&alt, 2006, 606711u)}) {
        // Bound by reference for the same reason: a copy of the element would take its name with
        // it at the end of each pass.
        for (const schrankennaehe::Abstand& a : *abstaende) {
            std::vector<std::string> meldungen;
            // Only a pair marked innen stays without a finding; the bound itself is already
            // outside, as the case with 0.001 off shows.
            if (!a.innen) meldungen.push_back(listenMeldung(fehler, {"6007033"}, 1, 1));
            // The second row is "0", so the column's sum is the comparison value itself, with no
            // rounding from an addition.
            faelle.push_back(
                {a.name.c_str(), jahr, gebaeude(a.wert.c_str(), a.vergleichswert.c_str(), "0"), meldungen});
        }
    }
    return faelle;
}

// Copying a case copies the pointer to its name and not the text, so the names rely on the static
// vectors for as long as the tests run.
INSTANTIATE_TEST_SUITE_P(Toleranzgrenze, SpaltensummenTest, ::testing::ValuesIn(gebaeudeAnDerSchranke()),
                         regelhilfen::NachName());

// A column of 99 rows, whose sum in doubles is not the sum of its decimals,
// against a total on the bound or just inside it.
std::vector<anlageverzeichnis::Feld> neunundneunzigZeilen(const char* betrag, const char* summe) {
    std::vector<anlageverzeichnis::Feld> felder;
    // 99 is the last row that counts, so this is the longest column the rule adds up and the one
    // that gathers the most rounding.
    for (int32_t zeile = 1; zeile <= 99; ++zeile) {
        felder.push_back({"6007031", "Halle", zeile});
        felder.push_back({"6007032", betrag, zeile});
    }
    // The total stands once, in row 1, while the column fills all the rows.
    felder.push_back({"6007033", summe, 1});
    return felder;
}

// 99 * 0,01 = 0,99, so 0,991 lies on the bound and 0,990999 just inside it. 99 * 10101010,1 =
// 999999999,9, and the total 999999999,9009999 is only 0,0000001 inside. Neighbouring doubles of
// that size are about 0,00000012 apart, so a plain sum and difference in doubles could fall on the
// wrong side. For 2006 the bound is reached at 999999999,9 + 2,01 = 1000000001,91.
INSTANTIATE_TEST_SUITE_P(
    NeunundneunzigZeilen, SpaltensummenTest,
    ::testing::Values(
        Fall{"99 cents with a total on the bound", 2008, neunundneunzigZeilen("0,01", "0,991"),
             {listenMeldung(607711, {"6007033"}, 1, 1)}},
        Fall{"99 cents with a total just inside", 2008, neunundneunzigZeilen("0,01", "0,990999"), {}},
        Fall{"99 cents with a total just inside below", 2008, neunundneunzigZeilen("0,01", "0,989001"), {}},
        Fall{"99 tenths with a total on the bound below", 2008, neunundneunzigZeilen("0,1", "9,899"),
             {listenMeldung(607711, {"6007033"}, 1, 1)}},
        Fall{"a total near 10^9 on the bound", 2008, neunundneunzigZeilen("10101010,1", "999999999,901"),
             {listenMeldung(607711, {"6007033"}, 1, 1)}},
        Fall{"a total near 10^9 just inside", 2008, neunundneunzigZeilen("10101010,1", "999999999,9009999"), {}},
        Fall{"2006: a total near 10^9 on the bound", 2006, neunundneunzigZeilen("10101010,1", "1000000001,91"),
             {listenMeldung(606711, {"6007033"}, 1, 1)}},
        Fall{"2006: a total near 10^9 just inside", 2006, neunundneunzigZeilen("10101010,1", "1000000001,909999"),
             {}}),
    regelhilfen::NachName());

}  // namespace
