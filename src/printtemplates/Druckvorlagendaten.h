#pragma once
// The compressed print-template documents, generated into the build tree from
// the documents' source data (druckvorlagen.py).
#include <cstdint>

namespace checkORLU {

// One complete zlib stream and the size of the document it inflates to.
struct Druckvorlagenstrom {
    const unsigned char* daten;
    int32_t laenge;
    int32_t groesse;
};

// Constant-initialised, so they are ready before any load-time initialisation reads them.
extern const Druckvorlagenstrom kDruckvorlage2008;
extern const Druckvorlagenstrom kDruckvorlage2009;
extern const Druckvorlagenstrom kDruckvorlage2010;

}  // namespace checkORLU
