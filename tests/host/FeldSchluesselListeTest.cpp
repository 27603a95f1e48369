/*
 * Checks how a text of field keys separated by semicolons becomes a list. Valid texts are parsed
 * through both overloads and compared with the expected keys. Malformed texts must throw an
 * exception that quotes the offending piece. The remaining tests fix what a list holds after a
 * second parse: success replaces its keys, failure leaves them as they were.
 */
#include "hostapi/FeldSchluesselListe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kesu/exception/KesuException.h"

namespace {

using kesu::exception::KesuInvalidFormatException;
using kesu::kesubasis::FeldSchluesselListe;

// count keys "6000001;6000002;..."
std::string schluesselText(int anzahl) {
    std::string text;
    // The separator goes between keys only, since a trailing one would make the text invalid.
    for (int i = 1; i <= anzahl; ++i) {
        if (i > 1) text += ";";
        text += std::to_string(6000000 + i);
    }
    return text;
}

// The expected counterpart of schluesselText: for the same count it must produce the same keys,
// such as 6000001 and 6000002 for 2.
std::vector<std::string> schluesselListe(int anzahl) {
    std::vector<std::string> liste;
    for (int i = 1; i <= anzahl; ++i) liste.push_back(std::to_string(6000000 + i));
    return liste;
}

struct GueltigerFall {
    const char* name;
    std::string text;
    std::vector<std::string> erwartet;
};

TEST(FeldSchluesselListeTest, ParsesKeysAndTheWildcard) {
    // Thirty-four keys is the longest list accepted; thirty-five is among the rejected cases
    // below. Repeated keys are kept, and the wildcard of seven question marks is as long as a key
    // but must stand alone.
    const std::vector<GueltigerFall> faelle = {
        {"one key", "6000027", {"6000027"}},
        {"two keys", "6000026;6000027", {"6000026", "6000027"}},
        {"the same key twice", "6000027;6000027", {"6000027", "6000027"}},
        {"thirty-four keys", schluesselText(34), schluesselListe(34)},
        {"wildcard", "???????", {"???????"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FeldSchluesselListe liste;
        EXPECT_EQ(liste.parseFeldSchluesselListe(fall.text), static_cast<int32_t>(fall.erwartet.size()));
        EXPECT_EQ(liste.getFeldkennungen(), fall.erwartet);
        // The text carries nothing but the key, so the other parts of each entry have to be zero.
        for (const auto& schluessel : liste.getSchluessel()) {
            EXPECT_EQ(schluessel.getQualifier(), 0);
            EXPECT_EQ(schluessel.getLfdNr(), 0);
            EXPECT_EQ(schluessel.getZeile(), 0);
        }
        FeldSchluesselListe ausCText;
        EXPECT_EQ(ausCText.parseFeldSchluesselListe(fall.text.c_str()), static_cast<int32_t>(fall.erwartet.size()));
        EXPECT_EQ(ausCText.getFeldkennungen(), fall.erwartet);
    }
}

struct UngueltigerFall {
    const char* name;
    std::string text;
    std::string genannterTeil;  // the piece the message must quote
};

TEST(FeldSchluesselListeTest, RejectsMalformedListsNamingThePiece) {
    // Pieces are not trimmed, and empty ones count: "6000027;" splits into a valid key and an
    // empty piece, quoted as two quotation marks. For thirty-five keys the message names 6000035,
    // the first key beyond the limit.
    const std::vector<UngueltigerFall> faelle = {
        {"empty text", "", "\"\""},
        {"key of six characters", "600002", "\"600002\""},
        {"key of eight characters", "6000026;60000270", "\"60000270\""},
        {"key with a blank", "6000026; 6000027", "\" 6000027\""},
        {"trailing separator", "6000027;", "\"\""},
        {"leading separator", ";6000027", "\"\""},
        {"empty piece between separators", "6000026;;6000027", "\"\""},
        {"thirty-five keys", schluesselText(35), "\"6000035\""},
        {"wildcard before a key", "???????;6000027", "\"???????\""},
        {"wildcard after a key", "6000027;???????", "\"???????\""},
        {"wildcard twice", "???????;???????", "\"???????\""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FeldSchluesselListe liste;
        try {
            liste.parseFeldSchluesselListe(fall.text);
            // Reached only when the malformed text was accepted.
            ADD_FAILURE() << "no exception";
        } catch (const KesuInvalidFormatException& e) {
            EXPECT_NE(std::string(e.what()).find(fall.genannterTeil), std::string::npos) << e.what();
        }
        EXPECT_TRUE(liste.getSchluessel().empty());
    }
}

TEST(FeldSchluesselListeTest, NullTextThrows) {
    FeldSchluesselListe liste;
    // The cast selects the overload for C strings, which is the one that can receive a null
    // pointer.
    EXPECT_THROW(liste.parseFeldSchluesselListe(static_cast<const char*>(nullptr)), KesuInvalidFormatException);
}

TEST(FeldSchluesselListeTest, ParsingAgainReplacesTheKeys) {
    FeldSchluesselListe liste;
    liste.parseFeldSchluesselListe("6000026;6000027");
    // The result counts the keys of this parse, not those of the earlier one.
    EXPECT_EQ(liste.parseFeldSchluesselListe("6000028"), 1);
    EXPECT_EQ(liste.getFeldkennungen(), std::vector<std::string>{"6000028"});
}

TEST(FeldSchluesselListeTest, FailedParseKeepsThePreviousKeys) {
    FeldSchluesselListe liste;
    liste.parseFeldSchluesselListe("6000026;6000027");
    // The first piece is valid and only "x" fails, so the parser may replace the old keys only
    // after the whole text has been read.
    EXPECT_THROW(liste.parseFeldSchluesselListe("6000028;x"), KesuInvalidFormatException);
    EXPECT_EQ(liste.getFeldkennungen(), (std::vector<std::string>{"6000026", "6000027"}));
}

}  // namespace
