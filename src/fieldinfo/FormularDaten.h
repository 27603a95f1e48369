#pragma once
// The generated form rows: the forms the plug-in serves, per year.
#include <cstdint>

namespace checkORLU {

struct FormularZeile {
    int32_t jahr;
    char vordruckName[12];
    int32_t unterfallArt;
    uint32_t sortId;
    uint32_t zusatzwert1;
    uint32_t zusatzwert2;
};

struct FormularDaten {
    int32_t anzahl;
    const FormularZeile* zeilen;
};

const FormularDaten& getFormularDaten();

}  // namespace checkORLU
