/*
 * Holds the form rows as a constant array and hands them out with a count derived from the array
 * size, so an added row is counted without another edit.
 */
#include "fieldinfo/FormularDaten.h"

namespace checkORLU {
namespace {

// Columns follow FormularZeile, with the sub-type before the sort id.
const FormularZeile kFormularZeilen[] = {
    {2008, "ESt1A", 77, 77001, 1, 0},
    {2008, "ORLU", 77, 77002, 1, 0},
    {2009, "ESt1A", 77, 77001, 1, 0},
    {2009, "ORLU", 77, 77002, 1, 0},
    {2010, "ESt1A", 77, 77001, 1, 0},
    {2010, "ORLU", 77, 77002, 1, 0},
};

}  // namespace

const FormularDaten& getFormularDaten() {
    static const FormularDaten daten{static_cast<int32_t>(sizeof kFormularZeilen / sizeof kFormularZeilen[0]),
                                     kFormularZeilen};
    return daten;
}

}  // namespace checkORLU
