#pragma once
// The main form of an ORLU annex with nothing to find: a business without
// receipts or expenses in the year, whose every total is given, so that the
// main form's rules report nothing in any year and the transfers derive
// nothing more.
#include <cstdint>

namespace orlutest {

// Fills form instance lfdNr; the header fields of the annex go to instance 1.
template <class SteuerFall>
void fuelleHauptvordruck(SteuerFall& fall, int32_t lfdNr = 1) {
    if (lfdNr == 1) {
        fall.setzeFeld("6000016", 1, 1, "Anna Bauer");
        fall.setzeFeld("6000019", 1, 1, "2");
        fall.setzeFeld("6000023", 1, 1, "Hauptstr. 1");
        fall.setzeFeld("6000024", 1, 1, "80331");
        fall.setzeFeld("6000025", 1, 1, "M\xFCnchen");
    }
    fall.setzeFeld("6000013", lfdNr, 1, "3");
    fall.setzeFeld("6000017", lfdNr, 1, "Laden");
    // The totals of receipts and expenses, carried into the profit.
    for (const char* summe : {"6001201", "6005301", "6005501", "6005601", "6005701"})
        fall.setzeFeld(summe, lfdNr, 1, "0,00");
    // The corrected and the taxable profit of 2010.
    for (const char* gewinn : {"6006801", "6007002", "6007202"}) fall.setzeFeld(gewinn, lfdNr, 1, "0,00");
}

}  // namespace orlutest
