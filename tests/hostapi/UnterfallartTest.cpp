/*
 * Builds values from a code or from a text and checks the code, the name and the order that
 * result. A text that is not a number gets the code -99, and this decides how two values are
 * compared later: by code if both have one, otherwise by lower-cased name. A text that looks
 * numeric but cannot be converted strictly makes the constructor throw.
 */
#include "hostapi/Unterfallart.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

namespace {

using kesu::kesuplugin::Unterfallart;

// The name keeps the text as it was given, while the code is the converted number: "+12" has code
// 12 but name "+12". An empty text is treated like "abc" and gets -99.
TEST(Unterfallart, Construction) {
    const struct {
        const char* name;
        Unterfallart wert;
        int32_t code;
        const char* text;
    } faelle[] = {
        {"from a code", Unterfallart(77), 77, "77"},
        {"from a negative code", Unterfallart(-5), -5, "-5"},
        {"from a non-numeric text", Unterfallart("abc"), -99, "abc"},
        {"from a numeric text", Unterfallart("77"), 77, "77"},
        {"from a signed numeric text", Unterfallart("+12"), 12, "+12"},
        {"from an empty text", Unterfallart(""), -99, ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(fall.wert.getCode(), fall.code);
        EXPECT_EQ(fall.wert.getName(), fall.text);
    }
}

// The constructor does not fall back to -99 here, so a caller that passes on unchecked text has to
// expect the exception.
TEST(Unterfallart, PaddedNumericTextLetsTheConversionErrorEscape) {
    // Numeric after trimming, but the strict conversion sees the blank.
    EXPECT_THROW(Unterfallart(" 77"), boost::bad_lexical_cast);
}

// For 77 against "Abc" the names are compared, and "77" sorts before "abc" because digits come
// before letters. "b" against "A" is compared as "b" against "a" and gives 1.
TEST(Unterfallart, Ordering) {
    const struct {
        const char* name;
        Unterfallart a;
        Unterfallart b;
        int erwartet;
    } faelle[] = {
        {"codes decide", Unterfallart(10), Unterfallart(77), -1},
        {"equal codes", Unterfallart(77), Unterfallart("77"), 0},
        {"greater code", Unterfallart(78), Unterfallart(77), 1},
        {"names decide when one has no code", Unterfallart(77), Unterfallart("Abc"), -1},
        {"names compare lower-cased", Unterfallart("ABC"), Unterfallart("abc"), 0},
        {"later name", Unterfallart("b"), Unterfallart("A"), 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(fall.a.vergleiche(fall.b), fall.erwartet);
        // Swapping the two sides must negate the result, otherwise sorting by this order would be
        // inconsistent.
        EXPECT_EQ(fall.b.vergleiche(fall.a), -fall.erwartet);
    }
}

}  // namespace
