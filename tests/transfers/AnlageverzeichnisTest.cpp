// The asset-schedule totals from 2006: column totals over rows 01 to 99, group
// totals, the transfer into the main form, and the main form's totals that
// include the transferred depreciation.
#include <string>
#include <vector>

#include "UebertragsFall.h"

namespace {

using uebertraege::Feld;
using uebertraege::UebertragsFall;
using uebertraege::w;

// Checks the schedule totals in two ways. The table cases go through the inherited uebertrage,
// which fills in the fields, runs the transfers and returns the writes in call order, so a
// missing, extra or reordered value fails. AlleSpalten instead sets every column in kSpalten to 1
// and derives the expected totals with summeVon, holding back the group and main-form totals so
// that only column totals remain.
class Anlageverzeichnis : public uebertraege::UebertragsTabelle {};

TEST_P(Anlageverzeichnis, WritesExactlyTheseValues) { EXPECT_EQ(uebertrage(), GetParam().geschrieben); }

// A field gives key, value, row and form instance. In the first case 100 + 200,5 + 0 gives 300,50
// in 6007321, which moves on through 6007372 and 6002101 into the expenses and turns negative in
// 6005701. Present values are kept and carried on: with 6001901 at 7 the expenses are 7,00,
// although the schedule adds up to 1000,00. An empty row still counts as present and gives 0,00,
// while row 100 counts for nothing. In the last case instance 2 gets 2 + 4 = 6,00 and instance 1
// just 1,00.
const UebertragsFall kFaelle[] = {
    {"car depreciation is totalled, grouped, transferred and part of the expenses and the profit",
     2009,
     {{"6007320", "100", 1}, {"6007320", "200,5", 2}, {"6007320", "0", 5}},
     {w("6007321", "300,50"), w("6007372", "300,50"), w("6002101", "300,50"), w("6005301", "300,50"),
      w("6005601", "300,50"), w("6005701", "-300,50")}},
    {"a present column total is kept and the group total is built from it",
     2009,
     {{"6007320", "100", 1}, {"6007321", "50"}},
     {w("6007372", "50,00"), w("6002101", "50,00"), w("6005301", "50,00"), w("6005601", "50,00"),
      w("6005701", "-50,00")}},
    {"a column present only in row 99 gives its value; row 100 is never read",
     2009,
     {{"6007012", "10", 99}, {"6007012", "999", 100}},
     {w("6007013", "10,00")}},
    {"a column with one present empty row gives 0,00", 2009, {{"6007012", "", 3}}, {w("6007013", "0,00")}},
    {"a column with a value in row 100 only writes nothing", 2009, {{"6007012", "5", 100}}, {}},
    {"building depreciation reaches 6001901",
     2009,
     {{"6007038", "1000", 1}, {"6007038", "500", 2}},
     {w("6007039", "1500,00"), w("6007071", "1500,00"), w("6001901", "1500,00"), w("6005301", "1500,00"),
      w("6005601", "1500,00"), w("6005701", "-1500,00")}},
    {"a present 6001901 is kept while the schedule totals are still filled in",
     2009,
     {{"6007038", "1000", 1}, {"6001901", "7"}},
     {w("6007039", "1000,00"), w("6007071", "1000,00"), w("6005301", "7,00"), w("6005601", "7,00"),
      w("6005701", "-7,00")}},
    {"home-office depreciation is totalled but not grouped", 2009, {{"6007138", "80", 4}}, {w("6007139", "80,00")}},
    {"other land rights join the land group",
     2009,
     {{"6007038", "10"}, {"6007058", "5"}},
     {w("6007039", "10,00"), w("6007059", "5,00"), w("6007071", "15,00"), w("6001901", "15,00"),
      w("6005301", "15,00"), w("6005601", "15,00"), w("6005701", "-15,00")}},
    {"intangible assets reach 6002001",
     2008,
     {{"6007218", "5"}, {"6007238", "6"}},
     {w("6007219", "5,00"), w("6007239", "6,00"), w("6007251", "11,00"), w("6002001", "11,00"),
      w("6005301", "11,00"), w("6005601", "11,00"), w("6005701", "-11,00")}},
    {"special depreciation reaches 6002201",
     2009,
     {{"6007318", "1"}, {"6007338", "2"}, {"6007358", "4"}},
     {w("6007319", "1,00"), w("6007339", "2,00"), w("6007359", "4,00"), w("6007371", "7,00"),
      w("6002201", "7,00"), w("6005301", "7,00"), w("6005601", "7,00"), w("6005701", "-7,00")}},
    {"all movable depreciation reaches 6002101",
     2006,
     {{"6007320", "1"}, {"6007340", "2"}, {"6007360", "4"}},
     {w("6007321", "1,00"), w("6007341", "2,00"), w("6007361", "4,00"), w("6007372", "7,00"),
      w("6002101", "7,00"), w("6005301", "7,00"), w("6005601", "7,00"), w("6005701", "-7,00")}},
    {"pool items are not totalled in 2008",
     2008,
     {{"6007384", "300"}, {"6007385", "60"}, {"6007386", "240"}},
     {}},
    {"pool items are totalled from 2009",
     2009,
     {{"6007384", "300"}, {"6007385", "60"}, {"6007386", "240"}},
     {w("6007393", "300,00"), w("6007394", "60,00"), w("6007395", "240,00")}},
    {"the intangible assets of the 2010 layout are not totalled", 2009, {{"6007245", "9"}}, {}},
    {"the layout from 2006 is not totalled in 2005", 2005, {{"6007320", "9"}}, {}},
    {"each form instance gets its own totals",
     2009,
     {{"6007012", "1", 1, 1}, {"6007012", "2", 1, 2}, {"6007012", "4", 2, 2}},
     {w("6007013", "1,00", 1), w("6007013", "6,00", 2)},
     2},
};

// googletest accepts only unique names of letters, digits and underscores here, so what NachName
// makes of two cases must differ.
INSTANTIATE_TEST_SUITE_P(Summen, Anlageverzeichnis, ::testing::ValuesIn(kFaelle), regelhilfen::NachName{});

// The column totals of the schedule as its form lays them out: the total of a
// column is the next key, that of a pool-item column lies 9 higher.
const std::vector<std::string> kSpalten = {
    "6007012", "6007014", "6007016", "6007020", "6007022",                        // land
    "6007032", "6007034", "6007036", "6007038", "6007040", "6007042",             // buildings
    "6007052", "6007054", "6007056", "6007058", "6007060", "6007062",             // other land rights
    "6007112", "6007114", "6007116", "6007120", "6007122",                        // home office, land
    "6007132", "6007134", "6007136", "6007138", "6007140", "6007142",             // home office, building
    "6007212", "6007214", "6007216", "6007218", "6007220", "6007222",             // goodwill
    "6007232", "6007234", "6007236", "6007238", "6007240", "6007242",             // other intangible
    "6007312", "6007314", "6007316", "6007318", "6007320", "6007322", "6007324",  // vehicles
    "6007332", "6007334", "6007336", "6007338", "6007340", "6007342", "6007344",  // office equipment
    "6007352", "6007354", "6007356", "6007358", "6007360", "6007362", "6007364",  // other movable
    "6007384", "6007385", "6007386",                                              // pool items
    "6007412", "6007414", "6007416", "6007420", "6007422",                        // shares
    "6007427",                                                                    // thereof for tax
    "6007432", "6007434", "6007436", "6007440", "6007442",                        // other financial
    "6007512", "6007514", "6007516", "6007518",                                   // current assets
};

// Gives the key of a column's total: 6007320 leads to 6007321, but the pool item 6007384 leads to
// 6007393.
std::string summeVon(const std::string& spalte) {
    // Comparing the keys as text matches their numeric order because they all have seven digits.
    const bool sammelposten = spalte >= "6007384" && spalte <= "6007386";
    return std::to_string(std::stoi(spalte) + (sammelposten ? 9 : 1));
}

class AlleSpalten : public regelhilfen::RegelhilfenFall, public ::testing::WithParamInterface<int32_t> {};

// Runs once for each year and compares the writes with a list built from kSpalten, so a total for
// any other key fails too.
TEST_P(AlleSpalten, EveryColumnOfTheLayoutGetsItsTotalAndNoOtherIsWritten) {
    const int32_t jahr = GetParam();
    // One instance and one row for each column make every expected total 1,00.
    fall.setzeVordruckAnzahl("ORLU", 1);
    // Every column, and the keys outside the layout's columns that the group
    // table knows: 6007018 and 6007118 have no total, 6007245 is of 2010.
    for (const std::string& spalte : kSpalten) setze(spalte, "1");
    // These keys are filled in so that a total wrongly made from them would show up as an extra
    // write.
    for (const char* ohneSumme : {"6007018", "6007118", "6007245"}) setze(ohneSumme, "1");
    // Keep the group totals and the main form out of the picture.
    for (const char* feld : {"6007071", "6007251", "6007371", "6007372", "6001901", "6002001", "6002101", "6002201",
                             "6005301", "6005601", "6005701"}) {
        // A present value is kept, even a 0, so the transfers do not write these keys and the list
        // below needs only the column totals.
        setze(feld, "0");
    }
    checkORLU::fuegeUebertraegeUndSummenEin(fall, kesu::kesuplugin::Veranlagungszeitraum(jahr, "YYYY"));

    std::vector<std::string> erwartet;
    for (const std::string& spalte : kSpalten) {
        // Before 2009 the pool-item totals 6007393 to 6007395 are left out, as the transfers do
        // not write them then.
        if (jahr >= 2009 || summeVon(spalte) < "6007393" || summeVon(spalte) > "6007395") {
            erwartet.push_back(w(summeVon(spalte), "1,00"));
        }
    }
    // The order counts as well: kSpalten has to list the columns in the order in which their
    // totals are written.
    EXPECT_EQ(uebertraege::geschrieben(fall), erwartet);
    // Guards the table itself, since a column dropped from kSpalten would otherwise vanish from
    // input and expectation alike. It holds 79 columns; without the three pool items 76 remain.
    EXPECT_EQ(erwartet.size(), jahr >= 2009 ? 79u : 76u);
}

// 2006 is the first year of this layout, and 2008 and 2009 lie on either side of the start of the
// pool-item totals.
INSTANTIATE_TEST_SUITE_P(Jahre, AlleSpalten, ::testing::Values(2006, 2008, 2009));

}  // namespace
