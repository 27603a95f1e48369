// The send-mode pre-check on the signature field 6000021.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "checks/CheckDriver.h"
#include "kesu/data/SpeicherSteuerFall.h"
#include "MeldungAusgabe.h"

namespace {

using kesu::data::Meldung;

// The key list holds question marks instead of the field key, which appears only in the text. The
// umlaut is the single byte FC; the escape ends there because r is not a hex digit.
const Meldung kAuthFehlt{"addFeldlistenFehler", 0, "0", 10442, "10442", {"???????"}, 0, 0, 0,
                         "Vorgang send-Auth aber Feldkennung 6000021 f\xFCr Signatur/Authentifizierung nicht gesetzt"};
// Here the key list does name the field, and the text leaves it out.
const Meldung kNoSigGesetzt{"addFeldlistenFehler", 0, "0", 10441, "10441", {"6000021"}, 0, 0, 0,
                            "Vorgang send-NoSig aber Feldkennung f\xFCr Signatur/Authentifizierung gesetzt"};

struct Fall {
    const char* name;
    // Only modes 1 and 2 lead to a report in the table.
    int32_t vorgang;
    // Without a value the field is not set at all, which is a different case from an empty text.
    std::optional<std::string> signatur;  // field 6000021 at instance 1, row 1
    std::vector<Meldung> erwartet;
};

// Only the upper-case X counts as a signature. In mode 2 a lower-case x or an empty text is
// reported just like an absent field, and in mode 1 a lower-case x passes.
const Fall kFaelle[] = {
    {"send with authentication, field absent", 2, std::nullopt, {kAuthFehlt}},
    {"send with authentication, lower-case x", 2, "x", {kAuthFehlt}},
    {"send with authentication, empty value", 2, "", {kAuthFehlt}},
    {"send with authentication, X passes", 2, "X", {}},
    {"send without signature, X is reported", 1, "X", {kNoSigGesetzt}},
    {"send without signature, field absent passes", 1, std::nullopt, {}},
    {"send without signature, other value passes", 1, "x", {}},
    {"mode 0 always passes", 0, "X", {}},
    {"mode 3 always passes", 3, std::nullopt, {}},
};

TEST(SignaturPruefung, ReportsByModeAndValue) {
    for (const Fall& fall : kFaelle) {
        kesu::data::SpeicherSteuerFall steuerFall;
        steuerFall.vorsatz.vorgang = fall.vorgang;
        if (fall.signatur) steuerFall.setzeFeld("6000021", 1, 1, *fall.signatur);
        kesu::data::AufzeichnenderFehlerSammler sammler;
        const bool ergebnis = checkORLU::pruefeSignaturFeld(steuerFall, "6000021", sammler);
        // The check answers true exactly when it has nothing to report.
        EXPECT_EQ(ergebnis, fall.erwartet.empty()) << fall.name;
        EXPECT_EQ(sammler.meldungen(), fall.erwartet) << fall.name;
    }
}

TEST(SignaturPruefung, SignatureAtAnotherAddressDoesNotCount) {
    kesu::data::SpeicherSteuerFall steuerFall;
    steuerFall.vorsatz.vorgang = 2;
    // The signature lies at form instance 2, while the check looks at instance 1, row 1; in mode 2
    // it is therefore reported as missing.
    steuerFall.setzeFeld("6000021", 2, 1, "X");
    kesu::data::AufzeichnenderFehlerSammler sammler;
    EXPECT_FALSE(checkORLU::pruefeSignaturFeld(steuerFall, "6000021", sammler));
    EXPECT_EQ(sammler.meldungen(), std::vector<Meldung>{kAuthFehlt});
}

}  // namespace
