/*
 * Composes the identification text of a case, gives it to the case as the new first part beside
 * its existing parts 2 and 3, and stores the same text in field 6000010. Header number 123, the
 * name "Kunze", the year 2023 and the tail "A" give 123KNZE23A.
 */
#include "checks/OrdnungsBegriff.h"

#include <locale>
#include <sstream>

#include "base/Conversions.h"
#include "base/Strings.h"
#include "checks/Namenskuerzel.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {
namespace {

// Through a classic-locale stream, so no digit grouping can appear.
std::string nummerText(int32_t nummer) {
    std::ostringstream ausgabe;
    // A badly failed write throws instead of yielding a shortened number.
    ausgabe.exceptions(std::ios::badbit);
    ausgabe.imbue(std::locale::classic());
    ausgabe << nummer;
    std::istringstream eingabe(ausgabe.str());
    std::string wort;
    eingabe >> wort;
    return wort;
}

}  // namespace

void KESUOrdnungsBegriffOrlu::erzeugeOrdnungsBegriff(
    kesu::data::KESUSteuerFallBase& steuerFall, const std::string& anhang,
    const kesu::kesuplugin::Unterfallart& unterfallart,
    const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum) {
    const std::string nummer = nummerText(steuerFall.getVorsatzNummer());
    bool gefunden = false;
    const std::string name = steuerFall.getFeldWert(gefunden, "6000017", 1, 1);
    const std::string jahr = kesu::util::right(kesu::util::intToString(veranlagungszeitraum.getJahr()), 2);
    // The name code has four characters even for an empty name, which gives XXXX, so the year
    // keeps its distance from the number.
    const std::string text = nummer + bildeNamenskuerzel(name, 4) + jahr + anhang;

    const kesu::data::OrdnungsBegriffTeile eigene = steuerFall.ordnungsBegriffTeile;
    const kesu::data::OrdnungsBegriffTeile teile(kesu::data::SteuerNummer(text), eigene.getTeil2(), eigene.getTeil3());
    steuerFall.setOrdnungsBegriff(kesu::data::OrdnungsBegriffDaten(teile, unterfallart, veranlagungszeitraum));
    // Uses the very text of part 1, so that the field and the case's identification agree.
    steuerFall.setFeldWert(kesu::kesubasis::FeldSchluessel("6000010", 1, 1), text, true);
}

}  // namespace checkORLU
