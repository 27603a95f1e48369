/*
 * Tests row 1 of a form instance against two tables of rules and reports each breached rule by its
 * name, number and field. The kind of a rule decides which test verletzt applies and how the two
 * field lists are read. A paar rule works in one direction only, so fields that need each other
 * take two rows, as 604008 and 604009 do for 6001101 and 6006302. Both entry points use the same
 * loop and differ in their table alone.
 */
#include "checks/rules/schuldzinsen/Paarregeln2010.h"

#include <array>
#include <string>

#include "checks/Vorhandensein.h"
#include "hostapi/FeldSchluesselListe.h"

namespace checkORLU {
namespace {

enum class Paarart {
    paar,       // a trigger field present and none of the missing fields
    gleich,     // both fields present with different values, compared exactly
    teilweise,  // some but not all fields of the list present
};

using Felder = std::array<const char*, 3>;  // up to three keys, the rest nullptr

// Lists shorter than three keys are filled up with nullptr, which the loops over Felder skip.
struct Paarregel {
    uint32_t fehlerNummer;
    // Handed to the report beside the number and not derived from it: 606473 goes out as
    // Orlu_606472, 606849 as Orlu_606847 and 606839 as Orlu_606848.
    const char* regelName;  // for three rules not the error number's digits
    Paarart art;
    // A gleich rule must set the first two entries, since verschieden uses them without a test for
    // nullptr; a third one would not be read.
    Felder ausloeser;  // paar: the trigger fields; gleich: the two fields; teilweise: the list
    // One of these being present is enough to satisfy a paar rule: in 606409, 6012401 is content
    // with either 6012201 or 6012301.
    Felder fehlende;
    // Can be the trigger, as 6001101 in 604008, or the field that is absent, as 6007102 in 606473.
    const char* meldefeld;
};

constexpr Paarart P = Paarart::paar, E = Paarart::gleich, T = Paarart::teilweise;

// In the order in which they run.
constexpr Paarregel kErstePaare[] = {
    {604008, "Orlu_604008", P, {"6001101"}, {"6006302"}, "6001101"},
    {604009, "Orlu_604009", P, {"6006302"}, {"6001101"}, "6001101"},
    {604018, "Orlu_604018", P, {"6005201"}, {"6006301"}, "6005201"},
    {604019, "Orlu_604019", P, {"6006301"}, {"6005201"}, "6005201"},
    {604028, "Orlu_604028", P, {"6005501"}, {"6001201"}, "6005501"},
    {604029, "Orlu_604029", P, {"6001201"}, {"6005501"}, "6005501"},
    {604038, "Orlu_604038", P, {"6005601"}, {"6005301"}, "6005601"},
    {604039, "Orlu_604039", P, {"6005301"}, {"6005601"}, "6005601"},
    {607414, "Orlu_607414", T, {"6012401", "6012402"}, {}, "6012402"},
    {606473, "Orlu_606472", P, {"6013901"}, {"6007102"}, "6007102"},
    {606840, "Orlu_606840", P, {"6007071"}, {"6001901"}, "6001901"},
    {606846, "Orlu_606846", E, {"6001901", "6007071"}, {}, "6001901"},
    {606849, "Orlu_606847", P, {"6007227"}, {"6002001"}, "6002001"},
    {606839, "Orlu_606848", E, {"6002001", "6007227"}, {}, "6002001"},
    {607847, "Orlu_607847", P, {"6007371"}, {"6002201"}, "6002201"},
    {607848, "Orlu_607848", E, {"6002201", "6007371"}, {}, "6002201"},
    {607849, "Orlu_607849", P, {"6007372"}, {"6002101"}, "6002101"},
    {607850, "Orlu_607850", E, {"6002101", "6007372"}, {}, "6002101"},
    {607851, "Orlu_607851", P, {"6017399"}, {"6003302"}, "6003302"},
    {600859, "Orlu_600859", P, {"6005901", "6006901", "6005401"}, {"6006301"}, "6006301"},
    {606408, "Orlu_606408", P, {"6012201", "6012301"}, {"6012401"}, "6012401"},
    {606409, "Orlu_606409", P, {"6012401"}, {"6012201", "6012301"}, "6012401"},
    {606418, "Orlu_606418", P, {"6012501", "6012402"}, {"6012601"}, "6012601"},
    {606419, "Orlu_606419", P, {"6012601"}, {"6012501", "6012402"}, "6012601"},
    {606448, "Orlu_606448", P, {"6012701", "6012801"}, {"6013201"}, "6013201"},
    {606449, "Orlu_606449", P, {"6013201"}, {"6012701", "6012801"}, "6013201"},
    {606428, "Orlu_606428", P, {"6012901", "6013001", "6013202"}, {"6013301"}, "6013301"},
    {606429, "Orlu_606429", P, {"6013301"}, {"6012901", "6013001", "6013202"}, "6013301"},
    {606438, "Orlu_606438", P, {"6013301"}, {"6013401"}, "6013401"},
    {606439, "Orlu_606439", P, {"6013401"}, {"6013301"}, "6013401"},
    {606458, "Orlu_606458", P, {"6013501", "6013601"}, {"6013801"}, "6013801"},
    {606459, "Orlu_606459", P, {"6013801"}, {"6013501", "6013601"}, "6013801"},
    {606468, "Orlu_606468", P, {"6013901"}, {"6013401", "6013801"}, "6013901"},
    {606469, "Orlu_606469", P, {"6013401", "6013801"}, {"6013901"}, "6013901"},
};

// A table of its own because the column totals run between the two groups. Rules 606951 and 606952
// together require 6007071 to be present exactly when 6007039 or 6007059 is.
constexpr Paarregel kLetztePaare[] = {
    {606951, "Orlu_606951", P, {"6007039", "6007059"}, {"6007071"}, "6007071"},
    {606952, "Orlu_606952", P, {"6007071"}, {"6007039", "6007059"}, "6007071"},
    {606955, "Orlu_606955", P, {"6007319", "6007339", "6007359"}, {"6007371"}, "6007371"},
    {606956, "Orlu_606956", P, {"6007371"}, {"6007319", "6007339", "6007359"}, "6007371"},
    {606957, "Orlu_606957", P, {"6007321", "6007341", "6007361"}, {"6007372"}, "6007372"},
    {606958, "Orlu_606958", P, {"6007372"}, {"6007321", "6007341", "6007361"}, "6007372"},
};

// An empty list gives false, so a paar rule without missing fields would fire on its trigger
// alone.
bool einesVorhanden(const Formularlauf& lauf, const Felder& felder) {
    for (const char* feld : felder) {
        if (feld != nullptr && hat(lauf, feld)) return true;
    }
    return false;
}

bool verschieden(const Formularlauf& lauf, const char* erstes, const char* zweites) {
    // A missing side is no difference here. It is left to the paar rules: 606840 reports 6007071
    // without 6001901, and 606846 compares the two once both are there.
    if (!hat(lauf, erstes) || !hat(lauf, zweites)) return false;
    const double a = wert(lauf, erstes);
    const double b = wert(lauf, zweites);
    return !(a == b);  // no tolerance; unordered values differ too
}

bool teilweiseVorhanden(const Formularlauf& lauf, const Felder& felder) {
    std::string liste;
    for (const char* feld : felder) {
        // Puts the separator before every key but the first, so 607414 asks for "6012401;6012402"
        // and its unused third slot leaves no trailing semicolon.
        if (feld != nullptr) liste += (liste.empty() ? "" : ";") + std::string(feld);
    }
    return teilweiseAngegeben(lauf.steuerFall, kesu::kesubasis::FeldSchluesselListe(liste),
                              static_cast<uint32_t>(lauf.lfdNr), 1);
}

bool verletzt(const Formularlauf& lauf, const Paarregel& regel) {
    switch (regel.art) {
        case Paarart::paar:
            // In 606418 a present 6012402 with an absent 6012601 is a breach; once 6012601 is
            // present the rule is met, whatever the amounts are.
            return einesVorhanden(lauf, regel.ausloeser) && !einesVorhanden(lauf, regel.fehlende);
        case Paarart::gleich:
            return verschieden(lauf, regel.ausloeser[0], regel.ausloeser[1]);
        case Paarart::teilweise:
            return teilweiseVorhanden(lauf, regel.ausloeser);
    }
    // Reached only with a value outside the enumerators, which then counts as no breach.
    return false;
}

// Takes the table by reference with its length, so a row added to a table runs without a count to
// keep in step.
template <std::size_t N>
void pruefePaare(const Formularlauf& lauf, const Paarregel (&regeln)[N]) {
    for (const Paarregel& regel : regeln) {
        if (verletzt(lauf, regel)) meldeBenannt(lauf, regel.regelName, regel.fehlerNummer, regel.meldefeld);
    }
}

}  // namespace

void pruefeErstePaare2010(const Formularlauf& lauf) { pruefePaare(lauf, kErstePaare); }

void pruefeLetztePaare2010(const Formularlauf& lauf) { pruefePaare(lauf, kLetztePaare); }

}  // namespace checkORLU
