#pragma once
// A list of field keys, parsed by the host from a text of keys separated by ";".
#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/FeldSchluessel.h"

namespace kesu::kesubasis {

class FeldSchluesselListe {
public:
    FeldSchluesselListe() = default;
    explicit FeldSchluesselListe(const std::string& text);
    explicit FeldSchluesselListe(const char* text);
    virtual ~FeldSchluesselListe() = default;

    // Host side: 1 to 34 seven-character keys separated by ";", or the wildcard
    // "???????". Returns the number of keys; throws KesuInvalidFormatException.
    int32_t parseFeldSchluesselListe(const std::string& text);
    int32_t parseFeldSchluesselListe(const char* text);

    static constexpr const char* WILDCARD = "???????";
    static constexpr std::size_t MAX_SCHLUESSEL = 34;

    const std::vector<FeldSchluessel>& getSchluessel() const { return schluessel_; }
    std::vector<std::string> getFeldkennungen() const;

private:
    std::vector<FeldSchluessel> schluessel_;
};

}  // namespace kesu::kesubasis
