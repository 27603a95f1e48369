// The stand-in's recording error sink.
#include "kesu/data/FehlerSammler.h"

#include <tuple>

namespace kesu::data {
namespace {

// Shared builder of the three add methods, which differ only in the call name and in what they
// pass for keys and position. Taking the key list by value lets it be moved into the record.
Meldung meldung(const char* aufruf, const kesubasis::RegelKennung& regel, const kesubasis::FehlerId& fehler,
                std::vector<std::string> schluessel, int32_t qualifier, int32_t lfdNr, int32_t zeile,
                const std::string& text) {
    // Fills the record by position, so this order must match the order of the fields in Meldung.
    return Meldung{aufruf,    regel.getNummer(), regel.getText(), fehler.getNummer(), fehler.getText(),
                   std::move(schluessel), qualifier, lfdNr, zeile, text};
}

}  // namespace

// Compares field by field and stops at the first difference. Both tie lists must name the same
// fields in the same order; a field left out of both would no longer count towards equality.
bool operator==(const Meldung& a, const Meldung& b) {
    return std::tie(a.aufruf, a.regelNummer, a.regelText, a.fehlerNummer, a.fehlerText, a.schluessel, a.qualifier,
                    a.lfdNr, a.zeile, a.text) == std::tie(b.aufruf, b.regelNummer, b.regelText, b.fehlerNummer,
                                                          b.fehlerText, b.schluessel, b.qualifier, b.lfdNr,
                                                          b.zeile, b.text);
}

// A message without a field: the key list stays empty, and qualifier, lfdNr and zeile are recorded
// as 0.
bool AufzeichnenderFehlerSammler::addFehler(const kesubasis::RegelKennung& regel, const kesubasis::FehlerId& fehler,
                                            const std::string& text) {
    meldungen_.push_back(meldung("addFehler", regel, fehler, {}, 0, 0, 0, text));
    return true;
}

// Wraps the single field in a list of one key, so it is stored in the same form as a field list.
bool AufzeichnenderFehlerSammler::addFeldFehler(const kesubasis::RegelKennung& regel,
                                                const kesubasis::FehlerId& fehler, int32_t qualifier,
                                                const std::string& feldkennung, int32_t lfdNr, int32_t zeile,
                                                const std::string& text) {
    meldungen_.push_back(meldung("addFeldFehler", regel, fehler, {feldkennung}, qualifier, lfdNr, zeile, text));
    return true;
}

// Records one message for the whole list: three fields give one entry with three keys, not three
// entries.
bool AufzeichnenderFehlerSammler::addFeldlistenFehler(const kesubasis::RegelKennung& regel,
                                                      const kesubasis::FehlerId& fehler,
                                                      const kesubasis::FeldSchluesselListe& liste, int32_t qualifier,
                                                      int32_t lfdNr, int32_t zeile, const std::string& text) {
    meldungen_.push_back(
        meldung("addFeldlistenFehler", regel, fehler, liste.getFeldkennungen(), qualifier, lfdNr, zeile, text));
    return true;
}

}  // namespace kesu::data
