#include "checks/rules/hauptvordruck/RegelnKopfUndEinnahmen.h"

#include "base/Conversions.h"
#include "base/KesuDate.h"
#include "base/NumberTexts.h"
#include "checks/FeldZugriff.h"
#include "checks/Toleranz.h"
#include "checks/rules/hauptvordruck/HauptvordruckMuster.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU::hauptvordruck {
namespace {

using kesu::util::atolString;

// The receipts that make up their total 6001201.
const char* const R10 = "6000101;6000301;6000401;6000501;6000601;6000701;6000801;6000901;6001001;6001101";

// The disposals of land in the asset schedule, by rows to scan; walked in key order.
const ZeilenAnzahlen kAbgaengeGrundstuecke = {
    {"6007020", 99}, {"6007021", 1}, {"6007040", 99}, {"6007041", 1}, {"6007060", 99},
    {"6007061", 1},  {"6007120", 99}, {"6007121", 1}, {"6007140", 99}, {"6007141", 1},
};

// Assignments of the statement to an income annex that have a deviating financial year.
bool abweichendesWirtschaftsjahr(const std::string& zuordnung) { return einerVon(zuordnung, {"1", "2", "7"}); }

// The year part of an end date day.month.year: characters 7 to 10.
KesuNumber jahrDesEndes(const std::string& ende) { return KesuNumber(ende.substr(6, 4)); }

// "No land withdrawn or sold", while disposals of land have values: the
// answer first, then each disposal by itself.
void pruefeAbgaengeTrotzNein(const Durchlauf& d, uint32_t f) {
    if (!d.vorhanden("6000019") || d.s("6000019") != "2") return;
    bool gemeldet = false;
    for (const auto& [feldkennung, zeilen] : kAbgaengeGrundstuecke) {
        for (int32_t i = 1; i <= zeilen; ++i) {
            const std::string zeile = zeilenText(i);
            if (!d.vorhanden(feldkennung, zeile) || atolString(d.s(feldkennung, zeile)) == 0) continue;
            if (!gemeldet) d.L(f, "6000019");
            gemeldet = true;
            d.L(f, feldkennung, zeile);
        }
    }
}

const Pruefung kVorspann[] = {
    {600050, ab(2007), [](const Durchlauf& d, uint32_t f) {
         if (!d.vorhanden("6000019")) d.W(f, "01");
     }},
    {600051, ab(2007), pruefeAbgaengeTrotzNein},
};

// Checks on the header of instance 1 run in every pass, whatever the instance.
const Pruefung kKopfUndEinnahmen[] = {
    {600035, ab(2005), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat1("6000016")) d.K1(f, "6000016");
     }},
    {600011, ab(2009), [](const Durchlauf& d, uint32_t f) {
         const auto* erkl = dynamic_cast<const kesu::data::KESUErklSteuerFall*>(&d.steuerFall());
         if (erkl == nullptr || erkl->getKennbuchstabe() != "O") return;
         if (d.hat1("6000023") || d.hat1("6000024") || d.hat1("6000025") || d.hat1("6000026")) return;
         d.K1(f, "6000023");
         d.K1(f, "6000024");
         d.K1(f, "6000025");
         d.K1(f, "6000026");
     }},
    {600013, ab(2009), [](const Durchlauf& d, uint32_t f) {
         if (!d.teilweise1("6000023;6000024;6000025")) return;
         d.K1(f, "6000023");
         d.K1(f, "6000024");
         d.K1(f, "6000025");
     }},
    {600014, ab(2009), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat1("6000024")) return;
         const std::string plz = d.t1("6000024");
         if (plz.size() != 5 || !kesu::util::isInteger(plz)) d.K1(f, "6000024");
     }},
    {600018, ab(2007), [](const Durchlauf& d, uint32_t f) {
         if (!d.vorhanden("6000013")) return;
         if (!einerVon(d.s("6000013"), {"1", "2", "3", "4", "5", "6", "7", "8", "9"})) d.L(f, "6000013");
     }},
    {600019, ab(2009), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6000013")) d.K(f, "6000013");
     }},
    {600021, ab(2009), [](const Durchlauf& d, uint32_t f) {
         if (d.hat("6000013") && abweichendesWirtschaftsjahr(d.t("6000013")) && !d.hat("6000302") &&
             !d.hat("6000303"))
             d.K(f, "6000013");
     }},
    {600022, ab(2009), [](const Durchlauf& d, uint32_t f) { pruefeTeilweiseAngegeben(d, f, "6000302;6000303"); }},
    // A malformed end date raises its range or format error to the caller.
    {600023, ab(2009), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6000303")) return;
         const KesuNumber endjahr = jahrDesEndes(d.t("6000303"));
         if (endjahr < d.jahr() || endjahr > d.jahr()) d.K(f, "6000303");
     }},
    {600024, ab(2009), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6000013") || abweichendesWirtschaftsjahr(d.t("6000013")) || !d.hat("6000303")) return;
         if (jahrDesEndes(d.t("6000303")) == d.jahr()) d.K(f, "6000013");
     }},
    // The start holds day and month only and is read in the period's year, so
    // a financial year across New Year ends before it starts.
    {600025, ab(2009), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6000302") || !d.hat("6000303")) return;
         const kesu::util::KesuDate ende(d.t("6000303"));
         const kesu::util::KesuDate anfang(d.t("6000302") + kesu::util::intToString(d.jahr()));
         if (ende < anfang) d.K(f, "6000303");
     }},
    {600010, ALLE, [](const Durchlauf& d, uint32_t f) {
         if (!d.vorhanden("6000017")) d.W(f, "01");
     }},
    {600043, ab(2010), [](const Durchlauf& d, uint32_t f) {
         if (d.hat("6000502") && !d.hat("6006702")) d.N(f, "Orlu_600043", "6006702");
     }},
    {600210, ALLE, [](const Durchlauf& d, uint32_t f) {
         if (d.vorhanden("6000201") && !d.vorhanden("6000101")) d.L(f, "6000201");
     }},
    {600240, ALLE, [](const Durchlauf& d, uint32_t f) {
         if (d.vorhanden("6000401") && !istNull(d.b("6000401")) && !d.vorhanden("6000601")) d.L(f, "6000401");
     }},
    // VAT received below 7 per cent of the receipts subject to VAT, less one euro.
    {600250, ALLE, [](const Durchlauf& d, uint32_t f) {
         if (!d.vorhanden("6000601") || !d.vorhanden("6000401") || cent(d.v("6000401")) < 0) return;
         if (cent(d.v("6000601")) < schneideAufGanzzahl((d.v("6000401") * 0.07 - 1.0) * 100.0)) {
             d.L(f, "6000601");
             d.L(f, "6000401");
         }
     }},
    {600251, ab(2009), [](const Durchlauf& d, uint32_t f) {
         if (d.hat("6001102") && !istNull(d.b("6001102")) && !d.hat("6000501")) d.K(f, "6000501");
     }},
    {600253, ab(2009), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6001201")) d.K(f, "6001201");
     }},
    {600260, ab(2005), [](const Durchlauf& d, uint32_t f) {
         if (d.hat("6001201") && d.n("6001201") != 0 && d.keinesVon(R10)) d.D(f, "Orlu_600260", "6001201");
     }},
    {600271, ab(2007), [](const Durchlauf& d, uint32_t f) { pruefeSummeDerPosten(d, f, "6001201", schluessel(R10)); }},
};

}  // namespace

void pruefeVorspann(const Durchlauf& d) { pruefeAlle(kVorspann, d); }

void pruefeKopfUndEinnahmen(const Durchlauf& d) { pruefeAlle(kKopfUndEinnahmen, d); }

}  // namespace checkORLU::hauptvordruck
