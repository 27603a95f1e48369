#include "checks/OrdnungsBegriffSatz.h"

#include <algorithm>
#include <cstring>

#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {

std::string OrdnungsBegriffSatz::text(std::size_t anfang) const {
    const char* beginn = bytes_.data() + anfang;
    const char* ende = std::find(beginn, bytes_.data() + LAENGE, '\0');
    return std::string(beginn, ende);
}

void OrdnungsBegriffSatz::schreibe(std::size_t anfang, std::size_t ende, const std::string& teil) {
    const std::size_t breite = ende - anfang - 1;
    const std::size_t laenge = std::min(teil.size(), breite);
    std::memcpy(bytes_.data() + anfang, teil.data(), laenge);
    std::fill(bytes_.data() + anfang + laenge, bytes_.data() + ende, '\0');
}

std::unique_ptr<OrdnungsBegriffSatz> erzeugeOrdnungsBegriffSatz(const kesu::data::KESUSteuerFallBase& steuerFall) {
    const kesu::data::OrdnungsBegriffTeile teile = steuerFall.ordnungsBegriffTeile;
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
