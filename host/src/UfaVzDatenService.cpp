// The stand-in's field metadata: one small fixed table for every sub-type and period.
#include "kesu/kesubasis/FeldFormat.h"
#include "kesu/service/KESUUfaVzDatenService.h"

namespace kesu::service {
namespace {

struct FeldMetadaten {
    const char* feldkennung;
    char formatBuchstabe;
    bool hatFuehrende0;
};

// Written down in the README's section on the host stand-in.
constexpr FeldMetadaten kFeldMetadaten[] = {
    {"6000005", 'C', false},  // a text: never rewritten
    {"6000013", 'U', false},  // a whole number
    {"6000101", 'P', false},  // a number with a sign part
    {"6000102", '%', false},
    {"6000103", 'R', true},   // leading zeros kept
    {"6000104", 'G', true},
};

class TabellenDatenService : public KESUUfaVzDatenService {
public:
    bool fuelleMetaInformation(const kesubasis::FeldSchluessel& schluessel,
                               data::KennzahlMetaInformation& metaInformation) const override {
        for (const FeldMetadaten& zeile : kFeldMetadaten) {
            if (schluessel.getFeldkennung() != zeile.feldkennung) continue;
            metaInformation.setFormat(kesubasis::FeldFormat(zeile.formatBuchstabe));
            metaInformation.setHatFuehrende0(zeile.hatFuehrende0);
            return true;
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<KESUUfaVzDatenService> getUfaVzDatenService(const kesuplugin::Unterfallart&,
                                                           const kesuplugin::Veranlagungszeitraum&) {
    return std::make_unique<TabellenDatenService>();
}

}  // namespace kesu::service
