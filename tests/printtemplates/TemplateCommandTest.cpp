// orlu-host template: the inflated document of a year, to a file or to standard output.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "kesu/kesuplugin/PluginBibliothek.h"
#include "printtemplates/Druckvorlagen.h"
#include "support/HostProgramm.h"

namespace {

using orlutest::fuehreOrluHostAus;

// Binary mode keeps line ends from being translated on Windows, so the comparison is byte for
// byte. A file that cannot be opened gives an empty string, not an error.
std::string leseDatei(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

TEST(TemplateCommand, WritesTheInflatedDocumentOfEachYearToTheFileGiven) {
    for (const auto& jahr : orlutest::jahresvorlagen()) {
        SCOPED_TRACE(jahr.jahr);
        const std::string datei =
            kesu::kesuplugin::programmVerzeichnis() + "template-" + std::to_string(jahr.jahr) + ".xml";
        // A file left by an earlier run could otherwise pass for the output of this one. The
        // result is ignored, as there is usually nothing to remove.
        std::remove(datei.c_str());
        const auto ergebnis = fuehreOrluHostAus({"template", std::to_string(jahr.jahr), "--out", datei}, true);
        EXPECT_EQ(ergebnis.exitStatus, 0) << ergebnis.ausgabe;
        EXPECT_EQ(ergebnis.ausgabe, "");
        const auto& erwartet = orlutest::dokument(jahr.jahr);
        // leseDatei returns an empty string for a missing file, so an empty expectation would let
        // the comparison below pass without any file written.
        ASSERT_FALSE(erwartet.empty());
        // EXPECT_TRUE over == keeps a mismatch from printing both documents in full, as EXPECT_EQ
        // would.
        EXPECT_TRUE(leseDatei(datei) == erwartet) << "the file differs from the inflated stream";
        std::remove(datei.c_str());
    }
}

TEST(TemplateCommand, WritesTheDocumentToStandardOutputWithoutAFile) {
    const auto ergebnis = fuehreOrluHostAus({"template", "2010"});
    EXPECT_EQ(ergebnis.exitStatus, 0);
    // The whole output must equal the document, so one extra line or a changed line end fails the
    // test.
    EXPECT_TRUE(ergebnis.ausgabe == orlutest::dokument(2010)) << "standard output differs from the inflated stream";
}

TEST(TemplateCommand, RefusesBadCalls) {
    struct Fall {
        const char* was;
        std::vector<std::string> argumente;
    };
    // The cases cover the year (missing, without a template, not a number) and the option
    // (unknown, without its value, with an empty value). The option cases use 2009, a year that
    // has a template, so that only the option can be the reason for refusal.
    const std::vector<Fall> faelle = {
        {"no year", {"template"}},
        {"a year without a template", {"template", "2011"}},
        {"no year but text", {"template", "zehn"}},
        {"an unknown option", {"template", "2009", "--into", "x.xml"}},
        {"--out without a file", {"template", "2009", "--out"}},
        {"--out with an empty file name", {"template", "2009", "--out", ""}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const auto ergebnis = fuehreOrluHostAus(fall.argumente, true);
        EXPECT_EQ(ergebnis.exitStatus, 2);
        // Only the beginning of the message is checked, which leaves its wording free; the full
        // output appears when the check fails.
        EXPECT_EQ(ergebnis.ausgabe.rfind("orlu-host: ", 0), 0u) << ergebnis.ausgabe;
    }
}

}  // namespace
