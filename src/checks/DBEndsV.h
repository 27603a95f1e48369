#pragma once
// The header record of a check run: the case's header values in fixed fields.
#include <array>
#include <cstddef>
#include <string>

#include "kesu/data/Forward.h"

namespace checkORLU {

class DBEndsV {
public:
    static constexpr std::size_t LAENGE = 3601;
    static constexpr std::size_t KENNBUCHSTABE = 10;
    static constexpr std::size_t VORSATZTEXT2 = 93;

    // All bytes zero.
    DBEndsV() = default;

    // Writes text into the field of `bytes` bytes at `offset`, cut so that a
    // zero byte ends it (or, with nullByte false, cut to the whole field) and
    // padded with zero bytes.
    void schreibe(std::size_t offset, std::size_t bytes, const std::string& text, bool nullByte = true);
    // The text from offset up to its zero byte, at most `bytes` characters.
    std::string feld(std::size_t offset, std::size_t bytes) const;

    std::string getKennbuchstabe() const { return feld(KENNBUCHSTABE, 2); }
    std::string getVorsatzText2() const { return feld(VORSATZTEXT2, 6); }
    const std::array<char, LAENGE>& bytes() const { return bytes_; }

private:
    std::array<char, LAENGE> bytes_{};
};

void transformiereInDBEndsV(const kesu::data::KESUSteuerFallBase& steuerFall, DBEndsV& satz);

}  // namespace checkORLU
