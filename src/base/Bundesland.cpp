/*
 * Looks up German states in one fixed table, by id, by tax office prefix or by abbreviation. All
 * lookups run through the same linear search, which stops at the first matching row. A prefix is
 * first mapped to its row, and the row's id then selects the name and abbreviation. Rows sharing
 * an id must therefore agree in both texts, or the later ones would be ignored.
 */
#include "base/Bundesland.h"

namespace kesu::pluginbasis::common {

// Several rows share an id; every prefix occurs once.
const std::array<BundeslandEintrag, 23> Bundeslandtabelle = {{
    {1, 28, "Baden-Wuertemberg", "BW"},
    {2, 91, "Bayern", "BY"},
    {2, 92, "Bayern", "BY"},
    {3, 11, "Berlin", "BE"},
    {4, 30, "Brandenburg", "BB"},
    {5, 24, "Bremen", "HB"},
    {6, 22, "Hamburg", "HH"},
    {7, 26, "Hessen", "HE"},
    {8, 40, "Mecklenburg-Vorpommern", "MV"},
    {9, 23, "Niedersachsen", "NI"},
    {10, 51, "Nordrhein-Westfalen", "NW"},
    {10, 52, "Nordrhein-Westfalen", "NW"},
    {10, 53, "Nordrhein-Westfalen", "NW"},
    {10, 54, "Nordrhein-Westfalen", "NW"},
    {10, 55, "Nordrhein-Westfalen", "NW"},
    {10, 56, "Nordrhein-Westfalen", "NW"},
    {11, 27, "Rheinland-Pfalz", "RP"},
    {12, 10, "Saarland", "SL"},
    {13, 32, "Sachsen", "SN"},
    {14, 31, "Sachsen-Anhalt", "ST"},
    {15, 21, "Schleswig-Holstein", "SH"},
    {16, 41, "Thueringen", "TH"},
    {0, 5, "Bundesamt fuer Finanzen", "BF"},
}};

namespace {

// The pointer refers into the constant table, so it stays valid and must not be deleted. It is
// null when no row matches.
template <typename Match>
const BundeslandEintrag* firstRow(Match match) {
    for (const BundeslandEintrag& row : Bundeslandtabelle) {
        if (match(row)) return &row;
    }
    return nullptr;
}

const BundeslandEintrag* rowOfPraefix(int32_t praefix) {
    return firstRow([praefix](const BundeslandEintrag& row) { return row.praefix == praefix; });
}

}  // namespace

// An unknown id is still stored, so getId and the comparisons work with it while both texts stay
// empty.
Bundesland::Bundesland(int32_t id) : id_(id) {
    if (const BundeslandEintrag* row = firstRow([id](const BundeslandEintrag& r) { return r.id == id; })) {
        name_ = row->name;
        kuerzel_ = row->kuerzel;
    }
}

Bundesland bundeslandFuerPraefix(int32_t praefix) {
    const BundeslandEintrag* row = rowOfPraefix(praefix);
    // Prefixes 91 and 92 both give id 2. The fallback 0 is a real row, so an unknown prefix yields
    // a filled object.
    return Bundesland(row ? row->id : 0);
}

std::string kuerzelFuerPraefix(int32_t praefix) {
    const BundeslandEintrag* row = rowOfPraefix(praefix);
    return row ? row->kuerzel : std::string();
}

bool istBekanntesKuerzel(const std::string& kuerzel) {
    return firstRow([&kuerzel](const BundeslandEintrag& row) { return kuerzel == row.kuerzel; }) != nullptr;
}

}  // namespace kesu::pluginbasis::common
