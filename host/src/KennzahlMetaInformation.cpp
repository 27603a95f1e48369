/*
 * Collects the metadata of one field through setters and records the name of each setter called.
 * The names go into aufrufe_ in call order, so a repeated call appears again while the value
 * itself is overwritten. The setters are independent of each other and check no values. Period and
 * format arrive as interface references and are kept as objects of their own.
 */
#include "kesu/data/KennzahlMetaInformation.h"

namespace kesu::data {

using kesuplugin::iface::IFeldFormat;
using kesuplugin::iface::IVeranlagungszeitraum;

void KennzahlMetaInformation::setVeranlagungszeitraum(const IVeranlagungszeitraum& zeitraum) {
    aufrufe_.emplace_back("setVeranlagungszeitraum");
    // Every period the plug-in hands over is the host's own class.
    const auto* eigener = dynamic_cast<const kesuplugin::Veranlagungszeitraum*>(&zeitraum);
    // The cast gives nullptr for any other class of period, and zeitraum_ is then emptied, which
    // also drops a period set earlier. Otherwise a copy is made, so the caller's object need not
    // live on.
    zeitraum_ = eigener == nullptr ? nullptr : std::make_unique<kesuplugin::Veranlagungszeitraum>(*eigener);
}

void KennzahlMetaInformation::setFeldName(const std::string& feldName) {
    aufrufe_.emplace_back("setFeldName");
    feldName_ = feldName;
}

void KennzahlMetaInformation::setLfdNrVordruck(uint32_t lfdNrVordruck) {
    aufrufe_.emplace_back("setLfdNrVordruck");
    lfdNrVordruck_ = lfdNrVordruck;
}

void KennzahlMetaInformation::setSachbereich(const std::string& sachbereich) {
    aufrufe_.emplace_back("setSachbereich");
    sachbereich_ = sachbereich;
}

void KennzahlMetaInformation::setUntersachbereich(const std::string& untersachbereich) {
    aufrufe_.emplace_back("setUntersachbereich");
    untersachbereich_ = untersachbereich;
}

void KennzahlMetaInformation::setKennzahl(const std::string& kennzahl) {
    aufrufe_.emplace_back("setKennzahl");
    kennzahl_ = kennzahl;
}

void KennzahlMetaInformation::setFormat(const IFeldFormat& format) {
    aufrufe_.emplace_back("setFormat");
    // Cloned through the interface because the concrete class is unknown here and the argument may
    // be a temporary, as in fuelleMetaInformation.
    format_ = format.klone();
}

void KennzahlMetaInformation::setHatFuehrende0(bool hatFuehrende0) {
    aufrufe_.emplace_back("setHatFuehrende0");
    hatFuehrende0_ = hatFuehrende0;
}

void KennzahlMetaInformation::setSonderDruck(const std::string& sonderDruck) {
    aufrufe_.emplace_back("setSonderDruck");
    sonderDruck_ = sonderDruck;
}

void KennzahlMetaInformation::setMaxLaenge(int32_t maxLaenge) {
    aufrufe_.emplace_back("setMaxLaenge");
    maxLaenge_ = maxLaenge;
}

void KennzahlMetaInformation::setEingefKZ(kesu_eingef_kennzahl_t eingefKZ) {
    aufrufe_.emplace_back("setEingefKZ");
    eingefKZ_ = eingefKZ;
}

void KennzahlMetaInformation::setMaxMZI(uint32_t maxMZI) {
    aufrufe_.emplace_back("setMaxMZI");
    maxMZI_ = maxMZI;
}

void KennzahlMetaInformation::setZeilenindex(uint32_t zeilenindex) {
    aufrufe_.emplace_back("setZeilenindex");
    zeilenindex_ = zeilenindex;
}

void KennzahlMetaInformation::setVordruckName(const std::string& vordruckName) {
    aufrufe_.emplace_back("setVordruckName");
    vordruckName_ = vordruckName;
}

void KennzahlMetaInformation::setZusatzflag2(bool zusatzflag2) {
    aufrufe_.emplace_back("setZusatzflag2");
    zusatzflag2_ = zusatzflag2;
}

}  // namespace kesu::data
