// What the documents show without an XML parser (the Windows build has none):
// declaration, root, counts of the running content, the parts all years share.
#include <gtest/gtest.h>

#include <sstream>

#include "printtemplates/Druckvorlagen.h"

namespace {

using orlutest::dokument;

// getline drops the line feed and adds no entry after a final one: "a\nb\n" gives "a" and "b".
// Empty lines in between stay as empty strings, and a carriage return would stay at the end of its
// line.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> ergebnis;
    std::istringstream strom(text);
    std::string zeile;
    while (std::getline(strom, zeile)) ergebnis.push_back(zeile);
    return ergebnis;
}

// Counts lines, not occurrences: anfang must be the first thing after the leading blanks, so a
// second tag on the same line is not counted. The blank that ends the callers' "<feld " keeps out
// longer tag names with the same beginning.
int zeilenMit(const std::string& text, const std::string& anfang) {
    int anzahl = 0;
    for (const auto& zeile : zeilen(text)) {
        const auto einzug = zeile.find_first_not_of(' ');
        // An empty or all-blank line gives npos, which compare would answer with an out_of_range
        // exception, so it is tested first.
        if (einzug != std::string::npos && zeile.compare(einzug, anfang.size(), anfang) == 0) ++anzahl;
    }
    return anzahl;
}

// The document without its root's start tag and without the running content.
std::string festeTeile(const std::string& text) {
    const auto laufdaten = text.find("  <laufdaten>\n");
    const auto ende = text.find("  </laufdaten>\n");
    const auto wurzel = text.find("<kesuprint ");
    // With a marker missing the text comes back uncut, which the EXPECT_NE of the comparison test
    // then reports.
    if (laufdaten == std::string::npos || ende == std::string::npos || wurzel == std::string::npos) return text;
    const auto wurzelEnde = text.find('\n', wurzel);
    // Joins three pieces: the text before the root, the text from the line feed after the root's
    // start tag up to the running content, and the rest from the closing laufdaten tag on. This
    // needs the root's start tag on one line, ahead of the running content.
    return text.substr(0, wurzel) + text.substr(wurzelEnde, laufdaten - wurzelEnde) + text.substr(ende);
}

TEST(DruckvorlagenText, BeginsWithTheDeclarationAndTheRootOfItsYear) {
    for (const auto& jahr : orlutest::jahresvorlagen()) {
        SCOPED_TRACE(jahr.jahr);
        const auto z = zeilen(dokument(jahr.jahr));
        ASSERT_GE(z.size(), 2u);
        EXPECT_EQ(z[0], "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>");
        EXPECT_EQ(z[1], "<kesuprint template=\"orlu\" ks-veranlagungszeitraum=\"" + std::to_string(jahr.jahr) +
                            "\" ks-datenart=\"77\" ks-label=\"" + jahr.label + "\">");
        // As zeilen adds no empty entry for a final line feed, the last entry is the closing tag
        // with or without one.
        EXPECT_EQ(z.back(), "</kesuprint>");
    }
}

TEST(DruckvorlagenText, RunningContentHasTheBlocksFieldsAndRowGroupsOfItsYear) {
    for (const auto& jahr : orlutest::jahresvorlagen()) {
        SCOPED_TRACE(jahr.jahr);
        const auto& text = dokument(jahr.jahr);
        EXPECT_EQ(zeilenMit(text, "<block "), jahr.bloecke);
        EXPECT_EQ(zeilenMit(text, "<feld "), jahr.felder);
        EXPECT_EQ(zeilenMit(text, "<mzi "), jahr.zeilengruppen);
    }
}

TEST(DruckvorlagenText, AllButTheRunningContentIsTheSameInEveryYear) {
    const auto erwartet = festeTeile(dokument(2008));
    // Proves that something was really cut; otherwise the comparisons below would be between whole
    // documents.
    EXPECT_NE(erwartet, dokument(2008));
    EXPECT_EQ(festeTeile(dokument(2009)), erwartet);
    EXPECT_EQ(festeTeile(dokument(2010)), erwartet);
}

TEST(DruckvorlagenText, IsIndentedByTwoBlanksWithoutTabsOrCarriageReturns) {
    for (const auto& jahr : orlutest::jahresvorlagen()) {
        SCOPED_TRACE(jahr.jahr);
        const auto& text = dokument(jahr.jahr);
        EXPECT_EQ(text.find('\t'), std::string::npos);
        EXPECT_EQ(text.find('\r'), std::string::npos);
        for (const auto& zeile : zeilen(text)) {
            const auto einzug = zeile.find_first_not_of(' ');
            ASSERT_NE(einzug, std::string::npos) << "blank line";
            // The position of the first non-blank equals the number of leading blanks: 4 passes, 3
            // fails. The first bad line ends the test.
            ASSERT_EQ(einzug % 2, 0u) << zeile;
        }
    }
}

}  // namespace
