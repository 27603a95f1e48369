// The identification block: the case's three parts in fixed fields.
#include <gtest/gtest.h>

#include <string>

#include "checks/OrdnungsBegriffSatz.h"
#include "kesu/data/SpeicherSteuerFall.h"

namespace {

// Takes pointer and length, since the block contains zero bytes at which a plain C string would
// end.
std::string bytes(const checkORLU::OrdnungsBegriffSatz& satz) {
    return std::string(satz.bytes().data(), satz.bytes().size());
}

TEST(OrdnungsBegriffSatz, PartsLieAtTheirOffsets) {
    kesu::data::SpeicherSteuerFall fall;
    fall.ordnungsBegriffTeile = kesu::data::OrdnungsBegriffTeile("9198012345678", "zwei", "drei");
    const auto satz = checkORLU::erzeugeOrdnungsBegriffSatz(fall);
    // Part 1 takes 14 bytes, parts 2 and 3 take 12 each and the letter one: 14 + 12 + 12 + 1 = 39.
    // Short parts are filled up with zeros, and the explicit length keeps those zeros in the
    // expected text.
    EXPECT_EQ(bytes(*satz), std::string("9198012345678\0" "zwei\0\0\0\0\0\0\0\0" "drei\0\0\0\0\0\0\0\0" "\0", 39));
}

TEST(OrdnungsBegriffSatz, LongPartsAreCutToTheirField) {
    kesu::data::SpeicherSteuerFall fall;
    fall.ordnungsBegriffTeile =
        kesu::data::OrdnungsBegriffTeile(std::string(20, 'a'), std::string(20, 'b'), std::string(20, 'c'));
    const auto satz = checkORLU::erzeugeOrdnungsBegriffSatz(fall);
    EXPECT_EQ(satz->getTeil1(), std::string(13, 'a'));
    EXPECT_EQ(satz->getTeil2(), std::string(11, 'b'));
    EXPECT_EQ(satz->getTeil3(), std::string(11, 'c'));
    // Even a part that is cut keeps a closing zero: at 13, at 14 + 11 = 25 and at 26 + 11 = 37.
    EXPECT_EQ(satz->bytes()[13], '\0');
    EXPECT_EQ(satz->bytes()[25], '\0');
    EXPECT_EQ(satz->bytes()[37], '\0');
    EXPECT_EQ(satz->getBuchstabe(), '\0');
}

TEST(OrdnungsBegriffSatz, CopyTakesTheNewFirstPartAndTheLetterO) {
    kesu::data::SpeicherSteuerFall fall;
    fall.ordnungsBegriffTeile = kesu::data::OrdnungsBegriffTeile("alt", "zwei", "drei");
    const auto vorlage = checkORLU::erzeugeOrdnungsBegriffSatz(fall);
    const auto kopie = checkORLU::kopiereOrdnungsBegriffSatz("neu", *vorlage);
    EXPECT_EQ(kopie->getTeil1(), "neu");
    EXPECT_EQ(kopie->getTeil2(), "zwei");
    EXPECT_EQ(kopie->getTeil3(), "drei");
    // A freshly built block has a zero here; only the copy carries the letter.
    EXPECT_EQ(kopie->getBuchstabe(), 'O');
}

}  // namespace
