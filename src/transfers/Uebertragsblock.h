#pragma once
// The transfer blocks: a derived amount written at row "01" of a form instance
// from other fields of the same instance. A block writes only while its guard
// keys are all absent and one of its sources is present, so a value the case
// already holds is never replaced, and it reports nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "checks/BlockZeiger.h"
#include "checks/Jahre.h"
#include "checks/OrdnungsBegriffSatz.h"
#include "checks/SchluesselListe.h"

namespace checkORLU {

struct Quelle {
    const char* feldkennung;
    Jahre jahre = ALLE;
};

// One form instance of a block set: the context pair, handed on unread to the
// field operations, the year read back from its text, and the instance text.
struct Blocklauf {
    Blocklauf(const OrdnungsBegriffSatz& satz, const std::string& jahrText, const std::string& lfdNr);

    const char* block;
    std::string jahrText;
    int32_t jahr;
    std::string lfdNr;
};

// The value of a block from its guard keys and its year's sources, both at
// row "01"; called only when the guard holds. No value: nothing is written.
using Wertbildung = std::optional<double> (*)(const Blocklauf& lauf, const SchluesselListe& sperren,
                                              const SchluesselListe& quellen);

// The sum of the sources; with one source, its copy.
std::optional<double> summe(const Blocklauf& lauf, const SchluesselListe& sperren, const SchluesselListe& quellen);
// The first source minus each further one.
std::optional<double> differenz(const Blocklauf& lauf, const SchluesselListe& sperren,
                                const SchluesselListe& quellen);
constexpr Wertbildung kopie = summe;

struct Uebertragsblock {
    int32_t nummer;
    const char* ziel;
    SchluesselListe sperren;  // every one absent at row "01"
    std::vector<Quelle> quellen;
    Wertbildung wert;
    Jahre jahre = ALLE;
};

// The block's sources in the given year, in table order.
SchluesselListe quellenImJahr(const Uebertragsblock& block, int32_t jahr);
// Runs the blocks in order; a later block sees what an earlier one wrote.
void fuehreAus(const std::vector<Uebertragsblock>& bloecke, const Blocklauf& lauf);

// The column total: the sum of spalte over its present rows 01 to 99, written
// once into summenfeld at row "01" while summenfeld is absent there.
void bildeSpaltensumme(const Blocklauf& lauf, const std::string& spalte, const std::string& summenfeld);

// The amount with two decimals and a decimal comma.
std::string betragsText(double betrag);

}  // namespace checkORLU
