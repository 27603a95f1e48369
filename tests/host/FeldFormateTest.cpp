#include "kesu/kesubasis/FeldFormate.h"

#include <memory>

#include <gtest/gtest.h>

#include "kesu/data/KennzahlMetaInformation.h"

namespace {

using namespace kesu::kesubasis;

// The meta-information object keeps its own copy; the copy must stay of the
// kind and with the values it was built with.
TEST(FeldFormate, TheMetaInformationKeepsACopyOfTheSameKind) {
    kesu::data::KennzahlMetaInformation meta;
    {
        const FeldFormatGeldMitCent geld(-1, "NurMinusVorzeichen", 2, -1, 12, 'Y', 'N', 'P');
        meta.setFormat(geld);
    }
    const auto* kopie = dynamic_cast<const FeldFormatGeldMitCent*>(meta.getFormat());
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->getVorzeichenModus(), "NurMinusVorzeichen");
    EXPECT_EQ(kopie->getZahl3(), 12);
    EXPECT_EQ(kopie->getFeldFormat().get(), 'P');
    meta.setFormat(FeldFormatJaNein("1", "2", 'Y'));
    EXPECT_EQ(dynamic_cast<const FeldFormatJaNein&>(*meta.getFormat()).getNeinWert(), "2");
    EXPECT_EQ(meta.getAufrufe(), (std::vector<std::string>{"setFormat", "setFormat"}));
}

}  // namespace
