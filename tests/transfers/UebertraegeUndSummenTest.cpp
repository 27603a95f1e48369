// The transfer driver: its end line, and the years in which the check run
// calls it.
#include <algorithm>
#include <string>
#include <vector>

#include "UebertragsFall.h"
#include "checks/CheckDriver.h"
#include "support/AufzeichnenderLogger.h"

namespace {

using uebertraege::w;

// Checks the transfers called directly, where they log one end line even with nothing to do, and
// through the whole check run, where the year decides whether they write. The text holds Latin-1
// bytes and is split after \xFC because the following b would be read as another hex digit.
const char* const kEndeZeile = "Plausi Jahressteuern: Ende: \xFC" "bertr\xE4ge und Summen einf\xFCgen ORLU";

class UebertraegeUndSummen : public regelhilfen::RegelhilfenFall {};

TEST_F(UebertraegeUndSummen, LogsItsEndLineAlsoWithoutAFormInstance) {
    const orlutest::AufzeichnenderLogger logger({2});
    EXPECT_TRUE(checkORLU::fuegeUebertraegeUndSummenEin(fall, kesu::kesuplugin::Veranlagungszeitraum(2009, "YYYY")));
    // Must hold before the first line is accessed below.
    ASSERT_EQ(logger.zeilen().size(), 1u);
    EXPECT_EQ(logger.zeilen()[0].text, kEndeZeile);
    EXPECT_TRUE(fall.geschriebeneWerte().empty());
}

struct JahrFall {
    int32_t jahr;
    std::vector<std::string> geschrieben;  // besides the internal value 0100070
};

// The check run calls the transfers for 2005 to 2009 only.
TEST(UebertraegeImPruefungslauf, RunFrom2005To2009Only) {
    const std::vector<std::string> umsatz = {w("6001201", "100,00"), w("6005501", "100,00"), w("6005701", "100,00")};
    // The years sit on both sides of each limit: 2004 and 2010 expect no transfers, 2005 and 2009
    // do.
    const JahrFall faelle[] = {{2004, {}}, {2005, umsatz}, {2009, umsatz}, {2010, {}}};
    for (const JahrFall& f : faelle) {
        // A new case for each year keeps the recorded writes from piling up.
        kesu::data::SpeicherSteuerFall fall;
        fall.vorsatz.code = "1";
        fall.setzeVordruckAnzahl("ORLU", 1);
        fall.setzeFeld("6000101", 1, 1, "100");
        kesu::data::AufzeichnenderFehlerSammler sammler;
        checkORLU::plausibilitaetspruefungOrlu(fall, kesu::kesuplugin::Unterfallart(77),
                                               kesu::kesuplugin::Veranlagungszeitraum(f.jahr, "YYYY"), sammler,
                                               nullptr, nullptr);
        std::vector<std::string> geschrieben = uebertraege::geschrieben(fall);
        // Only an empty 0100070 in instance 1, row 1 is removed; with any other text it would stay
        // and fail the comparison.
        geschrieben.erase(std::remove(geschrieben.begin(), geschrieben.end(), w("0100070", "")), geschrieben.end());
        EXPECT_EQ(geschrieben, f.geschrieben) << f.jahr;
    }
}

}  // namespace
