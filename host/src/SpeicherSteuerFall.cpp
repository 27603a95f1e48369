// The stand-in's in-memory tax case.
#include "kesu/data/SpeicherSteuerFall.h"

#include "base/KesuDate.h"
#include "kesu/exception/KesuException.h"

namespace kesu::data {
namespace {

// Makes -1 and 0 the same address, so a value written under one is found under the other.
int32_t normalerQualifier(int32_t qualifier) { return qualifier == -1 ? 0 : qualifier; }

// A text that is no amount counts as an exact 0.
kesubasis::KesuNumber alsZahl(const std::string& wert) {
    // A text that is no number comes back from the constructor as an invalid 0 without a throw.
    // The handler serves numbers that cannot be represented, such as those with too many digits.
    try {
        return kesubasis::KesuNumber(wert);
    } catch (const exception::KesuException&) {
        return kesubasis::KesuNumber(0);
    }
}

// A static object, because getFeldWert returns a reference that must stay valid when there is no
// field.
const std::string& leererText() {
    static const std::string leer;
    return leer;
}

// The counterpart for getFeldZahl, likewise one shared object that lives on after the call.
const kesubasis::KesuNumber& null() {
    static const kesubasis::KesuNumber zahl(0);
    return zahl;
}

// An empty text gives false and leaves datum as it was. Otherwise each call creates a new object
// and passes it out through the pointer.
bool zeitstempel(const std::string& text, util::KesuDate*& datum) {
    if (text.empty()) return false;
    datum = new util::KesuDate(text);
    return true;
}

// Walks the case's own map, so a value written during the walk shows.
class SpeicherFeldIterator : public FeldIterator {
public:
    // Stands on the first entry at once, so callers read before the first weiter. The getters
    // dereference position_ and may be called only while gueltig is 1, which an empty case never
    // reaches.
    SpeicherFeldIterator(const FeldWerte& felder, uint64_t& zugriffe)
        : position_(felder.begin()), ende_(felder.end()), zugriffe_(zugriffe) {
        gueltig = position_ != ende_ ? 1 : 0;
    }
    void weiter() override {
        // At the end the position stays put, so further calls just leave gueltig at 0.
        if (position_ != ende_) ++position_;
        gueltig = position_ != ende_ ? 1 : 0;
    }
    const std::string& getFeldkennung() const override { return position_->first.feldkennung; }
    int32_t getQualifier() const override { return position_->first.qualifier; }
    int32_t getLfdNr() const override { return position_->first.lfdNr; }
    int32_t getZeile() const override { return position_->first.zeile; }
    kesubasis::FeldSchluessel getFeldSchluessel() const override {
        kesubasis::FeldSchluessel schluessel(getFeldkennung(), getLfdNr(), getZeile());
        // Set separately, since the constructor used here takes only key, instance and row.
        schluessel.setQualifier(getQualifier());
        return schluessel;
    }
    const std::string& getWert() const override {
        // Reading a value counts as a field access like a lookup through finde; reading the parts
        // of the key does not.
        ++zugriffe_;
        return position_->second.wert;
    }

private:
    FeldWerte::const_iterator position_;
    FeldWerte::const_iterator ende_;
    uint64_t& zugriffe_;
};

}  // namespace

// Starts with sub-type code 77, the same that leseFall assumes when the file gives none.
template <class Basis>
SpeicherSteuerFallAuf<Basis>::SpeicherSteuerFallAuf() : unterfallart_(77) {}

// Fills the case from outside: always under qualifier 0 and without an entry in geschrieben_,
// which thus holds only what came in through setFeldWert.
template <class Basis>
void SpeicherSteuerFallAuf<Basis>::setzeFeld(const std::string& feldkennung, int32_t lfdNr, int32_t zeile,
                                             const std::string& wert) {
    speichere(FeldAdresse{feldkennung, lfdNr, zeile, 0}, wert);
}

template <class Basis>
void SpeicherSteuerFallAuf<Basis>::setzeVordruckAnzahl(const std::string& vordruck, int32_t anzahl) {
    vordrucke_[vordruck] = anzahl;
}

// nullopt tells a missing field from one with an empty text. The text is copied, so later writes
// do not change it.
template <class Basis>
std::optional<std::string> SpeicherSteuerFallAuf<Basis>::wert(const std::string& feldkennung, int32_t lfdNr,
                                                              int32_t zeile) const {
    // A look from outside the plug-in, so no lookup of its own.
    const auto gefunden = felder_.find(FeldAdresse{feldkennung, lfdNr, zeile, 0});
    if (gefunden == felder_.end()) return std::nullopt;
    return gefunden->second.wert;
}

template <class Basis>
void SpeicherSteuerFallAuf<Basis>::setFeldWert(const kesubasis::FeldSchluessel& schluessel, const std::string& wert,
                                               bool) {
    const FeldAdresse adresse{schluessel.getFeldkennung(), schluessel.getLfdNr(), schluessel.getZeile(),
                              normalerQualifier(schluessel.getQualifier())};
    // Each write is appended, also a repeated one to the same field, so the record keeps the order
    // and the earlier values while the map keeps only the last.
    geschrieben_.push_back(
        GeschriebenerWert{adresse.feldkennung, adresse.qualifier, adresse.lfdNr, adresse.zeile, wert});
    speichere(adresse, wert);
}

// gefunden must be consulted, as a missing field and a field with an empty text both return an
// empty text.
template <class Basis>
const std::string& SpeicherSteuerFallAuf<Basis>::getFeldWert(bool& gefunden, const std::string& feldkennung,
                                                             int32_t lfdNr, int32_t zeile) const {
    const FeldEintrag* eintrag = finde(0, feldkennung, lfdNr, zeile);
    gefunden = eintrag != nullptr;
    return gefunden ? eintrag->wert : leererText();
}

template <class Basis>
const kesubasis::KesuNumber& SpeicherSteuerFallAuf<Basis>::getFeldZahl(bool& gefunden,
                                                                       const std::string& feldkennung,
                                                                       int32_t lfdNr, int32_t zeile) const {
    const FeldEintrag* eintrag = finde(0, feldkennung, lfdNr, zeile);
    gefunden = eintrag != nullptr;
    if (!gefunden) return null();
    // The text is parsed at the first request and the amount kept in the entry. Later requests
    // return the same object, which speichere refreshes when the field is written again.
    if (!eintrag->zahl) eintrag->zahl = alsZahl(eintrag->wert);
    return *eintrag->zahl;
}

// This and the other two overloads go through finde, so merely asking for a field also raises the
// access count.
template <class Basis>
bool SpeicherSteuerFallAuf<Basis>::hatFeld(const char* feldkennung, int32_t lfdNr, int32_t zeile) const {
    return finde(0, feldkennung, lfdNr, zeile) != nullptr;
}

template <class Basis>
bool SpeicherSteuerFallAuf<Basis>::hatFeld(int32_t qualifier, const std::string& feldkennung, int32_t lfdNr,
                                           int32_t zeile) const {
    return finde(qualifier, feldkennung, lfdNr, zeile) != nullptr;
}

template <class Basis>
bool SpeicherSteuerFallAuf<Basis>::hatFeld(const std::string& feldkennung, int32_t lfdNr, int32_t zeile) const {
    return finde(0, feldkennung, lfdNr, zeile) != nullptr;
}

// The number in the second parameter is ignored: a form exists as soon as its count is above 0.
template <class Basis>
bool SpeicherSteuerFallAuf<Basis>::hatVordruck(const kesubasis::VordruckId& vordruck, int32_t) const {
    return getVordruckAnzahl(vordruck) > 0;
}

template <class Basis>
int32_t SpeicherSteuerFallAuf<Basis>::getVordruckAnzahl(const kesubasis::VordruckId& vordruck) const {
    const auto gefunden = vordrucke_.find(vordruck.getName());
    return gefunden == vordrucke_.end() ? 0 : gefunden->second;
}

template <class Basis>
FeldIterator* SpeicherSteuerFallAuf<Basis>::getFeldIterator() {
    // The case owns the iterators and hands out plain pointers, which callers must not delete.
    // Each call adds a new one, so several walks can run side by side, and the pointers stay valid
    // while the vector grows because only the unique_ptr is moved.
    iteratoren_.push_back(std::make_unique<SpeicherFeldIterator>(felder_, feldZugriffe_));
    return iteratoren_.back().get();
}

template <class Basis>
bool SpeicherSteuerFallAuf<Basis>::getZeitstempel1(util::KesuDate*& datum) const {
    return zeitstempel(vorsatz.zeitstempel1, datum);
}

template <class Basis>
bool SpeicherSteuerFallAuf<Basis>::getZeitstempel2(util::KesuDate*& datum) const {
    return zeitstempel(vorsatz.zeitstempel2, datum);
}

// The counted lookup behind the has and get methods. Returns nullptr for a missing field and,
// unlike the [] in speichere, never creates an entry.
template <class Basis>
const FeldEintrag* SpeicherSteuerFallAuf<Basis>::finde(int32_t qualifier, const std::string& feldkennung,
                                                       int32_t lfdNr, int32_t zeile) const {
    ++feldZugriffe_;
    const auto gefunden = felder_.find(FeldAdresse{feldkennung, lfdNr, zeile, normalerQualifier(qualifier)});
    return gefunden == felder_.end() ? nullptr : &gefunden->second;
}

template <class Basis>
void SpeicherSteuerFallAuf<Basis>::speichere(const FeldAdresse& adresse, const std::string& wert) {
    // Creates the entry if the address is new, otherwise overwrites its text.
    FeldEintrag& eintrag = felder_[adresse];
    eintrag.wert = wert;
    // An amount already read is kept up to date in place, so a reference to it shows the new value.
    if (eintrag.zahl) *eintrag.zahl = alsZahl(wert);
}

// The member bodies are in a .cpp file, so other sources can link only against the bases
// instantiated here; a further base needs its own line.
template class SpeicherSteuerFallAuf<KESUErklSteuerFall>;
template class SpeicherSteuerFallAuf<KESUSteuerFallBase>;

}  // namespace kesu::data
