#pragma once
// The error number of a finding.
#include <cstdint>
#include <string>

namespace kesu::kesubasis {

class FehlerId {
public:
    explicit FehlerId(uint32_t nummer);
    // A finding that is not numbered carries a name and the number 0.
    explicit FehlerId(const std::string& name) : text_(name), nummer_(0) {}

    const std::string& getText() const { return text_; }
    uint32_t getNummer() const { return nummer_; }

private:
    std::string text_;
    uint32_t nummer_;
};

}  // namespace kesu::kesubasis
