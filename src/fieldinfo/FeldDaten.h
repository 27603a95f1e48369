#pragma once
// The generated field-key table: per year its field keys and the sort id of
// the form each belongs to. Texts are NUL-terminated within their width.
#include <cstdint>

namespace checkORLU {

// Shared by every year whose list holds the same sort id and key.
struct FeldSatz {
    int32_t sortId;
    char feldkennung[8];
};

struct FeldFormularEintrag {
    char name[16];
    int32_t anzahl;
    const FeldSatz* const* saetze;
};

struct FeldJahrEintrag {
    char jahrText[8];
    int32_t jahr;
    int32_t formularAnzahl;
    // Records of the earlier years; part of the layout, read by nothing.
    int32_t fruehereAnzahl;
    int32_t anzahl;
    // The first form's records, then the second's, each in ascending key order.
    const FeldSatz* const* saetze;
    FeldFormularEintrag formulare[2];
};

struct FeldDaten {
    int32_t jahrAnzahl;
    const FeldJahrEintrag* jahre;
};

const FeldDaten& getFeldDaten();

}  // namespace checkORLU
