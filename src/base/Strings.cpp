/*
 * Implements text helpers that work byte by byte and mostly return new texts. Comparison and the
 * truth test lower-case their input first; prefix and suffix tests and the cut functions rest on
 * left, right and the drop functions, which accept counts beyond the length. Some splitting
 * functions and the InPlace functions change their argument instead. formatText runs the C
 * formatter twice, once to measure and once to write.
 */
#include "base/Strings.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <boost/algorithm/string/replace.hpp>

namespace kesu::util {
namespace {

template <typename Casing>
std::string mapBytes(const std::string& text, Casing casing) {
    std::string result(text);
    // The cast to unsigned char is needed because the C casing functions are undefined for
    // negative values other than EOF, which plain char can produce for bytes from 0x80.
    for (char& c : result) c = static_cast<char>(casing(static_cast<unsigned char>(c)));
    return result;
}

// The whole text, leaving it empty.
std::string takeAll(std::string& text) {
    std::string whole;
    whole.swap(text);
    return whole;
}

}  // namespace

std::string toLower(const std::string& text) { return mapBytes(text, [](int c) { return std::tolower(c); }); }

// A null pointer counts as an empty text.
std::string toLower(const char* text) { return text ? toLower(std::string(text)) : std::string(); }

std::string toUpper(const std::string& text) { return mapBytes(text, [](int c) { return std::toupper(c); }); }

int compareIgnoreCase(const std::string& a, const std::string& b) {
    // std::string compares through char_traits<char>, which orders as unsigned bytes.
    return toLower(a).compare(toLower(b));
}

bool isTrue(const std::string& text) {
    const std::string lower = toLower(text);
    return lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || text == "1";
}

std::string trim(const std::string& text, const std::string& characterSet) {
    return trimRight(trimLeft(text, characterSet), characterSet);
}

std::string trimLeft(const std::string& text, const std::string& characterSet) {
    // When all characters are in the set, nothing is found and the result is empty; an empty set
    // trims nothing.
    const auto first = text.find_first_not_of(characterSet);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string trimRight(const std::string& text, const std::string& characterSet) {
    const auto last = text.find_last_not_of(characterSet);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

void trimInPlace(std::string& text, const std::string& characterSet) { text = trim(text, characterSet); }
void trimLeftInPlace(std::string& text, const std::string& characterSet) { text = trimLeft(text, characterSet); }
void trimRightInPlace(std::string& text, const std::string& characterSet) { text = trimRight(text, characterSet); }

std::string left(const std::string& text, unsigned n) { return text.substr(0, n); }

// The size test also keeps the unsigned subtraction from wrapping when n exceeds the length.
std::string right(const std::string& text, unsigned n) { return n >= text.size() ? text : text.substr(text.size() - n); }

std::string dropFirst(const std::string& text, unsigned n) { return n >= text.size() ? std::string() : text.substr(n); }

std::string dropLast(const std::string& text, unsigned n) {
    return n >= text.size() ? std::string() : text.substr(0, text.size() - n);
}

// A part longer than the text does not match, since left then returns the shorter whole text. An
// empty part matches.
bool startsWith(const std::string& text, const std::string& part) {
    return left(text, static_cast<unsigned>(part.size())) == part;
}

bool endsWith(const std::string& text, const std::string& part) {
    return right(text, static_cast<unsigned>(part.size())) == part;
}

std::string ensurePrefix(const std::string& text, const std::string& part) {
    return startsWith(text, part) ? text : part + text;
}

std::string ensureSuffix(const std::string& text, const std::string& part) {
    return endsWith(text, part) ? text : text + part;
}

std::string beforeFirst(const std::string& text, const std::string& separator) {
    const auto at = text.find(separator);
    return at == std::string::npos ? text : text.substr(0, at);
}

// Keeps the separator: "a=b" with "=" gives "=b", where afterFirst gives "b".
std::string fromFirst(const std::string& text, const std::string& separator) {
    const auto at = text.find(separator);
    return at == std::string::npos ? text : text.substr(at);
}

std::string afterFirst(const std::string& text, const std::string& separator) {
    if (text.empty() || separator.empty()) return text;
    const auto at = text.find(separator);
    return at == std::string::npos ? text : text.substr(at + separator.size());
}

// Searches from the end, so "a.b.c" with "." gives "a.b".
std::string beforeLast(const std::string& text, const std::string& separator) {
    const auto at = text.rfind(separator);
    return at == std::string::npos ? text : text.substr(0, at);
}

int lastIndexOf(const std::string& text, const std::string& part) {
    const auto at = text.rfind(part);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int findInFirstN(const std::string& text, const std::string& part, unsigned n) {
    if (n == 0) return -1;
    // The window ends after n characters or at the first NUL byte, whichever comes first, and a
    // match has to fit in it: "bc" in "abc" with n = 2 gives -1.
    const std::string window(text.c_str(), std::min<size_t>(std::strlen(text.c_str()), n));
    const auto at = window.find(part);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int nextChar(int& index, const std::string& text) {
    // A negative index counts as past the end, so a caller's loop ends either way.
    if (index < 0 || static_cast<size_t>(index) >= text.size()) {
        index = -1;
        return 65535;
    }
    // The cast keeps bytes from 0x80 positive, so a returned byte stays in 0..255 and cannot be
    // taken for the end value 65535.
    return static_cast<unsigned char>(text[static_cast<size_t>(index++)]);
}

// Without a separator the whole text is handed out and text ends up empty. "a;b" yields "a" and
// leaves "b"; the next call yields "b" and leaves nothing.
std::string splitFirst(std::string& text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string::npos) return takeAll(text);
    std::string head = text.substr(0, at);
    text.erase(0, at + 1);
    return head;
}

std::string splitLast(std::string& text, char separator) {
    const auto at = text.rfind(separator);
    if (at == std::string::npos) return takeAll(text);
    std::string tail = text.substr(at + 1);
    // Erasing from the separator onward removes it along with the tail, which was copied out
    // before.
    text.erase(at);
    return tail;
}

std::string cutLeft(std::string& text, unsigned n) {
    // The head is taken before text is overwritten, since both parts come from the same text.
    std::string head = left(text, n);
    text = dropFirst(text, n);
    return head;
}

std::string cutRight(std::string& text, unsigned n) {
    std::string tail = right(text, n);
    text = dropLast(text, n);
    return tail;
}

void splitOnce(const std::string& separator, const std::string& text, std::string& leftPart,
               std::string& rightPart) {
    const auto at = text.find(separator);
    if (at == std::string::npos) {
        // Copied before rightPart is cleared, which matters when text and rightPart are the same
        // object.
        leftPart = text;
        rightPart.clear();
        return;
    }
    // Copies first: text may be one of the two outputs.
    std::string head = text.substr(0, at);
    std::string tail = text.substr(at + separator.size());
    leftPart = std::move(head);
    rightPart = std::move(tail);
}

std::vector<std::string> split(const std::string& text, const std::string& characterSet) {
    std::vector<std::string> parts;
    if (characterSet.empty()) return {text};
    std::string::size_type start = 0;
    for (;;) {
        const auto at = text.find_first_of(characterSet, start);
        // After a trailing separator start equals the length, and substr then gives the empty last
        // part. ";a;" split at ";" gives "", "a" and "", and an empty text gives one empty part.
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::string joinOder(const std::vector<std::string>& parts) {
    if (parts.empty()) return "{ leer! }";
    std::string joined = parts.front();
    // For a, b, c the loop adds ", b" and the next line " oder c"; for two elements the loop does
    // not run.
    for (size_t i = 1; i + 1 < parts.size(); ++i) joined += ", " + parts[i];
    if (parts.size() >= 2) joined += " oder " + parts.back();
    return joined;
}

std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement) {
    return boost::algorithm::replace_all_copy(text, search, replacement);
}

std::string removeChar(const std::string& text, char character) {
    std::string result(text);
    result.erase(std::remove(result.begin(), result.end(), character), result.end());
    return result;
}

std::string removeAll(const std::string& text, const std::string& part) {
    std::string result(text);
    // An empty part would be found at 0 again after erasing nothing, so the loop below would not
    // end.
    if (part.empty()) return result;
    // The search restarts at 0 because an erase can join a new occurrence: "aabb" without "ab"
    // becomes "ab" and then empty.
    for (auto at = result.find(part); at != std::string::npos; at = result.find(part)) result.erase(at, part.size());
    return result;
}

std::string removeAnyOf(const std::string& text, const std::string& characterSet) {
    std::string result(text);
    removeAnyOfInPlace(result, characterSet);
    return result;
}

void removeAnyOfInPlace(std::string& text, const std::string& characterSet) {
    const auto inSet = [&](char c) { return characterSet.find(c) != std::string::npos; };
    text.erase(std::remove_if(text.begin(), text.end(), inSet), text.end());
}

std::string reverseCopy(const std::string& text) { return std::string(text.rbegin(), text.rend()); }

std::string formatText(int n, const char* format, ...) {
    if (format == nullptr || n <= 0) return std::string();
    va_list arguments;
    va_start(arguments, format);
    va_list sizing;
    // The measuring call uses up its argument list, so it works on a copy and the original stays
    // fresh for the writing call.
    va_copy(sizing, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string result;
    // A negative length reports a formatting error and leaves the result empty, as does a length
    // of 0.
    if (length > 0) {
        // The extra byte holds the terminating NUL.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
        // The cut to n happens after formatting: n = 3 with "%d" and 12345 formats five characters
        // and keeps "123".
        result.assign(buffer.data(), std::min(length, n));
    }
    va_end(arguments);
    return result;
}

}  // namespace kesu::util
