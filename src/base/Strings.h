#pragma once
// General text operations on single-byte texts. A character set is given as a
// text whose characters are its members.
#include <string>
#include <vector>

namespace kesu::util {

// Blank, tab, CR and LF.
inline constexpr char kBlankSet[] = " \t\r\n";

// Casing through the C library in the current C locale.
std::string toLower(const std::string& text);
std::string toLower(const char* text);
std::string toUpper(const std::string& text);
// <0, 0, >0 as the lower-cased texts compare as unsigned bytes.
int compareIgnoreCase(const std::string& a, const std::string& b);
// "true", "yes", "ja", "ok" in any case, or "1"; never throws.
bool isTrue(const std::string& text);

std::string trim(const std::string& text, const std::string& characterSet);
std::string trimLeft(const std::string& text, const std::string& characterSet);
std::string trimRight(const std::string& text, const std::string& characterSet);
void trimInPlace(std::string& text, const std::string& characterSet);
void trimLeftInPlace(std::string& text, const std::string& characterSet);
void trimRightInPlace(std::string& text, const std::string& characterSet);

std::string left(const std::string& text, unsigned n);
std::string right(const std::string& text, unsigned n);
std::string dropFirst(const std::string& text, unsigned n);
std::string dropLast(const std::string& text, unsigned n);
bool startsWith(const std::string& text, const std::string& part);
bool endsWith(const std::string& text, const std::string& part);
std::string ensurePrefix(const std::string& text, const std::string& part);
std::string ensureSuffix(const std::string& text, const std::string& part);

// The whole text when the separator does not occur.
std::string beforeFirst(const std::string& text, const std::string& separator);
std::string fromFirst(const std::string& text, const std::string& separator);
std::string afterFirst(const std::string& text, const std::string& separator);
std::string beforeLast(const std::string& text, const std::string& separator);
// -1 when the part does not occur; the length for an empty part.
int lastIndexOf(const std::string& text, const std::string& part);
// First occurrence lying wholly within the first n characters; -1 when none.
int findInFirstN(const std::string& text, const std::string& part, unsigned n);
// The byte at index (0..255) and the index advanced; at the end index -1 and 65535.
int nextChar(int& index, const std::string& text);

// Returns the part before the first separator; text keeps the part after it.
std::string splitFirst(std::string& text, char separator);
// Returns the part after the last separator; text keeps the part before it.
std::string splitLast(std::string& text, char separator);
// Returns left(text, n); text keeps dropFirst(text, n).
std::string cutLeft(std::string& text, unsigned n);
// Returns right(text, n); text keeps dropLast(text, n).
std::string cutRight(std::string& text, unsigned n);
void splitOnce(const std::string& separator, const std::string& text, std::string& leftPart,
               std::string& rightPart);
// The parts between the set's characters, empty parts included.
std::vector<std::string> split(const std::string& text, const std::string& characterSet);
// "a", "a oder b", "a, b oder c"; "{ leer! }" for no element.
std::string joinOder(const std::vector<std::string>& parts);

// Left to right without overlap; replacements are not searched again.
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);
std::string removeChar(const std::string& text, char character);
// Removed again and again from the start until the part no longer occurs.
std::string removeAll(const std::string& text, const std::string& part);
std::string removeAnyOf(const std::string& text, const std::string& characterSet);
void removeAnyOfInPlace(std::string& text, const std::string& characterSet);
std::string reverseCopy(const std::string& text);

// printf-style, at most n characters; empty for a null format or an error.
std::string formatText(int n, const char* format, ...);

}  // namespace kesu::util
