/*
 * Checks one form instance by a table of rules, each with an error number, its years and a lambda
 * that reads fields through Durchlauf and reports through it. Checks with the same shape, such as
 * rows to be complete, row totals and carried amounts, share the helpers above the table and
 * differ in their field keys. Several checks come in year variants with their own number and field
 * list. The key lists and the years in the table therefore have to be changed together.
 */
#include "checks/rules/hauptvordruck/RegelnRuecklagenUndAbzuege.h"

#include "checks/FeldZugriff.h"
#include "checks/Toleranz.h"
#include "checks/rules/hauptvordruck/HauptvordruckMuster.h"

namespace checkORLU::hauptvordruck {
namespace {

// The releases that make up their total 6006302, and the formations that
// make up 6006301, by year.
const SchluesselListe AUFLOESUNGEN_BIS_2008 = {"6005902", "6006002", "6006102", "6005402", "6006201"};
// 6006002 is not a part in 2009, so an amount there does not count towards 6006302 in that year.
const SchluesselListe AUFLOESUNGEN_2009 = {"6005902", "6006102", "6005402", "6006201"};
const SchluesselListe BILDUNGEN_BIS_2008 = {"6005901", "6005401"};
// 6006901 joins the parts from 2009; rules 600862 and 600875 use this list for all later years as
// well.
const SchluesselListe BILDUNGEN_AB_2009 = {"6005901", "6006901", "6005401"};
// The deductible parts of the limited expenses that make up 6004401.
const SchluesselListe ABZUGSFAEHIGE_TEILE = {"6003701", "6003802", "6004002", "6004102", "6004201", "6004302"};
// The rows of the investment deduction amounts and of their additions: the
// asset, its cost and the amount.
const SchluesselListe ABZUGSBETRAEGE = {"6005502", "6005503", "6005504"};
const SchluesselListe HINZURECHNUNGEN = {"6007802", "6007803", "6007804"};

// 6006201 is not asked for from 2010, so a form with that field alone counts as having no release.
// Rules 600878, 600883 and 600899 split on this test and on the presence of 6006302, so at most
// one of them can report.
bool hatAufloesung2010(const Durchlauf& d) { return d.hat("6005902") || d.hat("6006102") || d.hat("6005402"); }

// A row of the three fields with one or two of them: W at the row.
void pruefeZeilenVollstaendig(const Durchlauf& d, uint32_t f, const SchluesselListe& felder) {
    for (int32_t i = 1; i <= kLetzteZeile; ++i) {
        const std::string zeile = zeilenText(i);
        int32_t anzahl = 0;
        for (const std::string& feldkennung : felder) anzahl += d.vorhanden(feldkennung, zeile) ? 1 : 0;
        // An empty row and a full row both pass, while an asset with its cost but no amount counts
        // 2 and is reported. The fixed 1 and 2 hold for lists of exactly three fields.
        if (anzahl == 1 || anzahl == 2) d.W(f, zeile);
    }
}

// The total against the amounts of the rows 01 to 99 where they are present.
void pruefeZeilensumme(const Durchlauf& d, uint32_t f, const std::string& summe, const std::string& betrag) {
    if (!d.vorhanden(summe)) return;
    Betrag zeilensumme;
    // Tells a form without rows from one whose rows add up to zero. Without rows the total is not
    // judged; rows of 100 and -100 do set the flag, and the total is then compared with 0.
    bool gefunden = false;
    for (int32_t i = 1; i <= kLetzteZeile; ++i) {
        const std::string zeile = zeilenText(i);
        if (!d.vorhanden(betrag, zeile)) continue;
        zeilensumme = zeilensumme + d.b(betrag, zeile);
        gefunden = true;
    }
    if (gefunden && !annaehernd(zeilensumme, d.b(summe))) d.L(f, summe);
}

// A carried amount against its source: L on both, the carried one first.
void pruefeUebertrag(const Durchlauf& d, uint32_t f, const std::string& uebertrag, const std::string& quelle) {
    // A side that is absent ends the check without a report; only two present amounts that differ
    // by more than the tolerance go on.
    if (!d.vorhanden(uebertrag) || !d.vorhanden(quelle) || annaehernd(d.b(uebertrag), d.b(quelle))) return;
    d.L(f, uebertrag);
    d.L(f, quelle);
}

// Variants of one check divide the years among themselves: the sum of the releases is 600891 for
// 2007 and 2008, 600892 for 2009 and 600899 from 2010. A change to the years of one row must keep
// such bands free of gaps and overlaps.
const Pruefung kRuecklagenUndAbzuege[] = {
    {600878, ab(2010), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6006302") && hatAufloesung2010(d)) d.N(f, "Orlu_600878", "6006302");
     }},
    {600881, von(2007, 2008), [](const Durchlauf& d, uint32_t f) {
         pruefeBetragOhnePosten(d, f, "6006302", AUFLOESUNGEN_BIS_2008);
     }},
    {600882, nur(2009), [](const Durchlauf& d, uint32_t f) {
         pruefeBetragOhnePosten(d, f, "6006302", AUFLOESUNGEN_2009);
     }},
    {600883, ab(2010), [](const Durchlauf& d, uint32_t f) {
         if (d.hat("6006302") && !hatAufloesung2010(d)) d.N(f, "Orlu_600883", "6006302");
     }},
    {600891, von(2007, 2008), [](const Durchlauf& d, uint32_t f) {
         pruefeSummeDerPosten(d, f, "6006302", AUFLOESUNGEN_BIS_2008);
     }},
    {600892, nur(2009), [](const Durchlauf& d, uint32_t f) {
         pruefeSummeDerPosten(d, f, "6006302", AUFLOESUNGEN_2009);
     }},
    {600899, ab(2010), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6006302") || !hatAufloesung2010(d)) return;
         // Parts of 100, 50 and 0 call for a total of 150, compared directly and without
         // annaehernd. All three parts are read although the guard assures only one of them.
         if ((d.n("6005902") + d.n("6006102")) + d.n("6005402") != d.n("6006302")) d.N(f, "Orlu_600899", "6006302");
     }},
    {600895, von(2007, 2008), [](const Durchlauf& d, uint32_t f) { pruefeZeilenVollstaendig(d, f, ABZUGSBETRAEGE); }},
    {600897, nur(2009), [](const Durchlauf& d, uint32_t f) { pruefeZeilenVollstaendig(d, f, ABZUGSBETRAEGE); }},
    {600896, von(2007, 2008), [](const Durchlauf& d, uint32_t f) { pruefeZeilensumme(d, f, "6005505", "6005504"); }},
    {600898, nur(2009), [](const Durchlauf& d, uint32_t f) { pruefeZeilensumme(d, f, "6005505", "6005504"); }},
    {600893, nur(2009), [](const Durchlauf& d, uint32_t f) { pruefeZeilenVollstaendig(d, f, HINZURECHNUNGEN); }},
    {600894, nur(2009), [](const Durchlauf& d, uint32_t f) { pruefeZeilensumme(d, f, "6008103", "6007804"); }},
    {600861, von(2007, 2008), [](const Durchlauf& d, uint32_t f) {
         pruefeBetragOhnePosten(d, f, "6006301", BILDUNGEN_BIS_2008);
     }},
    {600871, von(2007, 2008), [](const Durchlauf& d, uint32_t f) {
         pruefeSummeDerPosten(d, f, "6006301", BILDUNGEN_BIS_2008);
     }},
    {600872, ab(2007), [](const Durchlauf& d, uint32_t f) {
         // Only a formation above zero asks for a release; a formation of zero may stand alone.
         if (d.vorhanden("6005401") && d.v("6005401") > 0.0 && !d.vorhanden("6005402")) d.L(f, "6005401");
     }},
    // The release must not fall below a fifth of the formation, less a cent.
    {600873, ab(2007), [](const Durchlauf& d, uint32_t f) {
         if (!d.vorhanden("6005401") || !d.vorhanden("6005402")) return;
         // For a formation of 1000,00 the limit is 200,00 - 0,01 = 199,99, so a release of 199,98
         // is reported and one of 199,99 passes.
         if (d.n("6005402") < d.n("6005401") * KesuNumber("0,2") - KesuNumber("0,01")) {
             d.L(f, "6005401");
             d.L(f, "6005402");
         }
     }},
    {600874, ab(2007), [](const Durchlauf& d, uint32_t f) {
         if (!d.vorhanden("6005401") || !d.vorhanden("6000801") || !(d.v("6005401") > d.v("6000801"))) return;
         d.L(f, "6005401");
         d.L(f, "6000801");
     }},
    {600862, ab(2009), [](const Durchlauf& d, uint32_t f) {
         pruefeBetragOhnePosten(d, f, "6006301", BILDUNGEN_AB_2009);
     }},
    {600875, ab(2009), [](const Durchlauf& d, uint32_t f) {
         pruefeSummeDerPosten(d, f, "6006301", BILDUNGEN_AB_2009);
     }},
    // Interest on debts above 2050,00 with withdrawals below the private uses,
    // unless fixed assets were sold or withdrawn.
    {600900, von(2005, 2009), [](const Durchlauf& d, uint32_t f) {
         // The limit is in cents: interest of exactly 2050.00 gives 205000 and ends the check,
         // 2050.01 goes on. A missing 6006601 ends it too.
         if (!d.vorhanden("6006601") || cent(0.0 + d.v("6003801") + d.v("6003802")) <= 205000) return;
         // Private uses of 300 and 200 need withdrawals of at least 500.00; 499.99 is reported,
         // provided 6000801 is about zero.
         if (cent(d.v("6006601")) < cent(0.0 + d.v("6000901") + d.v("6001001")) && annaehernd(d.b("6000801"), Betrag()))
             d.L(f, "6006601");
     }},
    {600901, ab(2010), [](const Durchlauf& d, uint32_t f) {
         if (!(d.hat("6000901") || d.hat("6001001"))) return;
         // Only withdrawals that are present and reach the private uses end the check. Unlike in
         // 600900, a missing 6006601 goes on to the threshold and can be reported.
         if (d.hat("6006601") && !(d.n("6000901") + d.n("6001001") > d.n("6006601"))) return;
         if (d.hat("6004303") && d.n("6004303") > KesuNumber("2050,00")) d.N(f, "Orlu_600901", "6006601");
     }},
    {602010, von(2005, 2009), [](const Durchlauf& d, uint32_t f) {
         pruefeBetragOhnePosten(d, f, "6004401", ABZUGSFAEHIGE_TEILE);
     }},
    {602021, von(2007, 2009), [](const Durchlauf& d, uint32_t f) {
         pruefeSummeDerPosten(d, f, "6004401", ABZUGSFAEHIGE_TEILE);
     }},
    {604010, ALLE, [](const Durchlauf& d, uint32_t f) { pruefeUebertrag(d, f, "6001101", "6006302"); }},
    {604020, ALLE, [](const Durchlauf& d, uint32_t f) { pruefeUebertrag(d, f, "6005201", "6006301"); }},
    {604030, ALLE, [](const Durchlauf& d, uint32_t f) { pruefeUebertrag(d, f, "6005501", "6001201"); }},
    {604040, ALLE, [](const Durchlauf& d, uint32_t f) { pruefeUebertrag(d, f, "6005601", "6005301"); }},
    {606400, ab(2010), [](const Durchlauf& d, uint32_t f) { pruefeTeilweiseAngegeben(d, f, "6007421;6007428"); }},
};

}  // namespace

void pruefeRuecklagenUndAbzuege(const Durchlauf& d) { pruefeAlle(kRuecklagenUndAbzuege, d); }

}  // namespace checkORLU::hauptvordruck
