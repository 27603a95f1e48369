// The flag store of the validation service's base class.
#include "base/ValidierungsService.h"

#include <gtest/gtest.h>

namespace {

using kesu::pluginbasis::intern::ValidierungsService;

// Gives validate a body so that the flag functions can be tested on an object; its result 0 plays
// no part in these tests.
class Dienst : public ValidierungsService {
public:
    int validate(kesu::data::KESUSteuerFallBase&, const kesu::kesuplugin::Unterfallart&,
                 const kesu::kesuplugin::Veranlagungszeitraum&, kesu::data::FehlerSammler&, void*, void*) override {
        return 0;
    }
};

// Knows every even id besides the registered ones.
class GeraderDienst : public Dienst {
public:
    // Falls back to the base class, so ids added through registerId stay known even when they are
    // odd.
    bool isKnown(const int& id) const override { return id % 2 == 0 || Dienst::isKnown(id); }
};

TEST(ValidierungsServiceTest, StoresFlagsOnlyForRegisteredIds) {
    Dienst dienst;
    dienst.registerId(7);
    EXPECT_TRUE(dienst.isKnown(7));
    EXPECT_TRUE(dienst.setFlag(7, true));
    EXPECT_TRUE(dienst.getFlag(7));
    EXPECT_TRUE(dienst.setFlag(7, false));
    EXPECT_FALSE(dienst.getFlag(7));
    // Id 8 was not registered: the setter refuses it and the getter answers false.
    EXPECT_FALSE(dienst.setFlag(8, true));
    EXPECT_FALSE(dienst.getFlag(8));
}

TEST(ValidierungsServiceTest, SetFlagAsksTheSubclassWhichIdsAreKnown) {
    GeraderDienst dienst;
    // No id is registered here, so 8 can be accepted only through the override, while the odd 9 is
    // refused.
    EXPECT_TRUE(dienst.setFlag(8, true));
    EXPECT_TRUE(dienst.getFlag(8));
    EXPECT_FALSE(dienst.setFlag(9, true));
    EXPECT_FALSE(dienst.getFlag(9));
}

}  // namespace
