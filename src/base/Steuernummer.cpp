/*
 * Rewrites a nationwide tax number in the notation of one Bundesland. The first two digits lead to
 * a Bundesland id, the id selects a layout text, and the layout is copied out with its position
 * codes replaced by characters of the number. An id that has no layout gives an empty text.
 */
#include "base/Steuernummer.h"

#include <cstdint>
#include <initializer_list>

#include "base/Bundesland.h"
#include "base/NumberTexts.h"

namespace kesu::pluginbasis::common {
namespace {

// A layout names the positions of FFFF0BBBUUUUP as "123456789abcd"; every other
// character of a layout is written as it stands.
struct Landesformat {
    std::initializer_list<int32_t> ids;
    const char* layout;
};

const Landesformat kLandesformate[] = {
    {{1}, "34678/9abcd"},
    {{2, 4, 8, 13, 14, 16}, "234/678/9abcd"},
    {{3, 6, 9, 11, 15}, "34/678/9abcd"},
    {{5}, "34 678 9abcd"},
    {{7}, "034 678 9abcd"},
    {{10}, "234/6789/abcd"},
};

// The Saarland writes thirteen digits like Bayern, shorter numbers without the check digit.
const char* const kSaarlandDreizehnstellig = "234/678/9abcd";
const char* const kSaarlandKurz = "34 678 9abc";
constexpr int32_t kSaarland = 12;

// Gives 1 to 13 for a position code and 0 for a literal. '0' is a literal too, so the layout "034
// 678 9abcd" starts with a written zero.
int position(char code) {
    if (code >= '1' && code <= '9') return code - '0';
    if (code >= 'a' && code <= 'd') return code - 'a' + 10;
    return 0;
}

std::string applyLayout(const char* layout, const std::string& nummer) {
    std::string result;
    for (const char* c = layout; *c != '\0'; ++c) {
        const int at = position(*c);
        if (at == 0) {
            result += *c;
        } else if (static_cast<size_t>(at) <= nummer.size()) {
            // Positions count from 1, the text from 0. A position beyond a short number is skipped
            // while the separators stay, so "2181" under "34/678/9abcd" gives "81//".
            result += nummer[static_cast<size_t>(at) - 1];
        }
    }
    return result;
}

const char* layoutFor(int32_t id, const std::string& nummer) {
    if (id == kSaarland) {
        // The size test comes first, as it guards the read of the thirteenth character.
        const bool dreizehnstellig = nummer.size() == 13 && nummer[12] >= '0' && nummer[12] <= '9';
        return dreizehnstellig ? kSaarlandDreizehnstellig : kSaarlandKurz;
    }
    for (const Landesformat& format : kLandesformate) {
        for (const int32_t formatId : format.ids) {
            if (formatId == id) return format.layout;
        }
    }
    return nullptr;
}

}  // namespace

std::string steuernummerLandesformat(const std::string& steuernummer) {
    const std::string nummer = steuernummer.substr(0, 13);
    const int32_t praefix = util::atoiString(nummer.substr(0, 2));
    const char* layout = layoutFor(bundeslandFuerPraefix(praefix).getId(), nummer);
    return layout ? applyLayout(layout, nummer) : std::string();
}

}  // namespace kesu::pluginbasis::common
