/*
 * Holds the descriptor classes with which a plug-in announces its services. A descriptor is filled
 * through its constructor or its add and set methods, and then copied through klone, which returns
 * the copy as a base pointer and so hides the concrete type from its holder. Flags live in the
 * common base, the factory name one level below, and the map from sub-types to periods in the
 * branch for services bound to them. None of the setters checks its input.
 */
#pragma once
// Extension descriptors: what a plug-in registers with the host.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"

enum kesu_erweiterung_flag_t { KESU_ERWEITERUNG_FLAG_AKTIV = 0 };

namespace kesu::kesuplugin {

// Orders map keys by the sign of vergleiche. Two sub-types for which it returns 0 count as the
// same key and share one list of periods.
struct UnterfallartKleiner {
    bool operator()(const Unterfallart& a, const Unterfallart& b) const { return a.vergleiche(b) < 0; }
};

using UfaVzZuordnung = std::map<Unterfallart, std::vector<Veranlagungszeitraum>, UnterfallartKleiner>;

class Bedingung {
public:
    explicit Bedingung(int wert) : wert_(wert) {}
    int getWert() const { return wert_; }

private:
    int wert_;
};

// Polymorphic base: copying a descriptor through a reference to this type would cut off the
// derived fields, so a new concrete descriptor has to override klone with its own type.
class KESUErweiterung {
public:
    virtual ~KESUErweiterung() = default;
    // The host keeps its own copy of every descriptor it is given.
    virtual std::unique_ptr<KESUErweiterung> klone() const = 0;

    // A second call for the same flag replaces the first value. A flag that was never set is
    // missing from the map, which differs from being stored as false.
    void setzeFlag(kesu_erweiterung_flag_t flag, bool wert) { flags_[flag] = wert; }
    const std::map<kesu_erweiterung_flag_t, bool>& getFlags() const { return flags_; }

private:
    std::map<kesu_erweiterung_flag_t, bool> flags_;
};

class KESUServiceErweiterung : public KESUErweiterung {
public:
    void setServiceFactoryName(const std::string& name) { factoryName_ = name; }
    const std::string& getServiceFactoryName() const { return factoryName_; }

private:
    std::string factoryName_;
};

// A service extension that names the sub-types and periods it serves.
class KESUUaVzServiceErweiterung : public KESUServiceErweiterung {
public:
    KESUUaVzServiceErweiterung() = default;
    explicit KESUUaVzServiceErweiterung(const UfaVzZuordnung& zuordnung) : zuordnung_(zuordnung) {}

    void addUnterstuetzteUnterfallArt(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum);
    const UfaVzZuordnung& getZuordnung() const { return zuordnung_; }

private:
    UfaVzZuordnung zuordnung_;
};

class KESUValidierungsServiceErweiterung : public KESUUaVzServiceErweiterung {
public:
    explicit KESUValidierungsServiceErweiterung(const UfaVzZuordnung& zuordnung)
        : KESUUaVzServiceErweiterung(zuordnung) {}
    std::unique_ptr<KESUErweiterung> klone() const override;

    // Appends without looking for duplicates, so the conditions keep the order in which they were
    // added.
    void addVorbedingung(const Bedingung& bedingung) { vorbedingungen_.push_back(bedingung); }
    const std::vector<Bedingung>& getVorbedingungen() const { return vorbedingungen_; }

private:
    std::vector<Bedingung> vorbedingungen_;
};

struct Anwendungsfall {
    int nummer;
    std::string verfahren;
    std::string datenart;
    Unterfallart unterfallart;
    Veranlagungszeitraum veranlagungszeitraum;
};

class KESUVerarbeitungsinformationserweiterung : public KESUServiceErweiterung {
public:
    std::unique_ptr<KESUErweiterung> klone() const override;

    void fuegeAnwendungsfallHinzu(const std::string& verfahren, const std::string& datenart,
                                  const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum);
    const std::vector<Anwendungsfall>& getAnwendungsfaelle() const { return anwendungsfaelle_; }

private:
    std::vector<Anwendungsfall> anwendungsfaelle_;
};

// Has no constructor taking a finished map: it starts without sub-types and gets them one pair at
// a time through addUnterstuetzteUnterfallArt.
class KESUDruckvorlagenServiceErweiterung : public KESUUaVzServiceErweiterung {
public:
    std::unique_ptr<KESUErweiterung> klone() const override;
};

class KESUFeldInfoDatenServiceErweiterung : public KESUUaVzServiceErweiterung {
public:
    explicit KESUFeldInfoDatenServiceErweiterung(const UfaVzZuordnung& zuordnung)
        : KESUUaVzServiceErweiterung(zuordnung) {}
    std::unique_ptr<KESUErweiterung> klone() const override;
};

}  // namespace kesu::kesuplugin
