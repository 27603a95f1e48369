/*
 * Provides the ordering of texts in which umlauts sort as two letters, ß as ss, and A to Z like a
 * to z. Both texts are read through a small mapping reader, one mapped character at a time, until
 * they differ or one ends.
 */
#include "kesu/data/AuswahllistenInformation.h"

#include <cstddef>

namespace kesu::data {
namespace {

// A text read as its mapped characters, one or two per byte (ISO-8859-15).
class GemappterText {
public:
    explicit GemappterText(const std::string& text) : text_(text) {}

    // The second letter of a pair may still be waiting after the last byte was read, so the
    // position alone does not tell the end.
    bool amEnde() const { return position_ == text_.size() && zweites_ == '\0'; }

    signed char naechstes() {
        if (zweites_ != '\0') {
            const char zeichen = zweites_;
            zweites_ = '\0';
            return static_cast<signed char>(zeichen);
        }
        const unsigned char byte = static_cast<unsigned char>(text_[position_++]);
        switch (byte) {
            case 0xE4: case 0xC4: return zwei('a', 'e');
            case 0xF6: case 0xD6: return zwei('o', 'e');
            case 0xFC: case 0xDC: return zwei('u', 'e');
            case 0xDF: return zwei('s', 's');
            case '*': return 'z';
            default: break;
        }
        // Unmapped bytes from 0x80 up turn negative as signed char and so sort before the ASCII
        // letters.
        if (byte >= 'A' && byte <= 'Z') return static_cast<signed char>(byte - 'A' + 'a');
        return static_cast<signed char>(byte);
    }

private:
    signed char zwei(char erstes, char zweites) {
        zweites_ = zweites;
        return static_cast<signed char>(erstes);
    }

    const std::string& text_;
    std::size_t position_ = 0;
    char zweites_ = '\0';
};

}  // namespace

// Example: Ä (0xC4) against "af" compares a with a, then e with f, so Ä comes first. Ä and "ae"
// are equivalent, neither being less.
bool GermanLexOrderCompare::operator()(const std::string& a, const std::string& b) const {
    GemappterText links(a);
    GemappterText rechts(b);
    while (!links.amEnde() && !rechts.amEnde()) {
        const signed char x = links.naechstes();
        const signed char y = rechts.naechstes();
        if (x != y) return x < y;
    }
    // With no difference so far, the text that ended first is the smaller; if both ended, the
    // result is false, as a strict ordering requires.
    return links.amEnde() && !rechts.amEnde();
}

}  // namespace kesu::data
