#pragma once
// The id of a form kind within a case, by its form name ("ORLU", "ESt1A").
#include <string>

namespace kesu::kesubasis {

class VordruckId {
public:
    explicit VordruckId(const std::string& name) : name_(name) {}
    explicit VordruckId(const char* name) : name_(name) {}

    const std::string& getName() const { return name_; }
    bool operator<(const VordruckId& other) const { return name_ < other.name_; }
    bool operator==(const VordruckId& other) const { return name_ == other.name_; }

private:
    std::string name_;
};

}  // namespace kesu::kesubasis
