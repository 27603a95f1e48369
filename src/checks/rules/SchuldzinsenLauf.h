#pragma once
// One ORLU form instance in the interest-on-debts rule set: the rule set's
// arguments, the instance, and the report shapes its rules share.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

#include "checks/BlockZeiger.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

struct SchuldzinsenLauf {
    kesu::data::KESUSteuerFallBase& steuerFall;
    BlockZeiger block;
    const std::string& jahrText;
    int32_t jahr;
    kesu::data::FehlerSammler& fehlerSammler;
    int32_t& fehlerFlag;
    int32_t lfdNr;
    std::string lfdNrText;  // "00001"
};

// Year gates of the rule tables.
constexpr int32_t kAlleJahre = std::numeric_limits<int32_t>::min();
constexpr int32_t kOffenesEnde = std::numeric_limits<int32_t>::max();

// The case argument holds the field in the given row of the instance.
bool hat(const SchuldzinsenLauf& lauf, const std::string& feldkennung, int32_t zeile = 1);

// Sets the flag once, then one list report (rule code 1) per key at row "01"
// of the instance, through the current sink.
void meldeListe(const SchuldzinsenLauf& lauf, uint32_t fehlerNummer, std::initializer_list<const char*> feldkennungen);
// Sets the flag, then a field report at row 1 with the rule name as its code,
// to the sink argument.
void meldeBenannt(const SchuldzinsenLauf& lauf, const std::string& regelName, uint32_t fehlerNummer,
                  const std::string& feldkennung);

}  // namespace checkORLU
