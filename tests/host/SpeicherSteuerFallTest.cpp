// The stand-in's in-memory tax case, as far as the plug-in relies on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/KesuDate.h"
#include "kesu/data/SpeicherSteuerFall.h"

namespace {

using kesu::data::SpeicherSteuerFall;
using kesu::kesubasis::FeldSchluessel;
using kesu::kesubasis::KesuNumber;

// A row with a null wert stands for a field that was never set, which is a different case from an
// empty text: both amounts are zero, but only the empty text counts as found.
struct ZahlFall {
    const char* name;
    const char* wert;  // null: field absent
    KesuNumber erwartet;
};

TEST(SpeicherSteuerFall, AmountsOfAbsentAndNonNumericFieldsAreZero) {
    const ZahlFall faelle[] = {
        {"absent", nullptr, KesuNumber(0)},
        {"empty", "", KesuNumber(0)},
        {"no number", "abc", KesuNumber(0)},
        {"decimal comma", "12,50", KesuNumber("12,5")},
        {"negative", "-3", KesuNumber(-3)},
    };
    for (const ZahlFall& f : faelle) {
        SpeicherSteuerFall fall;
        // Each row gets a fresh case, so nothing is left over from the row before. Passing the
        // null on would build a text from a null pointer, hence the test of f.wert.
        if (f.wert) fall.setzeFeld("6000101", 1, 1, f.wert);
        bool gefunden = false;
        // The found flag reports presence, not whether the text is a number: "abc" gives gefunden
        // true and amount 0, the absent field gives false and 0. The amounts compare by value, so
        // "12,50" equals "12,5".
        const KesuNumber& zahl = fall.getFeldZahl(gefunden, "6000101", 1, 1);
        EXPECT_EQ(gefunden, f.wert != nullptr) << f.name;
        EXPECT_TRUE(zahl == f.erwartet) << f.name << ": " << zahl.toString(2, false, KesuNumber::KAUFMAENNISCH);
    }
}

TEST(SpeicherSteuerFall, AbsentFieldReadsAsEmptyText) {
    SpeicherSteuerFall fall;
    // Starts as true so that the check below proves the call itself clears the flag.
    bool gefunden = true;
    EXPECT_EQ(fall.getFeldWert(gefunden, "6000101", 1, 1), "");
    EXPECT_FALSE(gefunden);
    EXPECT_FALSE(fall.hatFeld("6000101", 1, 1));
}

TEST(SpeicherSteuerFall, QualifierMinusOneCountsAsZero) {
    SpeicherSteuerFall fall;
    FeldSchluessel schluessel("6000101", 2, 3);
    // The value is written under -1 and then found under both 0 and -1, but not under 1. The
    // record of written values holds the normalised 0, so code that reads the record never meets
    // the -1 of this key.
    schluessel.setQualifier(-1);
    fall.setFeldWert(schluessel, "7", true);
    EXPECT_TRUE(fall.hatFeld(0, "6000101", 2, 3));
    EXPECT_TRUE(fall.hatFeld(-1, "6000101", 2, 3));
    EXPECT_TRUE(fall.hatFeld(std::string("6000101"), 2, 3));
    EXPECT_FALSE(fall.hatFeld(1, "6000101", 2, 3));
    // Stops the test here if nothing was recorded, because the next line reads element 0.
    ASSERT_EQ(fall.geschriebeneWerte().size(), 1u);
    EXPECT_EQ(fall.geschriebeneWerte()[0].qualifier, 0);
}

TEST(SpeicherSteuerFall, WrittenValueReplacesTheOldOneAndItsAmount) {
    SpeicherSteuerFall fall;
    fall.setzeFeld("6000101", 1, 1, "1");
    bool gefunden = false;
    // The reference is taken before the write and read again after it. The case must therefore
    // update the amount in place: zahl goes from 1 to 5 without a second getFeldZahl, and a write
    // that replaced the stored entry would leave the reference dangling.
    const KesuNumber& zahl = fall.getFeldZahl(gefunden, "6000101", 1, 1);
    fall.setFeldWert(FeldSchluessel("6000101", 1, 1), "5", true);
    EXPECT_EQ(fall.wert("6000101", 1, 1), std::string("5"));
    EXPECT_TRUE(zahl == 5);
}

TEST(SpeicherSteuerFall, IteratorWalksInAddressOrderAndShowsWrittenValues) {
    SpeicherSteuerFall fall;
    // Stored in an order that is not the expected one, so the walk has to sort: first by key, then
    // by instance. That puts 6000101/1/3 before 6000101/2/1 although its row is higher, and
    // 6000102 last although it was stored first.
    fall.setzeFeld("6000102", 1, 1, "b");
    fall.setzeFeld("6000101", 2, 1, "a2");
    fall.setzeFeld("6000101", 1, 3, "a1");
    kesu::data::FeldIterator* iterator = fall.getFeldIterator();
    std::vector<std::string> gesehen;
    for (; iterator->gueltig == 1; iterator->weiter()) {
        // Writes to the field the iterator stands on. The iterator has to stay usable through
        // this, and the getWert that follows must read the new text, so "a1" is seen as "a1!".
        fall.setFeldWert(iterator->getFeldSchluessel(), iterator->getWert() + "!", true);
        gesehen.push_back(iterator->getFeldkennung() + "/" + std::to_string(iterator->getLfdNr()) + "/" +
                          std::to_string(iterator->getZeile()) + "=" + iterator->getWert());
    }
    EXPECT_EQ(gesehen, (std::vector<std::string>{"6000101/1/3=a1!", "6000101/2/1=a2!", "6000102/1/1=b!"}));
    // Another step beyond the end is allowed and leaves gueltig at 0. Asking the case for its
    // iterator again begins a new walk at the first field.
    iterator->weiter();
    EXPECT_EQ(iterator->gueltig, 0);
    EXPECT_EQ(fall.getFeldIterator()->gueltig, 1);
}

TEST(SpeicherSteuerFall, EmptyCaseHasNoValidIterator) {
    SpeicherSteuerFall fall;
    EXPECT_EQ(fall.getFeldIterator()->gueltig, 0);
}

TEST(SpeicherSteuerFall, OrdnungsbegriffIsKeptApartFromTheCaseParts) {
    SpeicherSteuerFall fall;
    // Two separate values: the parts the case was given and the one handed to setOrdnungsBegriff.
    // Setting "neu" must not overwrite "steuer", and it can be read back through
    // gesetzterOrdnungsBegriff.
    fall.ordnungsBegriffTeile = kesu::data::OrdnungsBegriffTeile("steuer", "zwei", "drei");
    fall.setOrdnungsBegriff(kesu::data::OrdnungsBegriffDaten(kesu::data::OrdnungsBegriffTeile("neu", "b", "c"),
                                                             kesu::kesuplugin::Unterfallart(77),
                                                             kesu::kesuplugin::Veranlagungszeitraum(2009, "YYYY")));
    EXPECT_EQ(fall.ordnungsBegriffTeile.getTeil1(), "steuer");
    ASSERT_TRUE(fall.gesetzterOrdnungsBegriff().has_value());
    EXPECT_EQ(fall.gesetzterOrdnungsBegriff()->getTeile().getTeil1(), "neu");
}

TEST(SpeicherSteuerFall, TimeStampsGiveANewDateOrFalse) {
    SpeicherSteuerFall fall;
    fall.vorsatz.zeitstempel2 = "03.02.2010 04:05:06";
    // Null at first, so the check after the failed call shows that getZeitstempel1 left the
    // pointer alone. Only the second time stamp has been set.
    kesu::util::KesuDate* datum = nullptr;
    EXPECT_FALSE(fall.getZeitstempel1(datum));
    EXPECT_EQ(datum, nullptr);
    ASSERT_TRUE(fall.getZeitstempel2(datum));
    // The caller owns the date it receives and has to delete it, which the unique_ptr does even
    // when the check below fails.
    const std::unique_ptr<kesu::util::KesuDate> eigenes(datum);
    EXPECT_EQ(eigenes->format("%Y%m%d %H%M%S"), "20100203 040506");
}

TEST(SpeicherSteuerFall, FormCounts) {
    SpeicherSteuerFall fall;
    fall.setzeVordruckAnzahl("ORLU", 3);
    EXPECT_EQ(fall.getVordruckAnzahl(kesu::kesubasis::VordruckId("ORLU")), 3);
    // For the same second argument 0 the answer follows the count: true for the form set to 3,
    // false for the one that was never set and counts 0.
    EXPECT_TRUE(fall.hatVordruck(kesu::kesubasis::VordruckId("ORLU"), 0));
    EXPECT_EQ(fall.getVordruckAnzahl(kesu::kesubasis::VordruckId("ESt1A")), 0);
    EXPECT_FALSE(fall.hatVordruck(kesu::kesubasis::VordruckId("ESt1A"), 0));
}

// The benchmark sets the validation's cost against this count.
TEST(SpeicherSteuerFall, CountsEveryLookupAndEveryValueReadInAWalk) {
    SpeicherSteuerFall fall;
    fall.setzeFeld("6000101", 1, 1, "1");
    fall.setzeFeld("6000201", 1, 1, "2");
    bool gefunden = false;
    fall.getFeldWert(gefunden, "6000101", 1, 1);
    // No such field is stored, but the lookup still counts. With one getFeldWert, one getFeldZahl
    // and three forms of hatFeld the counter reaches 5.
    fall.getFeldZahl(gefunden, "6000999", 1, 1);
    fall.hatFeld("6000101", 1, 1);
    fall.hatFeld(std::string("6000101"), 1, 1);
    fall.hatFeld(0, "6000101", 1, 1);
    EXPECT_EQ(fall.feldZugriffe(), 5u);
    kesu::data::FeldIterator* feld = fall.getFeldIterator();
    // Two fields are stored and getWert is called once on each, so the count goes from 5 to 7.
    // Getting the iterator, testing gueltig and stepping on add nothing.
    for (; feld->gueltig == 1; feld->weiter()) feld->getWert();
    EXPECT_EQ(fall.feldZugriffe(), 7u);
    // Setting up and looking from outside are no lookups of the plug-in.
    fall.setzeFeld("6000301", 1, 1, "3");
    fall.wert("6000101", 1, 1);
    EXPECT_EQ(fall.feldZugriffe(), 7u);
}

}  // namespace
