#pragma once
// The Bundeslaender and the federal office, chosen by the first two digits of a
// tax office number.
#include <array>
#include <cstdint>
#include <string>

namespace kesu::pluginbasis::common {

struct BundeslandEintrag {
    int32_t id;
    int32_t praefix;
    const char* name;
    const char* kuerzel;
};

extern const std::array<BundeslandEintrag, 23> Bundeslandtabelle;

class Bundesland {
public:
    // Name and abbreviation of the first row with the id; empty for an unknown id.
    explicit Bundesland(int32_t id);
    Bundesland(const Bundesland&) = default;
    Bundesland& operator=(const Bundesland&) = default;
    virtual ~Bundesland() = default;

    int32_t getId() const { return id_; }
    std::string getName() const { return name_; }
    std::string getKuerzel() const { return kuerzel_; }

    bool operator==(const Bundesland& other) const { return id_ == other.id_; }
    bool operator==(int32_t id) const { return id_ == id; }

private:
    int32_t id_;
    std::string name_;
    std::string kuerzel_;
};

// The Bundesland of the prefix's row; the federal office (id 0) for an unknown prefix.
Bundesland bundeslandFuerPraefix(int32_t praefix);
// Empty for an unknown prefix.
std::string kuerzelFuerPraefix(int32_t praefix);
// Case-sensitive.
bool istBekanntesKuerzel(const std::string& kuerzel);

}  // namespace kesu::pluginbasis::common
