#pragma once
// One ORLU form instance under the rules: the rule set's case and sink
// arguments, the block and year that the rule helpers take, the run's error
// flag and the instance as number and text; with the reads and report shapes
// that the rule sets share, and the walk over the form instances.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "checks/Betrag.h"
#include "checks/BlockZeiger.h"
#include "checks/OrdnungsBegriffSatz.h"
#include "hostapi/RegelKennung.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/Forward.h"
#include "kesu/kesubasis/KesuNumber.h"

namespace checkORLU {

struct Formularlauf {
    kesu::data::KESUSteuerFallBase& steuerFall;
    kesu::data::FehlerSammler& fehlerSammler;
    BlockZeiger block;
    const std::string& jahrText;
    int32_t jahr;
    int32_t& fehlerFlag;
    int32_t lfdNr;
    std::string lfdNrText;  // "00001"
};

Formularlauf formularlauf(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                          const std::string& jahrText, int32_t jahr, kesu::data::FehlerSammler& fehlerSammler,
                          int32_t& fehlerFlag, int32_t lfdNr);

// The checks of a rule set on every ORLU form instance in turn; none when the
// case has none. The year is atoiString of the period's text.
using Formularpruefung = void (*)(const Formularlauf&);
void fuerJedesOrluFormular(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                           const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                           kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag, Formularpruefung pruefe);

// Through the current case, at a row text of the instance: present
// (istVorhanden), the amount as a double and as the decimal of its text.
bool vorhanden(const Formularlauf& lauf, const std::string& feldkennung, const std::string& zeile = "01");
double wert(const Formularlauf& lauf, const std::string& feldkennung, const std::string& zeile = "01");
Betrag betrag(const Formularlauf& lauf, const std::string& feldkennung, const std::string& zeile = "01");

// The case argument holds the field at a row of the instance; at any row 1 to 99.
bool hat(const Formularlauf& lauf, const std::string& feldkennung, int32_t zeile = 1);
bool eineZeileHat(const Formularlauf& lauf, const std::string& feldkennung);
// The exact amount the case argument answers at a row of the instance.
kesu::kesubasis::KesuNumber zahl(const Formularlauf& lauf, const std::string& feldkennung, int32_t zeile = 1);

// Sets the flag once, then one list report (rule code 1) per key at row "01"
// of the instance, through the current sink.
void meldeListe(const Formularlauf& lauf, uint32_t fehlerNummer, std::initializer_list<const char*> feldkennungen);
// A field report of the instance to the sink argument (meldeFehlerFeldDirekt).
void meldeFeld(const Formularlauf& lauf, const kesu::kesubasis::RegelKennung& code, uint32_t fehlerNummer,
               const std::string& feldkennung, int32_t zeile = 1);
// meldeFeld at row 1 with the rule name as the code.
void meldeBenannt(const Formularlauf& lauf, const std::string& regelName, uint32_t fehlerNummer,
                  const std::string& feldkennung);

}  // namespace checkORLU
