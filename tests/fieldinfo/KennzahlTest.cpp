/*
 * Tests the Kennzahl record: its constructors, the reading of its maximum length as a number, and
 * what assignment does with the shared format object. A stand-alone reference made by
 * geteiltesFormat takes the place of a real format, because ownership can be followed by use count
 * and owner comparison without one.
 */
#include "fieldinfo/Kennzahl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace checkORLU {
namespace {

using kesu::kesuplugin::Veranlagungszeitraum;

// An owner without a format object: enough to see whether references share it.
Kennzahl::FormatReferenz geteiltesFormat() {
    // The aliasing constructor shares ownership of the int but stores a null pointer. Such a
    // reference counts its owners and yet converts to false, and it must not be dereferenced.
    return Kennzahl::FormatReferenz(boost::shared_ptr<int>(new int(0)), nullptr);
}

// Varies only the length text and the format; the default is a reference without an owner.
Kennzahl kennzahl(const std::string& maxLaenge, const Kennzahl::FormatReferenz& format = {}) {
    return Kennzahl(Veranlagungszeitraum(2008, "YYYY"), "6000013", 1, 1, "15", "", "105", format, false, "",
                    maxLaenge, " ", "1");
}

TEST(Kennzahl, MaxLaengeAsNumber) {
    struct Fall {
        const char* name;
        std::string maxLaenge;
        int32_t zahl;
    };
    // Unusable text gives 0 rather than an exception, so 0 can mean empty, no digits, or a real
    // zero.
    const std::vector<Fall> faelle = {
        {"empty text", "", 0},
        {"plain digits", "25", 25},
        {"leading blanks skipped", "  7", 7},
        {"digits stop at the first other character", "12ab", 12},
        {"no digits at all", "ab", 0},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(kennzahl(fall.maxLaenge).getMaxLaengeZahl(), fall.zahl) << fall.name;
    }
}

TEST(Kennzahl, StoresEachArgumentInItsMember) {
    const Kennzahl::FormatReferenz format = geteiltesFormat();
    const Kennzahl k(Veranlagungszeitraum(2009, "YYYY"), "6000302", 2, 3, "20", "u", "205", format, true, "s", "9",
                     "J", "99");
    EXPECT_EQ(k.getVeranlagungszeitraum().getJahr(), 2009);
    EXPECT_EQ(k.getFeldName(), "6000302");
    EXPECT_EQ(k.getLfdNrVordruck(), 2u);
    EXPECT_EQ(k.getZeilenindex(), 3);
    EXPECT_EQ(k.getSachbereich(), "20");
    EXPECT_EQ(k.getUntersachbereich(), "u");
    EXPECT_EQ(k.getKennzahl(), "205");
    // Neither reference ordering before the other means that both have the same owner. Comparing
    // the stored pointers would prove nothing, since both are null.
    EXPECT_FALSE(k.getFormat().owner_before(format) || format.owner_before(k.getFormat()));
    EXPECT_TRUE(k.getHatFuehrende0());
    EXPECT_EQ(k.getSonderDruck(), "s");
    EXPECT_EQ(k.getMaxLaenge(), "9");
    EXPECT_EQ(k.getEingefKZ(), "J");
    EXPECT_EQ(k.getMaxMZI(), "99");
}

TEST(Kennzahl, LeadingZeroFlagFromText) {
    struct Fall {
        const char* name;
        std::string text;
        bool flag;
    };
    const std::vector<Fall> faelle = {
        {"exactly true", "true", true},
        {"upper case is not true", "TRUE", false},
        {"digit one is not true", "1", false},
        {"empty text", "", false},
    };
    for (const Fall& fall : faelle) {
        // Passes the flag as text, unlike the helper above, which passes a bool. Only the exact
        // lower-case word sets it.
        const Kennzahl k(Veranlagungszeitraum(2008, "YYYY"), "6000013", 1, 1, "", "", "", {}, fall.text, "", "",
                         " ", "1");
        EXPECT_EQ(k.getHatFuehrende0(), fall.flag) << fall.name;
    }
}

TEST(Kennzahl, CopyAssignmentSharesTheFormatObject) {
    const Kennzahl::FormatReferenz format = geteiltesFormat();
    const Kennzahl quelle = kennzahl("25", format);
    Kennzahl ziel = kennzahl("");
    ziel = quelle;
    // Held here, by the source and by the target: shared, not cloned.
    EXPECT_EQ(format.use_count(), 3);
    EXPECT_FALSE(ziel.getFormat().owner_before(format) || format.owner_before(ziel.getFormat()));
    EXPECT_EQ(ziel.getMaxLaengeZahl(), 25);
    EXPECT_EQ(ziel.getFeldName(), "6000013");
}

TEST(Kennzahl, AssignmentDropsTheFormerFormat) {
    const Kennzahl::FormatReferenz alt = geteiltesFormat();
    Kennzahl ziel = kennzahl("", alt);
    ziel = kennzahl("1");
    // Only alt itself is still counted, so the target has given up its share of the former format.
    EXPECT_EQ(alt.use_count(), 1);
    EXPECT_FALSE(ziel.getFormat());
}

TEST(Kennzahl, SelfAssignmentKeepsTheRecord) {
    const Kennzahl::FormatReferenz format = geteiltesFormat();
    Kennzahl k = kennzahl("25", format);
    // Makes source and target the same object. An assignment that released its format before
    // taking over the source's would lose it.
    const Kennzahl& selbe = k;
    k = selbe;
    EXPECT_EQ(k.getMaxLaenge(), "25");
    // One share is held by format and one by k, the same as before the assignment.
    EXPECT_EQ(format.use_count(), 2);
}

}  // namespace
}  // namespace checkORLU
