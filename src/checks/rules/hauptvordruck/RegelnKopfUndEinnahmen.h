#pragma once
// The main form's rules on the header fields and the receipts.
#include "checks/rules/hauptvordruck/HauptvordruckBegriffe.h"

namespace checkORLU::hauptvordruck {

// Once per call, on form instance 1: land withdrawn or sold in the year.
void pruefeVorspann(const Durchlauf& d);
// Per form instance: name, address, financial year, kind of business, receipts.
void pruefeKopfUndEinnahmen(const Durchlauf& d);

}  // namespace checkORLU::hauptvordruck
