#pragma once
// From a static Kennzahl record to the plug-in's Kennzahl, the host's field
// format and selection list, and into the host's meta-information object.
#include <cstdint>

#include "fieldinfo/Kennzahl.h"
#include "fieldinfo/KennzahlDaten.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/AuswahllistenInformation.h"
#include "kesu/kesuplugin/iface/IKennzahlMetaInformation.h"

namespace checkORLU {

Kennzahl createKennzahlFromStruct(const KennzahlDataContainer& satz,
                                  const kesu::kesuplugin::Veranlagungszeitraum& zeitraum, uint32_t lfdNrVordruck);

// Empty for a descriptor kind outside 1 to 11.
Kennzahl::FormatReferenz createTavFeldFormatFromStruct(const KennzahlDataContainer& satz);

kesu::data::AuswahllistenInformation createAuswahllistenInformationFromStruct(const KennzahlDataContainer& satz);

void fillKennzahlMetaInformation(const Kennzahl& kennzahl, kesu::kesuplugin::iface::IKennzahlMetaInformation& meta);

}  // namespace checkORLU
