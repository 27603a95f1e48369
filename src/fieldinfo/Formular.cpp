/*
 * Builds and compares forms and their keys. A Formular is compared by sort id alone, while
 * FormularKey also weighs the year, so one sort id in 2008 and 2009 gives equal forms but two
 * separate map keys.
 */
#include "fieldinfo/Formular.h"

#include <locale>
#include <sstream>

namespace checkORLU {

FormularKey::FormularKey(int32_t jahr, uint32_t sortId) : Jahr(jahr), sortId(sortId) {}

bool FormularKey::operator<(const FormularKey& other) const {
    // The year decides only between equal sort ids: (2009, 77001) comes before (2008, 77002).
    if (sortId != other.sortId) return sortId < other.sortId;
    return Jahr < other.Jahr;
}

std::ostream& operator<<(std::ostream& out, const FormularKey& key) {
    return out << "FormularKey:={" << "Jahr=" << key.Jahr << ", sortId=" << key.sortId << "}" << std::endl;
}

Formular::Formular(int32_t jahr, uint32_t sortId) : Jahr(jahr), sortId(sortId) {}

bool Formular::operator>(const Formular& other) const { return sortId > other.sortId; }

bool Formular::operator<(const Formular& other) const { return sortId < other.sortId; }

bool Formular::operator==(const Formular& other) const { return sortId == other.sortId; }

FormularKey Formular::getFormularKey() const { return FormularKey(Jahr, sortId); }

std::string Formular::namensSchluessel() const {
    // Classic locale: the year must never be written with digit grouping.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // A failed write throws instead of leaving a truncated key.
    text.exceptions(std::ios::failbit | std::ios::badbit);
    text << Jahr << "#" << vordruckName;
    return text.str();
}

std::string Formular::getVordruckName() const { return vordruckName; }

}  // namespace checkORLU
