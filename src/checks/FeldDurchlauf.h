#pragma once
// The walk over every field value of a case, as the host's iterator expects it.
#include <utility>

#include "kesu/data/FeldIterator.h"

namespace checkORLU {

// Calls besuche with the iterator standing on each value in turn; the host
// expects its second member set to 1 before each test of validity.
template <class Besuch>
void fuerJedenFeldwert(kesu::data::FeldIterator& iterator, Besuch besuche) {
    for (iterator.abgefragt = 1; iterator.gueltig == 1; iterator.weiter(), iterator.abgefragt = 1) {
        besuche(std::as_const(iterator));
    }
}

}  // namespace checkORLU
