#pragma once
// The generated Kennzahl data: per year and form the metadata record of each
// field key. Texts are NUL-terminated within their width.
#include <cstdint>

namespace checkORLU {

// How values of a field are written. Numbers that the kind does not use hold
// INT32_MIN, characters 0x07, texts are empty.
struct FeldFormatBeschreibung {
    int32_t art;  // 1 to 11
    int32_t laenge;
    char muster[65];
    char vorzeichenModus[65];
    int32_t zahl1;
    int32_t zahl2;
    int32_t zahl3;
    char zeichen1;
    char zeichen2;
    char datumsFormat[51];
    char vordefinierteArt[65];
    char jaWert[11];
    char neinWert[11];
};

struct Auswahlliste {
    int32_t anzahl;
    const char* const* texte;
};

struct KennzahlDataContainer {
    char feldName[8];
    int32_t zeilenindex;
    char sachbereich[4];
    char untersachbereich[7];
    char kennzahl[4];
    char formatBuchstabe;
    int32_t hatFuehrende0;  // 1 means true
    char sonderDruck[11];
    char maxLaenge[5];
    char eingefKZ;
    char maxMZI[7];
    uint32_t maxLfdNr;  // highest form instance the record serves
    const FeldFormatBeschreibung* format;
    const Auswahlliste* auswahlliste;
};

struct KennzahlFormularSatz {
    char name[12];
    uint32_t lfdNrVordruck;  // 1: the form serves every instance
    int32_t anzahl;
    // Ordered by field name when the table is built; the generated order is already that.
    const KennzahlDataContainer** saetze;
};

struct KennzahlJahrSatz {
    char jahrText[8];
    int32_t formularAnzahl;
    const KennzahlFormularSatz* const* formulare;
};

// In the order of getJahrIndex.
struct KennzahlJahrEintrag {
    char jahrText[8];
    int32_t jahr;
    const KennzahlJahrSatz* satz;
};

struct KennzahlDaten {
    int32_t jahrAnzahl;
    const KennzahlJahrEintrag* jahre;
};

const KennzahlDaten& getKennzahlDaten();

}  // namespace checkORLU
