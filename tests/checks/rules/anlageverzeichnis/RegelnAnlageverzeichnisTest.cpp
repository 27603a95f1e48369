// The frame of the asset-schedule rule set: form instances, year gate, order
// of the families and the error flag.
#include <gtest/gtest.h>

#include "AnlageverzeichnisFall.h"

namespace {

using anlageverzeichnis::exakteMeldung;
using anlageverzeichnis::feldMeldung;
using anlageverzeichnis::listenMeldung;

class RegelnAnlageverzeichnisTest : public anlageverzeichnis::AnlageverzeichnisFall {
protected:
    // A fault of every family in form instance n, 2010.
    void setzeFehlerJederFamilie(int32_t n) {
        setze("6003302", "1", 1, n);  // against 6017399: 607846
        setze("6017399", "2", 1, n);  // without parts: 608072
        setze("6007023", "1", 1, n);  // balance of the land: 608006
        setze("6007372", "1", 1, n);  // group sum without its totals: none
        setze("6007371", "1", 1, n);  // special depreciation: 607834
        setze("6007359", "2", 1, n);  // total without column: none
        setze("6007355", "2", 1, n);  // keeps the movable balance
        setze("6007513", "1", 1, n);  // current assets' cost: 607825
        setze("6007512", "2", 1, n);
        setze("6007511", "Ware", 1, n);
        setze("6007519", "1", 1, n);  // keeps the current assets' balance
        setze("6007245", "1", 4, n);  // intangible cost: 606515, then 607861
        setze("6007013", "1", 1, n);  // land's cost: 607707
        setze("6007012", "2", 3, n);
        setze("6007011", "Acker", 3, n);
    }

    std::vector<std::string> fehlerJederFamilie(int32_t n) {
        return {listenMeldung(606515, {"6007245"}, n, 4), listenMeldung(607707, {"6007013"}, n, 1),
                exakteMeldung(607861, "6007224", n),       listenMeldung(607825, {"6007513"}, n, 1),
                listenMeldung(607834, {"6007371"}, n, 1), feldMeldung(608006, "6007023", n, 1),
                feldMeldung(608072, "6017399", n, 1),     feldMeldung(607846, "6003302", n, 1)};
    }
};

TEST_F(RegelnAnlageverzeichnisTest, FamiliesReportInTheirOrderAndInstancesAscending) {
    setzeFehlerJederFamilie(2);
    setzeFehlerJederFamilie(1);
    std::vector<std::string> erwartet = fehlerJederFamilie(1);
    for (const std::string& meldung : fehlerJederFamilie(2)) erwartet.push_back(meldung);
    EXPECT_EQ(pruefe(2010, 2), erwartet);
    EXPECT_EQ(fehlerFlag, 1);
}

TEST_F(RegelnAnlageverzeichnisTest, OnlyTheCountedFormInstancesAreChecked) {
    setzeFehlerJederFamilie(2);
    EXPECT_EQ(pruefe(2010, 1), std::vector<std::string>());
    EXPECT_EQ(fehlerFlag, 0);
}

TEST_F(RegelnAnlageverzeichnisTest, NoOrluFormNoFinding) {
    setzeFehlerJederFamilie(1);
    EXPECT_EQ(pruefe(2010, 0), std::vector<std::string>());
    EXPECT_EQ(fehlerFlag, 0);
}

TEST_F(RegelnAnlageverzeichnisTest, Before2006OnlyThePoolItemsAgainstTheMainFormRunAndNotBefore2009) {
    setzeFehlerJederFamilie(1);
    EXPECT_EQ(pruefe(2005), std::vector<std::string>());
    EXPECT_EQ(fehlerFlag, 0);
}

TEST_F(RegelnAnlageverzeichnisTest, ACleanScheduleLeavesTheFlagAsItWas) {
    setze({{"6007011", "Acker"}, {"6007012", "1000"}, {"6007013", "1000"}, {"6007014", "1000"}, {"6007015", "1000"},
           {"6007022", "1000"}, {"6007023", "1000"}});
    fehlerFlag = 1;
    EXPECT_EQ(pruefe(2009), std::vector<std::string>());
    EXPECT_EQ(fehlerFlag, 1);
}

}  // namespace
