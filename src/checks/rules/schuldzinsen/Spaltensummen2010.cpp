#include "checks/rules/schuldzinsen/Spaltensummen2010.h"

#include <array>
#include <string>

#include "checks/rules/Anlagegruppen.h"

namespace checkORLU {
namespace {

// The error numbers of one group's columns that have a total, in the group
// table's column order; the rule name is "Orlu_" and the number.
struct Spaltenregeln {
    int gruppe;
    std::array<uint32_t, 7> fehlerNummern;  // 0 past the last column
};

// In the order in which they run; the groups of intangible assets have none.
constexpr Spaltenregeln kSpaltenregeln[] = {
    {1, {607700, 606700, 606707, 606708, 606709}},                   // land
    {2, {606710, 606717, 606718, 606719, 606720, 606727}},           // buildings
    {3, {606728, 606729, 606730, 606737, 606738, 606739}},           // other land rights
    {4, {606740, 606747, 606748, 606749, 606750}},                   // home office, land
    {5, {606757, 606758, 606759, 606760, 606767, 606768}},           // home office, building
    {9, {606871, 606872, 606873, 606874, 606875, 606876, 606877}},   // vehicles
    {10, {606878, 606879, 606880, 606881, 606882, 606883, 606884}},  // office equipment
    {11, {606885, 606886, 606887, 606888, 606889, 606890, 606891}},  // other movable assets
    {12, {606901, 606902, 606903}},                                  // pool items of the year
    {13, {606911, 606912, 606913, 606914, 606915}},                  // shares in companies
    {14, {606921}},                                                  // thereof for tax
    {15, {606931, 606932, 606933, 606934, 606935}},                  // other financial assets
    {16, {606941, 606942, 606943, 606944}},                          // current assets
};

void pruefeSpalte(const Formularlauf& lauf, uint32_t fehlerNummer, const char* detailfeld,
                  const char* summenfeld) {
    if (eineZeileHat(lauf, detailfeld) && !hat(lauf, summenfeld)) {
        meldeBenannt(lauf, "Orlu_" + std::to_string(fehlerNummer), fehlerNummer, summenfeld);
    }
}

}  // namespace

void pruefeSpaltensummen2010(const Formularlauf& lauf) {
    for (const Spaltenregeln& regeln : kSpaltenregeln) {
        const Anlagegruppe& gruppe = anlagegruppe(regeln.gruppe);
        std::size_t regel = 0;
        for (std::size_t spalte = 0; spalte < gruppe.spalten; ++spalte) {
            if (gruppe.summenfelder[spalte] == nullptr) continue;
            pruefeSpalte(lauf, regeln.fehlerNummern.at(regel++), gruppe.betragsfelder[spalte],
                         gruppe.summenfelder[spalte]);
        }
    }
}

}  // namespace checkORLU
