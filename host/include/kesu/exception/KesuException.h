#pragma once
// The host API's exception types.
#include <stdexcept>
#include <string>

namespace kesu::exception {

class KesuException : public std::runtime_error {
public:
    explicit KesuException(const std::string& message) : std::runtime_error(message) {}
};

// Raised by value parsers for a text that does not match its format.
class KesuInvalidFormatException : public KesuException {
public:
    explicit KesuInvalidFormatException(const std::string& message) : KesuException(message) {}
};

}  // namespace kesu::exception
