#pragma once
// Case sub-type: a code and its text.
#include <cstdint>
#include <string>

namespace kesu::kesuplugin {

class Unterfallart {
public:
    static constexpr int32_t KEIN_CODE = -99;

    explicit Unterfallart(int32_t code);
    explicit Unterfallart(const std::string& name);
    explicit Unterfallart(const char* name);

    int32_t getCode() const { return code_; }
    const std::string& getName() const { return name_; }

    // -1, 0 or 1; by code, or by lower-cased name when either has no code.
    int vergleiche(const Unterfallart& other) const;
    bool operator<(const Unterfallart& other) const { return vergleiche(other) < 0; }

private:
    int32_t code_;
    std::string name_;
};

}  // namespace kesu::kesuplugin
