/*
 * Pins down the field record Feld and its key FeldJahrKey. A key is made from a record and holds
 * the year text and the field key but no sort id, so records that differ only in sort id get equal
 * keys. Ordering compares the year first and then the field key, both as text.
 */
#include "fieldinfo/Feld.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace checkORLU {
namespace {

TEST(FeldJahrKey, OrdersByYearTextThenFieldKey) {
    struct Fall {
        const char* name;
        FeldJahrKey a;
        FeldJahrKey b;
        bool kleiner;
    };
    // Text order and number order part where lengths differ: "10000" sorts before "2008" because
    // '1' is less than '2'.
    const std::vector<Fall> faelle = {
        {"earlier year wins over larger key", FeldJahrKey("2008", "6000010"), FeldJahrKey("2009", "0100070"), true},
        {"later year is not less despite smaller key", FeldJahrKey("2009", "0100070"), FeldJahrKey("2008", "6000010"),
         false},
        {"same year, smaller key", FeldJahrKey("2009", "0100070"), FeldJahrKey("2009", "6000010"), true},
        {"same year, larger key", FeldJahrKey("2009", "6000010"), FeldJahrKey("2009", "0100070"), false},
        {"equal keys", FeldJahrKey("2009", "6000010"), FeldJahrKey("2009", "6000010"), false},
        {"year texts compare as texts, not numbers", FeldJahrKey("10000", "6000010"), FeldJahrKey("2008", "6000010"),
         true},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fall.a < fall.b, fall.kleiner) << fall.name;
    }
}

TEST(FeldJahrKey, StreamOutputEndsTheLine) {
    std::ostringstream text;
    text << FeldJahrKey("2009", "6000027");
    EXPECT_EQ(text.str(), "FeldJahrKey:={Jahr=2009, Feldkennung=6000027}\n");
}

TEST(Feld, KeyOfAFieldLeavesOutTheSortId) {
    Feld feld("2010", "6017395");
    feld.sortId = 77002;
    // Covers both ways to a key, the record's getter and the constructor that takes the record.
    for (const FeldJahrKey& key : {feld.getFeldJahrKey(), FeldJahrKey(feld)}) {
        EXPECT_EQ(key.getJahr(), "2010");
        EXPECT_EQ(key.getFeldkennung(), "6017395");
    }
}

TEST(Feld, CopyAssignmentTakesAllThreeMembers) {
    Feld quelle("2008", "0100070");
    quelle.sortId = 77001;
    // Starts with a different year and key, so a member that the assignment skipped would show.
    Feld ziel("2010", "6000010");
    ziel = quelle;
    EXPECT_EQ(ziel.Jahr, "2008");
    EXPECT_EQ(ziel.Feldkennung, "0100070");
    EXPECT_EQ(ziel.sortId, 77001u);
}

}  // namespace
}  // namespace checkORLU
