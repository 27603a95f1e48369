// The send-mode pre-check on the signature field.
#include <cstdint>
#include <string>

#include "checks/CheckDriver.h"
#include "hostapi/FehlerId.h"
#include "hostapi/FeldSchluesselListe.h"
#include "hostapi/RegelKennung.h"
#include "kesu/data/FehlerSammler.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {
namespace {

constexpr int32_t kSendenOhneSignatur = 1;
constexpr int32_t kSendenMitAuthentifizierung = 2;

// Sends one list report under rule 0, with zero for the three numbers that follow the list.
void melde(kesu::data::FehlerSammler& fehlerSammler, uint32_t fehlerNummer, const std::string& liste,
           const std::string& text) {
    fehlerSammler.addFeldlistenFehler(kesu::kesubasis::RegelKennung(0), kesu::kesubasis::FehlerId(fehlerNummer),
                                      kesu::kesubasis::FeldSchluesselListe(liste), 0, 0, 0, text);
}

}  // namespace

// Checks the case's process number against the signature field at form instance 1, row 1. Process
// 2 needs the field set, process 1 needs it unset, and any other number passes without a report.
bool pruefeSignaturFeld(kesu::data::KESUSteuerFallBase& steuerFall, const std::string& feldkennung,
                        kesu::data::FehlerSammler& fehlerSammler) {
    const int32_t vorgang = steuerFall.getVorgang();
    bool gefunden = false;
    const std::string& wert = steuerFall.getFeldWert(gefunden, feldkennung, 1, 1);
    // The field has to be found and hold exactly "X"; a lower-case "x" or an empty value counts as
    // not set.
    const bool gesetzt = gefunden && wert == "X";
    if (vorgang == kSendenMitAuthentifizierung && !gesetzt) {
        // This report carries the wildcard as its list, so the key appears in the message text.
        // The report below does the reverse and names the key as its list.
        melde(fehlerSammler, 10442, kesu::kesubasis::FeldSchluesselListe::WILDCARD,
              "Vorgang send-Auth aber Feldkennung " + feldkennung +
                  " f\xFCr Signatur/Authentifizierung nicht gesetzt");
        return false;
    }
    if (vorgang == kSendenOhneSignatur && gesetzt) {
        melde(fehlerSammler, 10441, feldkennung,
              "Vorgang send-NoSig aber Feldkennung f\xFCr Signatur/Authentifizierung gesetzt");
        return false;
    }
    return true;
}

}  // namespace checkORLU
