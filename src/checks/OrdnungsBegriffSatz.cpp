/*
 * Reads and writes the fixed fields of the identification block and builds new blocks from a case
 * or from another block. Both accessors take a range whose end is excluded, so a field's length
 * includes its zero byte: part 2 runs from 14 to 26, which is 12 bytes for 11 characters.
 */
#include "checks/OrdnungsBegriffSatz.h"

#include "checks/FesteFelder.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {

std::string OrdnungsBegriffSatz::text(std::size_t anfang, std::size_t ende) const {
    return leseFeld(bytes_.data() + anfang, ende - anfang);
}

void OrdnungsBegriffSatz::schreibe(std::size_t anfang, std::size_t ende, const std::string& teil) {
    schreibeFeld(bytes_.data() + anfang, ende - anfang, teil);
}

std::unique_ptr<OrdnungsBegriffSatz> erzeugeOrdnungsBegriffSatz(const kesu::data::KESUSteuerFallBase& steuerFall) {
    const kesu::data::OrdnungsBegriffTeile teile = steuerFall.ordnungsBegriffTeile;
    // The letter is not set in this function, so it stays the zero byte of a new block.
    auto satz = std::make_unique<OrdnungsBegriffSatz>();
    satz->setTeil1(teile.getTeil1());
    satz->setTeil2(teile.getTeil2());
    satz->setTeil3(teile.getTeil3());
    return satz;
}

std::unique_ptr<OrdnungsBegriffSatz> kopiereOrdnungsBegriffSatz(const std::string& teil1,
                                                                const OrdnungsBegriffSatz& vorlage) {
    auto satz = std::make_unique<OrdnungsBegriffSatz>();
    satz->setBuchstabe('O');
    satz->setTeil1(teil1);
    satz->setTeil2(vorlage.getTeil2());
    satz->setTeil3(vorlage.getTeil3());
    return satz;
}

}  // namespace checkORLU
