// The main form's rules on the header and the receipts, through the whole rule set.
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <stdexcept>

#include "HauptvordruckFall.h"
#include "checks/MeldungAusgabe.h"
#include "checks/Schrankennaehe.h"
#include "kesu/exception/KesuException.h"

namespace {

using namespace hauptvordrucktest;

// The cases are grouped by the part of the run they reach: the prelude, the header, the receipts,
// and the receipts' total close to its tolerance. Each one changes the clean main form and states
// the complete list of findings, so a changed field that disturbs a second check has to list that
// finding too or remove its cause. The receipts mostly go through mitEinnahmen for this reason.
// Texts that make the run end with an exception have no findings to compare and are tested apart,
// in DatumsTexteTest.
class KopfUndEinnahmenTest : public HauptvordruckFall, public ::testing::WithParamInterface<Fall> {};

// One row of a table is one test with its own fixture, so cases do not influence each other and
// can be reordered or run singly.
TEST_P(KopfUndEinnahmenTest, ReportsWhatTheRowOfTheCheckSays) { pruefeFall(GetParam()); }

// Receipts with their total; the total carried into the profit is left out,
// so that only the receipts' own checks speak.
Fall mitEinnahmen(const char* name, int32_t jahr, std::vector<Feld> einnahmen, const char* summe,
                  std::vector<std::string> meldungen) {
    // The total is the caller's text and is not added up, so that a case can be off by a cent or
    // less. Where VAT is set it has to be included: 1000 and 69,00 need 1069, or 600271 would be
    // reported as well.
    einnahmen.push_back({"6001201", summe});
    // The left-out key is fixed here, unlike in mitAusgaben. A case that must leave out something
    // else, such as 6001201 itself for 600253, builds its Fall directly.
    return {name, jahr, einnahmen, meldungen, {"6005501"}};
}

// In the first case of 600051 the clean form's answer stays in place and is reported once. Then
// 6007020 follows for row 3 with 1500, but not for row 7 with 0, and last 6007021 in row 1. The
// case with 6007141 set before 6007041 shows that the order is that of the keys and not of the
// input. Answering "1" in 6000019 silences the check with the same disposals.
INSTANTIATE_TEST_SUITE_P(
    Vorspann, KopfUndEinnahmenTest,
    ::testing::Values(
        Fall{"600050 without the answer on land", 2009, {}, {W(600050)}, {"6000019"}},
        Fall{"600050 runs in 2008", 2008, {}, {W(600050)}, {"6000019"}},
        Fall{"600050 does not run in 2005", 2005, {}, {}, {"6000019"}},
        // 600051: the answer once, then every disposal with a value, in key order.
        Fall{"600051 no land withdrawn but disposals with values",
             2009,
             {{"6007020", "1500", 3}, {"6007020", "0", 7}, {"6007021", "1500"}},
             {L(600051, "6000019"), L(600051, "6007020", 1, 3), L(600051, "6007021")}},
        Fall{"600051 land withdrawn: disposals are no finding", 2009,
             {{"6000019", "1"}, {"6007020", "1500", 3}, {"6007021", "1500"}}, {}},
        Fall{"600051 a disposal of 0,50 counts as 0", 2009, {{"6007140", "0,50", 12}}, {}},
        Fall{"600051 buildings and home office shares", 2008, {{"6007141", "20"}, {"6007041", "10"}},
             {L(600051, "6000019"), L(600051, "6007041"), L(600051, "6007141")}}),
    regelhilfen::NachName());

// The start has no year and is read in the year of the case: "01.07." becomes 01.07.2009, which
// lies after an end of 30.06.2009 and gives 600025. An end of 31.12.2008 is in an earlier year and
// before 01.01.2009, so it gives both 600023 and 600025. For 600011 the three address fields go
// together, as a street left alone would bring 600013. The tax number is reported there without
// being left out, because the clean form has none. For 600043 presence is enough, even with
// "0,00".
INSTANTIATE_TEST_SUITE_P(
    Kopf, KopfUndEinnahmenTest,
    ::testing::Values(
        Fall{"600035 without the name", 2005, {}, {K(600035, "6000016")}, {"6000016"}},
        Fall{"600011 letter O without address and tax number",
             2009,
             {},
             {K(600011, "6000023"), K(600011, "6000024"), K(600011, "6000025"), K(600011, "6000026")},
             {"6000023", "6000024", "6000025"},
             "O"},
        Fall{"600011 the tax number alone is enough", 2009, {{"6000026", "9181012345678"}}, {},
             {"6000023", "6000024", "6000025"}, "O"},
        Fall{"600011 only for the letter O", 2009, {}, {}, {"6000023", "6000024", "6000025"}, "o"},
        Fall{"600011 not before 2009", 2008, {}, {}, {"6000023", "6000024", "6000025"}, "O"},
        Fall{"600013 street without postcode and town",
             2009,
             {},
             {K(600013, "6000023"), K(600013, "6000024"), K(600013, "6000025")},
             {"6000024", "6000025"}},
        Fall{"600014 postcode of four digits", 2009, {{"6000024", "8033"}}, {K(600014, "6000024")}},
        Fall{"600014 postcode with a further digit", 2009, {{"6000024", "80331 1"}}, {K(600014, "6000024")}},
        Fall{"600014 postcode of five letters", 2010, {{"6000024", "ABCDE"}}, {K(600014, "6000024")}},
        Fall{"600018 assignment 0", 2008, {{"6000013", "0"}}, {L(600018, "6000013")}},
        Fall{"600018 assignment 10", 2009, {{"6000013", "10"}}, {L(600018, "6000013")}},
        Fall{"600019 without the assignment", 2009, {}, {K(600019, "6000013")}, {"6000013"}},
        Fall{"600019 not before 2009", 2008, {}, {}, {"6000013"}},
        Fall{"600021 assignment 1 without the financial year", 2009, {{"6000013", "1"}}, {K(600021, "6000013")}},
        Fall{"600021 assignment 7 with the financial year", 2009,
             {{"6000013", "7"}, {"6000302", "01.01."}, {"6000303", "31.12.2009"}}, {}},
        Fall{"600022 start without end", 2009, {{"6000302", "01.07."}},
             {K(600022, "6000302"), K(600022, "6000303")}},
        // 600023 the end in the year before; 600025 the end before the start read in the year.
        Fall{"600023 the financial year ends in an earlier year", 2009,
             {{"6000013", "1"}, {"6000302", "01.01."}, {"6000303", "31.12.2008"}},
             {K(600023, "6000303"), K(600025, "6000303")}},
        Fall{"600023 the financial year ends in the year", 2009,
             {{"6000013", "1"}, {"6000302", "01.01."}, {"6000303", "31.12.2009"}}, {}},
        // 600023: a year part that is no number is what KesuNumber makes of it, an invalid 0, below the
        // year; 600022: the end without the start (without the start, check 13 builds no date).
        Fall{"600023 a year part that is no number counts as 0", 2009, {{"6000013", "1"}, {"6000303", "31.12.20x9"}},
             {K(600022, "6000302"), K(600022, "6000303"), K(600023, "6000303")}},
        Fall{"600024 a calendar-year annex with an end date in the year", 2009,
             {{"6000013", "3"}, {"6000302", "01.01."}, {"6000303", "31.12.2009"}}, {K(600024, "6000013")}},
        Fall{"600025 a financial year across New Year", 2009,
             {{"6000013", "2"}, {"6000302", "01.07."}, {"6000303", "30.06.2009"}}, {K(600025, "6000303")}},
        Fall{"600010 without the kind of business", 2004, {}, {W(600010)}, {"6000017"}},
        Fall{"600010 an empty kind of business is present", 2009, {{"6000017", ""}}, {}},
        Fall{"600043 business given up without the change of method", 2010, {{"6000502", "1"}},
             {N(600043, "Orlu_600043", "6006702")}},
        Fall{"600043 with the change of method", 2010, {{"6000502", "1"}, {"6006702", "0,00"}}, {}},
        Fall{"600043 not before 2010", 2009, {{"6000502", "1"}}, {}}),
    regelhilfen::NachName());

// For 600250 the least VAT on 1000 is 70 - 1 = 69 euros: 69,00 passes, while 68,99 is reported on
// both fields, with the totals moved along to keep 600271 quiet. On 5 euros the VAT of -65 cents
// lies below the threshold of -64 and is reported. 30 million euros are 3,000,000,000 cents, more
// than the 2,147,483,647 of a signed 32-bit number, so these two cases guard the width of the
// arithmetic. For 600271 a gap of 0.0005 passes and one of 0.002 does not.
INSTANTIATE_TEST_SUITE_P(
    Einnahmen, KopfUndEinnahmenTest,
    ::testing::Values(
        mitEinnahmen("600210 of which without the small-business receipts", 2008, {{"6000201", "100"}}, "0,00",
                     {L(600210, "6000201")}),
        mitEinnahmen("600240 receipts subject to VAT without the VAT", 2008, {{"6000401", "1000"}}, "1000",
                     {L(600240, "6000401")}),
        mitEinnahmen("600240 receipts within 0.001 of 0 count as 0", 2008, {{"6000401", "0,0005"}}, "0,0005", {}),
        mitEinnahmen("600250 VAT of 7 per cent less one euro", 2009, {{"6000401", "1000"}, {"6000601", "69,00"}},
                     "1069", {}),
        mitEinnahmen("600250 VAT a cent lower", 2009, {{"6000401", "1000"}, {"6000601", "68,99"}}, "1068,99",
                     {L(600250, "6000601"), L(600250, "6000401")}),
        // In double precision the threshold of 5 euros is -64 cents (the x87 unit's extended precision gave -65).
        mitEinnahmen("600250 the threshold of small receipts in double precision", 2009,
                     {{"6000401", "5,00"}, {"6000601", "-0,65"}}, "4,35", {L(600250, "6000601"), L(600250, "6000401")}),
        mitEinnahmen("600250 negative receipts are never reported", 2009,
                     {{"6000401", "-1000"}, {"6000601", "0"}}, "-1000", {}),
        // Cents of 30 million do not fit 32 bits.
        mitEinnahmen("600250 receipts of 30 million with their VAT", 2010,
                     {{"6000401", "30000000"}, {"6000601", "2100000"}}, "32100000", {}),
        mitEinnahmen("600250 receipts of 30 million with too little VAT", 2010,
                     {{"6000401", "30000000"}, {"6000601", "2000000"}}, "32000000",
                     {L(600250, "6000601"), L(600250, "6000401")}),
        Fall{"600251 capital income without the receipts free of VAT", 2009, {{"6001102", "100"}},
             {K(600251, "6000501")}},
        Fall{"600251 capital income within 0.001 of 0", 2009, {{"6001102", "0,0005"}}, {}},
        Fall{"600253 without the total of the receipts", 2009, {}, {K(600253, "6001201")}, {"6001201", "6005501"}},
        Fall{"600253 not before 2009", 2008, {}, {}, {"6001201", "6005501"}},
        mitEinnahmen("600260 a total without any receipt", 2008, {}, "500", {D(600260, "Orlu_600260", "6001201")}),
        mitEinnahmen("600271 receipts within 0.001 of the total", 2008, {{"6000101", "100,00"}, {"6000301", "200,00"}},
                     "300,0005", {}),
        mitEinnahmen("600271 receipts outside 0.001 of the total", 2008,
                     {{"6000101", "100,00"}, {"6000301", "200,00"}}, "300,002", {L(600271, "6001201")})),
    regelhilfen::NachName());

// 600271 in the neighbourhood of its bound: the receipts against their total.
std::vector<Fall> einnahmenAnDerSchranke() {
    // Must stay static: each Fall keeps only the pointer from a.name.c_str(), and the tests run
    // after this function has returned. With a local vector the names would dangle.
    static const std::vector<schrankennaehe::Abstand> abstaende = schrankennaehe::um(schrankennaehe::kTausendstel);
    std::vector<Fall> faelle;
    for (const schrankennaehe::Abstand& a : abstaende) {
        // One receipt stands against the total, so the gap between the two texts is the whole
        // difference the check sees. Both branches name the vector type because a bare {} cannot
        // be an operand of the conditional operator.
        faelle.push_back(mitEinnahmen(a.name.c_str(), 2010, {{"6000101", a.vergleichswert}}, a.wert.c_str(),
                                      a.innen ? std::vector<std::string>{} : std::vector<std::string>{L(600271, "6001201")}));
    }
    return faelle;
}

// ValuesIn copies the cases, but the copies still point to the names in the static vector. The
// names must differ from one another, since GoogleTest requires unique test names within a suite's
// instantiation.
INSTANTIATE_TEST_SUITE_P(Toleranzgrenze, KopfUndEinnahmenTest, ::testing::ValuesIn(einnahmenAnDerSchranke()),
                         regelhilfen::NachName());

// Malformed date texts end the run with the error of the text operation.
class DatumsTexteTest : public HauptvordruckFall {};

TEST_F(DatumsTexteTest, AnEndDateShorterThanSixCharactersRaisesTheRangeError) {
    // "2009" has four characters. A std::string operation that starts beyond the end throws
    // std::out_of_range, and the rule set lets it through to the caller.
    fuelle({"", 2009, {{"6000303", "2009"}}, {}});
    EXPECT_THROW(pruefe(2009), std::out_of_range);
}

TEST_F(DatumsTexteTest, AStartThatIsNoDateRaisesTheConversionError) {
    // Start and end are both present and the end is well formed, so it is the text "Juli" alone
    // that fails to convert. With the start missing, no date would be built and the exception
    // would not come.
    fuelle({"", 2009, {{"6000013", "1"}, {"6000302", "Juli"}, {"6000303", "30.06.2009"}}, {}});
    EXPECT_THROW(pruefe(2009), boost::bad_lexical_cast);
}

}  // namespace
