#pragma once
// The host's error sink, and a sink that keeps every finding in order.
#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/FehlerId.h"
#include "hostapi/FeldSchluesselListe.h"
#include "hostapi/RegelKennung.h"
#include "kesu/data/Forward.h"

namespace kesu::data {

// lfdNr and zeile -1 stand for any form instance or any row.
class FehlerSammler {
public:
    virtual bool addFehler(const kesubasis::RegelKennung& regel, const kesubasis::FehlerId& fehler,
                           const std::string& text) = 0;
    virtual bool addFeldFehler(const kesubasis::RegelKennung& regel, const kesubasis::FehlerId& fehler,
                               int32_t qualifier, const std::string& feldkennung, int32_t lfdNr, int32_t zeile,
                               const std::string& text) = 0;
    virtual bool addFeldlistenFehler(const kesubasis::RegelKennung& regel, const kesubasis::FehlerId& fehler,
                                     const kesubasis::FeldSchluesselListe& liste, int32_t qualifier,
                                     int32_t lfdNr, int32_t zeile, const std::string& text) = 0;
    // The case whose field values the following findings name.
    virtual void setSteuerFall(KESUSteuerFallBase& steuerFall) = 0;
    virtual ~FehlerSammler() = default;
};

// One call of a sink's report operations.
struct Meldung {
    std::string aufruf;  // "addFehler", "addFeldFehler" or "addFeldlistenFehler"
    int32_t regelNummer = 0;
    std::string regelText;
    uint32_t fehlerNummer = 0;
    std::string fehlerText;
    std::vector<std::string> schluessel;  // none for addFehler
    int32_t qualifier = 0;
    int32_t lfdNr = 0;
    int32_t zeile = 0;
    std::string text;
};

bool operator==(const Meldung& a, const Meldung& b);

// Keeps every report in call order and answers true.
class AufzeichnenderFehlerSammler : public FehlerSammler {
public:
    bool addFehler(const kesubasis::RegelKennung& regel, const kesubasis::FehlerId& fehler,
                   const std::string& text) override;
    bool addFeldFehler(const kesubasis::RegelKennung& regel, const kesubasis::FehlerId& fehler, int32_t qualifier,
                       const std::string& feldkennung, int32_t lfdNr, int32_t zeile,
                       const std::string& text) override;
    bool addFeldlistenFehler(const kesubasis::RegelKennung& regel, const kesubasis::FehlerId& fehler,
                             const kesubasis::FeldSchluesselListe& liste, int32_t qualifier, int32_t lfdNr,
                             int32_t zeile, const std::string& text) override;
    void setSteuerFall(KESUSteuerFallBase& steuerFall) override { steuerFall_ = &steuerFall; }

    const std::vector<Meldung>& meldungen() const { return meldungen_; }
    // The case last handed over with setSteuerFall, or null.
    const KESUSteuerFallBase* steuerFall() const { return steuerFall_; }

private:
    std::vector<Meldung> meldungen_;
    KESUSteuerFallBase* steuerFall_ = nullptr;
};

}  // namespace kesu::data
