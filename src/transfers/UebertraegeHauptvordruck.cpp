#include "transfers/UebertraegeHauptvordruck.h"

#include <algorithm>
#include <vector>

#include "checks/Feldwerte.h"
#include "checks/Uebertragswerte.h"
#include "checks/Vorhandensein.h"
#include "transfers/Uebertragsblock.h"

namespace checkORLU {
namespace {

double wert(const Blocklauf& lauf, const std::string& feldkennung) {
    return holeZahlwert(lauf.block, lauf.jahrText, feldkennung, "01", lauf.lfdNr);
}

// Block 16: from 2008 the added-back investment deduction amounts 6006202
// count too; they take no part in the guard.
std::optional<double> gewinn(const Blocklauf& lauf, const SchluesselListe& sperren, const SchluesselListe& quellen) {
    const double hinzurechnung = ab(2008).enthaelt(lauf.jahr) ? wert(lauf, "6006202") : 0.0;
    return *differenz(lauf, sperren, quellen) + hinzurechnung;
}

// Block 21: only a remaining amount of 0 or more is carried.
std::optional<double> kopieWennNichtNegativ(const Blocklauf& lauf, const SchluesselListe& sperren,
                                            const SchluesselListe& quellen) {
    const double betrag = *kopie(lauf, sperren, quellen);
    if (betrag < 0) return std::nullopt;
    return betrag;
}

// Block 22: the first source plus the difference of the others.
std::optional<double> ersteQuellePlusDifferenz(const Blocklauf& lauf, const SchluesselListe& sperren,
                                               const SchluesselListe& quellen) {
    const SchluesselListe uebrige(quellen.begin() + 1, quellen.end());
    return wert(lauf, quellen.front()) + *differenz(lauf, sperren, uebrige);
}

// Block 23: six per cent of a sum of 0 or more, else 0.
std::optional<double> sechsProzentWennNichtNegativ(const Blocklauf& lauf, const SchluesselListe& sperren,
                                                   const SchluesselListe& quellen) {
    const double basis = *summe(lauf, sperren, quellen);
    return basis >= 0 ? basis * 0.06 : 0.0;
}

// Block 24: the difference, but never below 0.
std::optional<double> differenzMindestensNull(const Blocklauf& lauf, const SchluesselListe& sperren,
                                              const SchluesselListe& quellen) {
    return std::max(0.0, *differenz(lauf, sperren, quellen));
}

// Block 25: the lower of the two when both are given, else the one given.
std::optional<double> kleinererBetrag(const Blocklauf& lauf, const SchluesselListe&, const SchluesselListe& quellen) {
    const double a = wert(lauf, quellen[0]);
    const double b = wert(lauf, quellen[1]);
    if (alleVorhandenGleich(quellen, lauf.block, lauf.jahrText, "01", lauf.lfdNr, 1)) return std::min(a, b);
    return istVorhanden(lauf.block, lauf.jahrText, quellen[0], "01", lauf.lfdNr) == 1 ? a : b;
}

// The order is part of the behaviour: a line a sum block has filled is
// present for the copy blocks behind it, which then leave it alone.
const std::vector<Uebertragsblock>& hauptvordruckBloecke() {
    static const std::vector<Uebertragsblock> bloecke = {
        // reserves section, releases
        {1, "6006302", {"6006302", "6001101"},
         {{"6005902"}, {"6006002", bis(2008)}, {"6006102"}, {"6006201"}, {"6005402", ab(2007)}}, summe},
        // reserves section, formations
        {2, "6006301", {"6006301", "6005201"}, {{"6005901"}, {"6006901", ab(2009)}, {"6005401", ab(2007)}}, summe},
        {3, "6006302", {"6006302"}, {{"6001101"}}, kopie},
        {4, "6001101", {"6001101"}, {{"6006302"}}, kopie},
        {5, "6006301", {"6006301"}, {{"6005201"}}, kopie},
        {6, "6005201", {"6005201"}, {{"6006301"}}, kopie},
        // deductible amounts of the interest and limited-deduction lines
        {7, "6004401", {"6004401"},
         {{"6003701"}, {"6003802"}, {"6004002"}, {"6004102"}, {"6004201"}, {"6004302"}}, summe},
        // remaining vehicle costs
        {8, "6002801", {"6002801"}, {{"6002601"}, {"6002701"}}, differenz},
        // total operating expenses
        {9, "6005301", {"6005301"},
         {{"6001401"}, {"6001501"}, {"6001601"}, {"6001701"}, {"6001801"}, {"6001901"}, {"6002001"},
          {"6002101"}, {"6002201"}, {"6002301"}, {"6002401"}, {"6002801"}, {"6003101"}, {"6003201"},
          {"6003301"}, {"6004401"}, {"6004601"}, {"6004701"}, {"6004801"}, {"6004901"}, {"6005001"},
          {"6005101"}, {"6005201"}, {"6003102", ab(2008)}, {"6003302", ab(2008)}, {"6003702", ab(2009)}},
         summe},
        // total operating receipts
        {10, "6001201", {"6001201"},
         {{"6000101"}, {"6000301"}, {"6000401"}, {"6000501"}, {"6000601"}, {"6000701"}, {"6000801"},
          {"6000901"}, {"6001001"}, {"6001101"}},
         summe},
        {11, "6001201", {"6001201"}, {{"6005501"}}, kopie},
        {12, "6005501", {"6005501"}, {{"6001201"}}, kopie},
        {13, "6005301", {"6005301"}, {{"6005601"}}, kopie},
        {14, "6005601", {"6005601"}, {{"6005301"}}, kopie},
        // further deductions: commuting allowance, childcare costs, investment deduction amounts
        {15, "6006602", {"6006602"}, {{"6004802", bis(2008)}, {"6004803"}, {"6004804"}}, summe, ab(2008)},
        // profit or loss
        {16, "6005701", {"6005701"},
         {{"6005501"}, {"6005601"}, {"6004802", von(2007, 2008)}, {"6004803", ab(2007)}, {"6004804", ab(2007)}},
         gewinn},
        // interest-on-debts sheet
        {17, "6012401", {"6012401"}, {{"6012201"}, {"6012301"}}, summe},
        {18, "6012402", {"6012402"}, {{"6012401"}}, kopie},
        {19, "6012601", {"6012601"}, {{"6012501"}, {"6012402"}}, differenz},
        {20, "6013201", {"6013201"}, {{"6012701"}, {"6012801"}}, differenz},
        {21, "6013202", {"6013202"}, {{"6013201"}}, kopieWennNichtNegativ},
        {22, "6013301", {"6013301"}, {{"6012901"}, {"6013001"}, {"6013202"}}, ersteQuellePlusDifferenz},
        {23, "6013401", {"6013401"}, {{"6013301"}}, sechsProzentWennNichtNegativ},
        {24, "6013801", {"6013801"}, {{"6013501"}, {"6013601"}, {"6013701"}}, differenzMindestensNull},
        {25, "6013901", {"6013901"}, {{"6013401"}, {"6013801"}}, kleinererBetrag},
        // non-deductible interest into the expenses, unless the flat rate 6001401 is claimed
        {26, "6003801", {"6001401", "6003801"}, {{"6013901"}}, kopie},
    };
    return bloecke;
}

}  // namespace

bool uebertraegeHauptvordruck(const OrdnungsBegriffSatz& satz, const std::string& jahr, const std::string& lfdNr) {
    fuehreAus(hauptvordruckBloecke(), Blocklauf(satz, jahr, lfdNr));
    return true;
}

}  // namespace checkORLU
