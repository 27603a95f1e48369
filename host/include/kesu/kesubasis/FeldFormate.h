/*
 * Builds each format from three layers: the shared format letter, a template that adds copying to
 * the exact type, and the parameters of the single kind. The constructors only store their
 * arguments; nothing is checked or applied to a field value here. Callers can hold a format
 * through the interface, clone it without knowing its kind, and cast it back to the concrete class
 * to read the parameters. In every constructor the format letter comes last.
 */
#pragma once
// The ten field formats of the host's base library. Each keeps the values it
// was built from, so a reader (or a test) sees what the plug-in asked for.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "kesu/kesubasis/FeldFormat.h"

namespace kesu::kesubasis {

// Copies keep the concrete kind.
template <typename Art>
class KonkretesFeldFormat : public FeldFormat {
public:
    using FeldFormat::FeldFormat;
    // Overrides the base version, which would build a plain FeldFormat and lose all parameters.
    // The cast is valid only if Art is the very class that derives from this template, as in
    // FeldFormatJa : KonkretesFeldFormat<FeldFormatJa>; naming another class there would be
    // undefined behaviour. A new format must also be copyable.
    std::unique_ptr<kesuplugin::iface::IFeldFormat> klone() const override {
        return std::make_unique<Art>(static_cast<const Art&>(*this));
    }
};

// Art is passed through to the cloning layer, so date and date range get separate base classes
// although they share this code, and a cast can tell them apart.
template <typename Art>
class DatumsFormat : public KonkretesFeldFormat<Art> {
public:
    DatumsFormat(const std::string& datumsFormat, char buchstabe)
        : KonkretesFeldFormat<Art>(buchstabe), datumsFormat_(datumsFormat) {}
    const std::string& getDatumsFormat() const { return datumsFormat_; }

private:
    std::string datumsFormat_;
};

class FeldFormatDatum : public DatumsFormat<FeldFormatDatum> {
public:
    using DatumsFormat::DatumsFormat;
};

class FeldFormatDatumBereich : public DatumsFormat<FeldFormatDatumBereich> {
public:
    using DatumsFormat::DatumsFormat;
};

// Numbers and amounts: length, sign mode, three number and two character parameters.
template <typename Art>
class ZahlenFormat : public KonkretesFeldFormat<Art> {
public:
    // Three neighbouring int32_t and three neighbouring char parameters make it easy to swap
    // arguments without a compiler error. Keep the order: length, sign mode, the three numbers,
    // the two characters, then the format letter, which goes to the base and is not one of the two
    // characters.
    ZahlenFormat(int32_t laenge, const std::string& vorzeichenModus, int32_t zahl1, int32_t zahl2, int32_t zahl3,
                 char zeichen1, char zeichen2, char buchstabe)
        : KonkretesFeldFormat<Art>(buchstabe),
          laenge_(laenge),
          vorzeichenModus_(vorzeichenModus),
          zahl1_(zahl1),
          zahl2_(zahl2),
          zahl3_(zahl3),
          zeichen1_(zeichen1),
          zeichen2_(zeichen2) {}
    int32_t getLaenge() const { return laenge_; }
    const std::string& getVorzeichenModus() const { return vorzeichenModus_; }
    int32_t getZahl1() const { return zahl1_; }
    int32_t getZahl2() const { return zahl2_; }
    int32_t getZahl3() const { return zahl3_; }
    char getZeichen1() const { return zeichen1_; }
    char getZeichen2() const { return zeichen2_; }

private:
    int32_t laenge_;
    std::string vorzeichenModus_;
    int32_t zahl1_;
    int32_t zahl2_;
    int32_t zahl3_;
    char zeichen1_;
    char zeichen2_;
};

class FeldFormatZahl : public ZahlenFormat<FeldFormatZahl> {
public:
    using ZahlenFormat::ZahlenFormat;
};

class FeldFormatGeldMitCent : public ZahlenFormat<FeldFormatGeldMitCent> {
public:
    using ZahlenFormat::ZahlenFormat;
};

class FeldFormatGeldOhneCent : public ZahlenFormat<FeldFormatGeldOhneCent> {
public:
    using ZahlenFormat::ZahlenFormat;
};

class FeldFormatJa : public KonkretesFeldFormat<FeldFormatJa> {
public:
    FeldFormatJa(const std::string& jaWert, char buchstabe) : KonkretesFeldFormat(buchstabe), jaWert_(jaWert) {}
    const std::string& getJaWert() const { return jaWert_; }

private:
    std::string jaWert_;
};

class FeldFormatJaNein : public KonkretesFeldFormat<FeldFormatJaNein> {
public:
    // Both texts have the same type, so the order matters: the yes value first, then the no value.
    FeldFormatJaNein(const std::string& jaWert, const std::string& neinWert, char buchstabe)
        : KonkretesFeldFormat(buchstabe), jaWert_(jaWert), neinWert_(neinWert) {}
    const std::string& getJaWert() const { return jaWert_; }
    const std::string& getNeinWert() const { return neinWert_; }

private:
    std::string jaWert_;
    std::string neinWert_;
};

class FeldFormatString : public KonkretesFeldFormat<FeldFormatString> {
public:
    FeldFormatString(int32_t laenge, const std::string& muster, char buchstabe)
        : KonkretesFeldFormat(buchstabe), laenge_(laenge), muster_(muster) {}
    int32_t getLaenge() const { return laenge_; }
    const std::string& getMuster() const { return muster_; }

private:
    int32_t laenge_;
    std::string muster_;
};

class FeldFormatVordefiniert : public KonkretesFeldFormat<FeldFormatVordefiniert> {
public:
    FeldFormatVordefiniert(int32_t laenge, const std::string& vordefinierteArt, char buchstabe)
        : KonkretesFeldFormat(buchstabe), laenge_(laenge), vordefinierteArt_(vordefinierteArt) {}
    int32_t getLaenge() const { return laenge_; }
    const std::string& getVordefinierteArt() const { return vordefinierteArt_; }

private:
    int32_t laenge_;
    std::string vordefinierteArt_;
};

class FeldFormatEnumeration : public KonkretesFeldFormat<FeldFormatEnumeration> {
public:
    // The values are copied into a plain std::set, so duplicates collapse and iteration follows
    // std::string's own order, not the order of input: "b", "a", "b" reads back as "a", "b". An
    // empty set is accepted.
    FeldFormatEnumeration(const std::set<std::string>& werte, char buchstabe)
        : KonkretesFeldFormat(buchstabe), werte_(werte) {}
    const std::set<std::string>& getWerte() const { return werte_; }

private:
    std::set<std::string> werte_;
};

}  // namespace kesu::kesubasis
