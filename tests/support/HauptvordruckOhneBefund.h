#pragma once
// The main form of an ORLU annex with nothing to find: a business without
// receipts or expenses in the year, whose every total is given, so that the
// main form's rules report nothing in any year and the transfers derive
// nothing more.
#include <cstdint>
#include <string>
#include <vector>

namespace orlutest {

struct HauptvordruckFeld {
    std::string feldkennung;
    std::string wert;
};

// The fields of form instance lfdNr, row 1; the header fields of the annex
// belong to instance 1.
inline std::vector<HauptvordruckFeld> hauptvordruckOhneBefund(int32_t lfdNr = 1) {
    std::vector<HauptvordruckFeld> felder;
    if (lfdNr == 1) {
        felder = {{"6000016", "Anna Bauer"}, {"6000019", "2"}, {"6000023", "Hauptstr. 1"},
                  {"6000024", "80331"},      {"6000025", "M\xFCnchen"}};
    }
    felder.push_back({"6000013", "3"});
    felder.push_back({"6000017", "Laden"});
    // The totals of receipts and expenses, carried into the profit; the
    // corrected and the taxable profit of 2010.
    for (const char* summe : {"6001201", "6005301", "6005501", "6005601", "6005701", "6006801", "6007002", "6007202"})
        felder.push_back({summe, "0,00"});
    return felder;
}

template <class SteuerFall>
void fuelleHauptvordruck(SteuerFall& fall, int32_t lfdNr = 1) {
    for (const HauptvordruckFeld& feld : hauptvordruckOhneBefund(lfdNr))
        fall.setzeFeld(feld.feldkennung, lfdNr, 1, feld.wert);
}

}  // namespace orlutest
