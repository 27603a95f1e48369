#pragma once
// One form of one year, and its key in the form table.
#include <cstdint>
#include <ostream>
#include <string>

namespace checkORLU {

class FormularKey {
public:
    FormularKey() = default;
    FormularKey(int32_t jahr, uint32_t sortId);
    FormularKey(const FormularKey&) = default;
    FormularKey& operator=(const FormularKey&) = default;
    virtual ~FormularKey() = default;

    // By sort id first, then by year.
    bool operator<(const FormularKey& other) const;

    int32_t Jahr = 0;
    uint32_t sortId = 0;
};

std::ostream& operator<<(std::ostream& out, const FormularKey& key);

class Formular {
public:
    Formular() = default;
    Formular(int32_t jahr, uint32_t sortId);
    Formular(const Formular&) = default;
    Formular& operator=(const Formular&) = default;
    virtual ~Formular() = default;

    // The host's form class orders by sort id alone; these do the same.
    virtual bool operator>(const Formular& other) const;
    virtual bool operator<(const Formular& other) const;
    virtual bool operator==(const Formular& other) const;

    FormularKey getFormularKey() const;
    // "<year>#<form name>", e.g. "2009#ESt1A".
    std::string namensSchluessel() const;
    std::string getVordruckName() const;

    // The last four are filled in by the table that builds the form.
    int32_t Jahr = 0;
    uint32_t sortId = 0;
    std::string vordruckName;
    int32_t unterfallArt = 0;
    uint32_t zusatzwert1 = 0;
    uint32_t zusatzwert2 = 0;
};

}  // namespace checkORLU
