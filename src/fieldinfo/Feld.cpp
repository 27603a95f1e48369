/*
 * Builds the year and field key from a field or from two texts, orders it and prints it. A key
 * holds its own copies of both texts, and the field's sortId plays no part in it.
 */
#include "fieldinfo/Feld.h"

namespace checkORLU {

Feld::Feld(const std::string& jahr, const std::string& feldkennung) : Jahr(jahr), Feldkennung(feldkennung) {}

FeldJahrKey Feld::getFeldJahrKey() const { return FeldJahrKey(Jahr, Feldkennung); }

FeldJahrKey::FeldJahrKey(const std::string& jahr, const std::string& feldkennung)
    : Jahr(jahr), Feldkennung(feldkennung) {}

FeldJahrKey::FeldJahrKey(const Feld& feld) : FeldJahrKey(feld.Jahr, feld.Feldkennung) {}

std::string FeldJahrKey::getJahr() const { return Jahr; }

std::string FeldJahrKey::getFeldkennung() const { return Feldkennung; }

bool FeldJahrKey::operator<(const FeldJahrKey& other) const {
    // The field key decides only within one year: 2010 with B sorts before 2011 with A.
    if (Jahr == other.Jahr) return Feldkennung < other.Feldkennung;
    return Jahr < other.Jahr;
}

std::ostream& operator<<(std::ostream& out, const FeldJahrKey& key) {
    // std::endl ends the line and flushes, so text streamed after a key starts on a new line.
    return out << "FeldJahrKey:={" << "Jahr=" << key.getJahr() << ", Feldkennung=" << key.getFeldkennung() << "}"
               << std::endl;
}

}  // namespace checkORLU
