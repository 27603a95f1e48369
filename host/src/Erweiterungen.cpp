/*
 * Implements the filling and copying of the extension descriptors. Each klone copies its own
 * concrete class, including the inherited flags, factory name and lists, so later changes to the
 * source do not reach the copy.
 */
#include "kesu/kesuplugin/Erweiterungen.h"

namespace kesu::kesuplugin {

void KESUUaVzServiceErweiterung::addUnterstuetzteUnterfallArt(const Unterfallart& unterfallart,
                                                              const Veranlagungszeitraum& zeitraum) {
    // The index operator creates an empty list for a new sub-type; adding the same period twice
    // stores it twice.
    zuordnung_[unterfallart].push_back(zeitraum);
}

std::unique_ptr<KESUErweiterung> KESUValidierungsServiceErweiterung::klone() const {
    return std::make_unique<KESUValidierungsServiceErweiterung>(*this);
}

void KESUVerarbeitungsinformationserweiterung::fuegeAnwendungsfallHinzu(const std::string& verfahren,
                                                                        const std::string& datenart,
                                                                        const Unterfallart& unterfallart,
                                                                        const Veranlagungszeitraum& zeitraum) {
    // Numbers run from 1 in order of adding: with two cases present, the next gets 3. This stays
    // unique because entries are only appended.
    const int nummer = static_cast<int>(anwendungsfaelle_.size()) + 1;
    anwendungsfaelle_.push_back({nummer, verfahren, datenart, unterfallart, zeitraum});
}

std::unique_ptr<KESUErweiterung> KESUVerarbeitungsinformationserweiterung::klone() const {
    return std::make_unique<KESUVerarbeitungsinformationserweiterung>(*this);
}

std::unique_ptr<KESUErweiterung> KESUDruckvorlagenServiceErweiterung::klone() const {
    return std::make_unique<KESUDruckvorlagenServiceErweiterung>(*this);
}

std::unique_ptr<KESUErweiterung> KESUFeldInfoDatenServiceErweiterung::klone() const {
    return std::make_unique<KESUFeldInfoDatenServiceErweiterung>(*this);
}

}  // namespace kesu::kesuplugin
