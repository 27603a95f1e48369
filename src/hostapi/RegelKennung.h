#pragma once
// The code part of a finding: a number and a text.
#include <cstdint>
#include <string>

namespace kesu::kesubasis {

class RegelKennung {
public:
    explicit RegelKennung(int32_t nummer);
    // A rule name; the number is 0 so the host never reads an undefined value.
    explicit RegelKennung(const std::string& name) : nummer_(0), text_(name) {}
    explicit RegelKennung(const char* name) : RegelKennung(std::string(name)) {}

    int32_t getNummer() const { return nummer_; }
    const std::string& getText() const { return text_; }

private:
    int32_t nummer_;
    std::string text_;
};

}  // namespace kesu::kesubasis
