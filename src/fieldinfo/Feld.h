#pragma once
// A field key of a year, and the key under which it is looked up.
#include <cstdint>
#include <ostream>
#include <string>

namespace checkORLU {

class FeldJahrKey;

class Feld {
public:
    Feld(const std::string& jahr, const std::string& feldkennung);
    Feld(const Feld&) = default;
    Feld& operator=(const Feld&) = default;
    virtual ~Feld() = default;

    FeldJahrKey getFeldJahrKey() const;

    std::string Jahr;
    std::string Feldkennung;
    // Sort id of the form the key belongs to; set after construction.
    uint32_t sortId = 0;
};

class FeldJahrKey {
public:
    FeldJahrKey(const std::string& jahr, const std::string& feldkennung);
    explicit FeldJahrKey(const Feld& feld);
    FeldJahrKey(const FeldJahrKey&) = default;
    FeldJahrKey& operator=(const FeldJahrKey&) = default;
    virtual ~FeldJahrKey() = default;

    std::string getJahr() const;
    std::string getFeldkennung() const;

    // By year text, then by field key; both byte by byte.
    bool operator<(const FeldJahrKey& other) const;

private:
    std::string Jahr;
    std::string Feldkennung;
};

std::ostream& operator<<(std::ostream& out, const FeldJahrKey& key);

}  // namespace checkORLU
