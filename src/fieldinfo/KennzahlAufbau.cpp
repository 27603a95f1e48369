/*
 * Turns static records into the objects the plug-in and the host work with.
 * createKennzahlFromStruct builds a Kennzahl and obtains its format from
 * createTavFeldFormatFromStruct, which chooses the host class by the descriptor's kind.
 * fillKennzahlMetaInformation later carries such a Kennzahl into the host's object, converting
 * texts to numbers and codes on the way. Selection lists take a separate path straight from the
 * record.
 */
#include "fieldinfo/KennzahlAufbau.h"

#include <set>
#include <string>

#include "base/NumberTexts.h"
#include "base/Strings.h"
#include "frame/Logging.h"
#include "kesu/kesubasis/FeldFormate.h"

namespace checkORLU {

using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::pluginbasis::intern::schreibeLogZeile;
using namespace kesu::kesubasis;

namespace {

// The three numeric kinds take the same constructor arguments, so one template serves them. Number
// and character fields that a kind doesn't use are passed on with their filler values.
template <typename Zahlenart>
Kennzahl::FormatReferenz zahlenFormat(const FeldFormatBeschreibung& f, char buchstabe) {
    return Kennzahl::FormatReferenz(new Zahlenart(f.laenge, f.vorzeichenModus, f.zahl1, f.zahl2, f.zahl3, f.zeichen1,
                                                  f.zeichen2, buchstabe));
}

// The set sorts the texts and drops repeats; a list with a count of 0 gives an empty set and its
// text pointer is not read.
std::set<std::string> auswahlTexte(const Auswahlliste& liste) {
    std::set<std::string> texte;
    for (int32_t i = 0; i < liste.anzahl; ++i) texte.insert(liste.texte[i]);
    return texte;
}

// The insertion code of a text's first character; false for any other.
bool eingefKennzahl(const std::string& text, kesu_eingef_kennzahl_t& code) {
    if (text.empty()) return false;
    switch (text[0]) {
        case ' ': code = KESU_EINGEF_KZ_KEINE; return true;
        case 'P': code = KESU_EINGEF_KZ_P; return true;
        case 'J': code = KESU_EINGEF_KZ_J; return true;
        case 'E': code = KESU_EINGEF_KZ_E; return true;
        case 'S': code = KESU_EINGEF_KZ_S; return true;
        default: return false;
    }
}

}  // namespace

// The instance stored in the result is the one the caller asked for, not the instance number of
// the form the record sits in.
Kennzahl createKennzahlFromStruct(const KennzahlDataContainer& satz, const Veranlagungszeitraum& zeitraum,
                                  uint32_t lfdNrVordruck) {
    const Kennzahl::FormatReferenz format = createTavFeldFormatFromStruct(satz);
    // Only a flag of exactly 1 becomes true. The insertion character is made a one-letter text and
    // raised to upper case because eingefKennzahl knows capitals only: 'p' becomes "P" and is then
    // recognised.
    return Kennzahl(zeitraum, satz.feldName, lfdNrVordruck, satz.zeilenindex, satz.sachbereich,
                    satz.untersachbereich, satz.kennzahl, format, satz.hatFuehrende0 == 1, satz.sonderDruck,
                    satz.maxLaenge, kesu::util::toUpper(std::string(1, satz.eingefKZ)), satz.maxMZI);
}

Kennzahl::FormatReferenz createTavFeldFormatFromStruct(const KennzahlDataContainer& satz) {
    const char buchstabe = satz.formatBuchstabe;
    schreibeLogZeile(KESU_LOG_TRACE, [&](std::ostream& zeile) {
        zeile << "createTavFeldFormatFromStruct: erzeuge FeldFormat-Objekt vom Typ: " << buchstabe;
    });
    // The record must have a format descriptor, as it is dereferenced unchecked. The selection
    // list is needed only for kind 10 below.
    const FeldFormatBeschreibung& f = *satz.format;
    switch (f.art) {
        case 1: return Kennzahl::FormatReferenz(new FeldFormatDatum(f.datumsFormat, buchstabe));
        case 2: return Kennzahl::FormatReferenz(new FeldFormatDatumBereich(f.datumsFormat, buchstabe));
        case 3: return zahlenFormat<FeldFormatZahl>(f, buchstabe);
        case 4: return zahlenFormat<FeldFormatGeldMitCent>(f, buchstabe);
        case 5: return zahlenFormat<FeldFormatGeldOhneCent>(f, buchstabe);
        case 6: return Kennzahl::FormatReferenz(new FeldFormatJa(f.jaWert, buchstabe));
        case 7: return Kennzahl::FormatReferenz(new FeldFormatJaNein(f.jaWert, f.neinWert, buchstabe));
        // Kinds 8 and 11 share the plain string format. What sets 11 apart is that KennzahlTabelle
        // offers its selection list separately, whereas kind 10 builds the list into the format
        // itself.
        case 8:
        case 11: return Kennzahl::FormatReferenz(new FeldFormatString(f.laenge, f.muster, buchstabe));
        case 9: return Kennzahl::FormatReferenz(new FeldFormatVordefiniert(f.laenge, f.vordefinierteArt, buchstabe));
        case 10:
            return Kennzahl::FormatReferenz(new FeldFormatEnumeration(auswahlTexte(*satz.auswahlliste), buchstabe));
        default: break;
    }
    schreibeLogZeile(KESU_LOG_ERROR, [&](std::ostream& zeile) {
        zeile << "createTavFeldFormatFromStruct: falscher Feldtypenname in KennzahlDataContainer: " << f.art;
    });
    // An unknown kind is logged but doesn't stop the caller: the Kennzahl is still built, with an
    // empty format pointer.
    return Kennzahl::FormatReferenz();
}

// The record must have a selection list. KennzahlTabelle calls this only for records of kind 11.
kesu::data::AuswahllistenInformation createAuswahllistenInformationFromStruct(const KennzahlDataContainer& satz) {
    kesu::data::AuswahllistenInformation information;
    kesu::data::AuswahllistenInformation::WerteMenge werte;
    const Auswahlliste& liste = *satz.auswahlliste;
    for (int32_t i = 0; i < liste.anzahl; ++i) werte.insert(liste.texte[i]);
    information.setFeldName(satz.feldName);
    information.setEnumerationSet(werte);
    return information;
}

void fillKennzahlMetaInformation(const Kennzahl& kennzahl, kesu::kesuplugin::iface::IKennzahlMetaInformation& meta) {
    meta.setFeldName(kennzahl.getFeldName());
    meta.setVeranlagungszeitraum(kennzahl.getVeranlagungszeitraum());
    meta.setSonderDruck(kennzahl.getSonderDruck());
    meta.setSachbereich(kennzahl.getSachbereich());
    meta.setUntersachbereich(kennzahl.getUntersachbereich());
    meta.setKennzahl(kennzahl.getKennzahl());
    meta.setZeilenindex(static_cast<uint32_t>(kennzahl.getZeilenindex()));
    meta.setHatFuehrende0(kennzahl.getHatFuehrende0());
    meta.setLfdNrVordruck(kennzahl.getLfdNrVordruck());
    meta.setMaxLaenge(kennzahl.getMaxLaengeZahl());
    meta.setMaxMZI(static_cast<uint32_t>(kesu::util::atoiString(kennzahl.getMaxMZI())));
    kesu_eingef_kennzahl_t code = KESU_EINGEF_KZ_KEINE;
    // A space sets the code for none explicitly. With an empty text or an unknown character the
    // setter is not called, so whatever the target held before stays.
    if (eingefKennzahl(kennzahl.getEingefKZ(), code)) meta.setEingefKZ(code);
    // Without a format the target's own format is likewise left as it was.
    if (kennzahl.getFormat()) meta.setFormat(*kennzahl.getFormat());
}

}  // namespace checkORLU
