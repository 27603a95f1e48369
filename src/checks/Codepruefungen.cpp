/*
 * Fixed code sets and character tests that write an error code only on failure, so a caller's code
 * variable keeps its value when a test passes.
 */
#include "checks/Codepruefungen.h"

#include <algorithm>
#include <iterator>

namespace checkORLU {
namespace {

constexpr int32_t kCodesatzA[] = {31, 32, 33, 34, 35, 36, 37, 39, 41, 42, 43, 44, 45, 49,
                                  51, 59, 61, 71, 72, 73, 74, 79, 81, 82, 83, 91, 99};
constexpr int32_t kCodesatzB[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 92, 99};

constexpr int32_t kCodeFremdesZeichen = 31;
constexpr int32_t kCodeKeineZiffer = 32;

// A nonzero flag rules out every code: 31 is in set A with flag 0 but not with flag 1. N is
// deduced from the array, so a set can grow without a change here.
template <std::size_t N>
bool gehoertZu(const int32_t (&codesatz)[N], int32_t code, int32_t flag) {
    return flag == 0 && std::find(std::begin(codesatz), std::end(codesatz), code) != std::end(codesatz);
}

}  // namespace

bool gehoertZuCodesatzA(int32_t code, int32_t flag) { return gehoertZu(kCodesatzA, code, flag); }

bool gehoertZuCodesatzB(int32_t code, int32_t flag) { return gehoertZu(kCodesatzB, code, flag); }

// Position and number of the signs do not matter: "1-2.." passes, "1,5" fails on the comma.
bool nurZiffernPunktMinus(const std::string& text, int32_t& code) {
    if (text.find_first_not_of("0123456789.- ") == std::string::npos) return true;
    code = kCodeFremdesZeichen;
    return false;
}

// Complements the test above: "-." passes there and fails here with 32.
bool enthaeltZiffer(const std::string& text, int32_t& code) {
    if (text.find_first_of("0123456789") != std::string::npos) return true;
    code = kCodeKeineZiffer;
    return false;
}

}  // namespace checkORLU
