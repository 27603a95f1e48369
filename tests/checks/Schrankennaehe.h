#pragma once
// The neighbourhood of a tolerance bound as pairs of amount texts: a base
// near 0, near 100 and near 10^9, and the base plus a distance on the bound,
// a millionth and a ten-millionth below it, and a millionth above it, the
// compared value once above and once below.
#include <cstdint>
#include <string>
#include <vector>

namespace schrankennaehe {

// Two amounts a distance apart from a bound's neighbourhood: the compared
// value (a total) and what it is compared with; inside unless the distance is
// on or above the bound.
struct Abstand {
    std::string name;
    std::string wert;
    std::string vergleichswert;
    bool innen;
};

// The distances of a bound, each as "w,f" with w a small whole number.
struct Schranke {
    const char* name;
    const char* auf;
    const char* millionstelDarunter;
    const char* zehnmillionstelDarunter;
    const char* millionstelDarueber;
};

constexpr Schranke kTausendstel{"0.001", "0,001", "0,000999", "0,0009999", "0,001001"};
constexpr Schranke kAlt{"2.01", "2,01", "2,009999", "2,0099999", "2,010001"};
constexpr Schranke kWeit{"5.01", "5,01", "5,009999", "5,0099999", "5,010001"};

// base + "w,f" written as "(base + w),f".
inline std::string plus(int64_t basis, const std::string& abstand) {
    const std::size_t komma = abstand.find(',');
    return std::to_string(basis + std::stoll(abstand.substr(0, komma))) + abstand.substr(komma);
}

inline std::vector<Abstand> um(const Schranke& s) {
    const struct {
        const char* name;
        const char* abstand;
        bool innen;
    } abstaende[] = {{"on the bound", s.auf, false},
                     {"a millionth below", s.millionstelDarunter, true},
                     {"a ten-millionth below", s.zehnmillionstelDarunter, true},
                     {"a millionth above", s.millionstelDarueber, false}};
    std::vector<Abstand> ergebnis;
    for (const int64_t basis : {int64_t{0}, int64_t{100}, int64_t{1000000000}}) {
        for (const auto& a : abstaende) {
            const std::string name = std::string(s.name) + " " + a.name + " of " + std::to_string(basis);
            ergebnis.push_back({name + ", above", plus(basis, a.abstand), std::to_string(basis), a.innen});
            ergebnis.push_back({name + ", below", std::to_string(basis), plus(basis, a.abstand), a.innen});
        }
    }
    return ergebnis;
}

}  // namespace schrankennaehe
