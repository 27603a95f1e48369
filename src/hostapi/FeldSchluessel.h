/*
 * Addresses one field value by field identifier, running number, line and qualifier. The first
 * three are set at construction, the qualifier afterwards through its setter, and comparison takes
 * in all four.
 */
#pragma once
// The address of one field value.
#include <cstdint>
#include <string>

namespace kesu::kesubasis {

class FeldSchluessel {
public:
    // The running number comes before the line; both are int32_t, so swapped arguments compile
    // without complaint.
    FeldSchluessel(const std::string& feldkennung, int32_t lfdNr, int32_t zeile);
    FeldSchluessel(const char* feldkennung, int32_t lfdNr, int32_t zeile);
    virtual ~FeldSchluessel() = default;
    FeldSchluessel(const FeldSchluessel&) = default;
    FeldSchluessel& operator=(const FeldSchluessel&) = default;

    virtual bool operator==(const FeldSchluessel& other) const;
    virtual bool operator!=(const FeldSchluessel& other) const;

    int32_t getQualifier() const { return qualifier_; }
    void setQualifier(int32_t qualifier) { qualifier_ = qualifier; }
    const std::string& getFeldkennung() const { return feldkennung_; }
    int32_t getZeile() const { return zeile_; }
    int32_t getLfdNr() const { return lfdNr_; }

private:
    // Kept exactly as set: the getter returns -1 after setting -1, and only the comparison treats
    // it as 0.
    int32_t qualifier_ = 0;
    std::string feldkennung_;
    int32_t zeile_;
    int32_t lfdNr_;
};

}  // namespace kesu::kesubasis
