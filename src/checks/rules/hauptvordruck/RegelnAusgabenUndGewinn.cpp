/*
 * Checks the main form's expenses, the profit derived from them and, from 2010, the corrected
 * profit and the totals that follow it. The checks are rows of one table, each with an error
 * number, a year range and a lambda that tests fields through Durchlauf and reports through it.
 * Checks whose number, name or keys change by year carry NACH_JAHR and look these up in small
 * tables of their own. Older checks on totals compare within a tolerance, those from 2010 mostly
 * exactly, so the terms b and n must not be exchanged freely.
 */
#include "checks/rules/hauptvordruck/RegelnAusgabenUndGewinn.h"

#include "checks/Toleranz.h"
#include "checks/rules/hauptvordruck/HauptvordruckMuster.h"
#include "kesu/data/FeldListenFunktionen.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU::hauptvordruck {
namespace {

// The expenses that make up their total 6005301, 2007 to 2009; the years
// from 2008 add their extra keys behind them.
const std::string E28 =
    std::string("6001401;6001501;6001601;6001701;6001801;6001901;6002001;6002101;6002201;6002301;6002401;") +
    "6002801;6003101;6003201;6003301;6003701;6003802;6004002;6004102;6004201;6004302;6004601;6004701;" +
    "6004801;6004901;6005001;6005101;6005201";
// The leading ";" is needed because E28 ends without one; otherwise its last key 6005201 would run
// into 6003102 and both would be lost.
const char* const E28_EXTRA_2008 = ";6003102;6003302";
const char* const E28_EXTRA_2009 = ";6003102;6003302;6003702";
// The expenses of 2010.
const char* const E34 =
    "6001401;6001501;6001601;6001701;6001801;6001901;6002001;6002101;6002201;6003102;6002301;6003302;6002401;"
    "6003201;6003703;6003301;6003901;6004003;6004801;6004202;6004303;6005001;6005101;6005201;6004901;6004002;"
    "6004102;6005002;6003101;6004302;6005303;6002601;6002701;6003702";
// The lines that lead from the totals to the profit 6005701, 2007 and 2008.
const char* const GEWINN_POSTEN = "6005501;6005601;6004802;6004803;6004804";
// The corrections that lead to the corrected profit 6006801, 2010.
const char* const KORRIGIERTER_GEWINN_POSTEN = "6005501;6005601;6006202;6006401;6004803;6004804;6006702";

// The error number, the rule name and the keys a year adds to a check's
// list, for the checks whose numbers change by year.
struct JahresRegel {
    // nachJahr takes the first row that holds the year, so the ranges within one table must not
    // overlap.
    Jahre jahre;
    uint32_t fehlerNummer;
    const char* regelName;
    const char* extra;
};

// A total of the expenses without any expense.
const JahresRegel kNurSumme[] = {
    {nur(2007), 600601, "Betriebsausg_nurSumme1", ""},
    {nur(2008), 600602, "Betriebsausg_nurSumme2", E28_EXTRA_2008},
    {nur(2009), 600603, "Orlu_600603", E28_EXTRA_2009},
};
// The total of the expenses against their sum; a list report, no name.
const JahresRegel kSummeAusgaben[] = {
    {nur(2007), 600611, "", ""},
    {nur(2008), 600612, "", E28_EXTRA_2008},
    {nur(2009), 600613, "", E28_EXTRA_2009},
};
// A profit without the lines it comes from.
const JahresRegel kGewinnOhneSumme[] = {
    {nur(2007), 600621, "Betriebsausg_keine_Summe_VZ07", ""},
    {nur(2008), 600622, "Betriebsausg_keine_Summe_abVZ08", ";6006202"},
};

// The profit against its lines, by year: from 2008 with the added-back
// deduction amounts and less the further deductions.
struct GewinnDifferenz {
    Jahre jahre;
    uint32_t fehlerNummer;
    // Adds 6006202 to the difference, takes 6006602 off it, and lets either of them count as a
    // line that starts the comparison.
    bool mitAbzuegen;
};
const GewinnDifferenz kGewinnDifferenz[] = {
    {nur(2007), 600631, false},
    {ab(2008), 600636, true},
};

// Vehicle costs for journeys and private use with none of the vehicle costs
// they are part of: the third of those differs by year.
void pruefeFahrtkostenOhneKfz(const Durchlauf& d, uint32_t f, const char* kfzKosten, const char* regelName) {
    if (!d.einesVon("6002701;6000901")) return;
    if (kesu::kesubasis::getAnzahl(d.steuerFall(), kesu::kesubasis::FeldSchluesselListe(kfzKosten),
                                   static_cast<uint32_t>(d.lfdNr()), 1) != 0)
        return;
    // Both fields are reported even when only one of them is given.
    d.N(f, regelName, "6002701");
    d.N(f, regelName, "6000901");
}

// Journeys and private use together above the vehicle costs: 6000901 first.
void meldeFahrtkostenUeberKfz(const Durchlauf& d, uint32_t f, const char* regelName) {
    d.N(f, regelName, "6000901");
    d.N(f, regelName, "6002701");
}

KesuNumber fahrtenUndPrivat(const Durchlauf& d) { return KesuNumber(0) + d.n("6002701") + d.n("6000901"); }

bool hatFahrtenOderPrivat(const Durchlauf& d) { return d.hat("6002701") || d.hat("6000901"); }

// The sum of E34 with the journeys taken off: every key but 6002701 added, then 6002701 subtracted.
KesuNumber summeE34(const Durchlauf& d) {
    // The list E34 contains 6002701 because it also serves the presence tests. Adding it in the
    // loop would cancel the subtraction below. With 6001401 at 1000, 6002701 at 200 and the rest
    // 0, the result is 800.
    KesuNumber summe(0);
    for (const std::string& feldkennung : schluessel(E34)) {
        if (feldkennung != "6002701") summe += d.n(feldkennung);
    }
    return summe - d.n("6002701");
}

// Uses the same seven keys as KORRIGIERTER_GEWINN_POSTEN, so a change to one needs the other. For
// example 50000 - 30000 + 500 + 0 - 2000 - 1000 + 0 gives 17500.
KesuNumber korrigierterGewinn(const Durchlauf& d) {
    return KesuNumber(0) + d.n("6005501") - d.n("6005601") + d.n("6006202") + d.n("6006401") - d.n("6004803") -
           d.n("6004804") + d.n("6006702");
}

// A total made of two lines, compared exactly: N on the total.
void pruefeZweiPosten(const Durchlauf& d, uint32_t f, const char* regelName, const char* summe, const char* a,
                      const char* b) {
    // Needs the total and at least one of its lines; a total standing alone is not reported here.
    if (!d.hat(summe) || !(d.hat(a) || d.hat(b))) return;
    if (d.n(a) + d.n(b) != d.n(summe)) d.N(f, regelName, summe);
}

// The checks run in table order, which fixes the order of the reports. The lambdas must stay
// without captures to convert to the function pointer in Pruefung, so what they need comes from
// the parameters or from constants of this namespace.
const Pruefung kAusgabenUndGewinn[] = {
    {600530, von(2005, 2008), [](const Durchlauf& d, uint32_t f) {
         if (d.vorhanden("6001401") && !d.vorhanden("6001201")) d.L(f, "6001401");
     }},
    {600545, von(2007, 2010), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6001401") || !d.hat("6001201")) return;
         // The test against 0 matters when the limit is negative: 0 is greater than -5 and would
         // be reported without it.
         if (d.n("6001401") != 0 && d.n("6001401") > d.n("6001201")) d.D(f, "Orlu_600545", "6001401");
     }},
    // Both reports on row 0, while the fields are tested at row 1.
    {600555, von(2005, 2010), [](const Durchlauf& d, uint32_t f) {
         // Applies only to a negative 6002101 with 6000013 given; the values 1, 2 and 7 of 6000013
         // then pass.
         if (!d.hat("6002101") || !d.hat("6000013") || !(d.n("6002101") < 0)) return;
         const KesuNumber zuordnung = d.n("6000013");
         if (zuordnung == 1 || zuordnung == 2 || zuordnung == 7) return;
         // "AfA_negativ" and "Afa_negativ" are both the stored rule names, one per field: not a slip.
         d.D(f, "AfA_negativ", "6002101", 0);
         d.D(f, "Afa_negativ", "6000013", 0);
     }},
    {600560, von(2005, 2009), [](const Durchlauf& d, uint32_t f) {
         pruefeFahrtkostenOhneKfz(d, f, "6002101;6002601;6003701", "Orlu_600560");
     }},
    {600561, ab(2010), [](const Durchlauf& d, uint32_t f) {
         pruefeFahrtkostenOhneKfz(d, f, "6002101;6002601;6004202", "Orlu_600561");
     }},
    {600573, ab(2010), [](const Durchlauf& d, uint32_t f) {
         // Equal amounts pass; only an excess of 6003102 is reported.
         if (d.hat("6003102") && d.hat("6006202") && d.n("6003102") > d.n("6006202"))
             d.N(f, "Orlu_600573", "6003102");
     }},
    {600574, von(2005, 2009), [](const Durchlauf& d, uint32_t f) {
         if (!hatFahrtenOderPrivat(d) || !(d.hat("6002101") || d.hat("6002601") || d.hat("6003701"))) return;
         // With 300 and 250 on the left against 400, 100 and 0 on the right, 550 exceeds 500 and
         // both left-hand fields are reported.
         if (d.n("6002701") + d.n("6000901") > (d.n("6002101") + d.n("6002601")) + d.n("6003701"))
             meldeFahrtkostenUeberKfz(d, f, "Orlu_600574");
     }},
    {600575, ab(2010), [](const Durchlauf& d, uint32_t f) {
         // Leaves forms with 6007321 to check 600572, so the two checks never report on the same
         // instance.
         if (d.hat("6007321") || !hatFahrtenOderPrivat(d)) return;
         if (!(d.hat("6002101") || d.hat("6002601") || d.hat("6004202"))) return;
         if (fahrtenUndPrivat(d) > KesuNumber(0) + d.n("6002101") + d.n("6002601") + d.n("6004202"))
             meldeFahrtkostenUeberKfz(d, f, "Orlu_600575");
     }},
    // With the asset schedule's vehicle depreciation in place of 6002101.
    {600572, ab(2010), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6007321") || !hatFahrtenOderPrivat(d)) return;
         if (fahrtenUndPrivat(d) > KesuNumber(0) + d.n("6007321") + d.n("6002601") + d.n("6004202"))
             meldeFahrtkostenUeberKfz(d, f, "Orlu_600572");
     }},
    {600580, von(2005, 2009), [](const Durchlauf& d, uint32_t f) {
         pruefeBetragOhnePosten(d, f, "6002801", {"6002601", "6002701"});
     }},
    {600591, von(2007, 2009), [](const Durchlauf& d, uint32_t f) {
         if (!d.vorhanden("6002801") || !(d.vorhanden("6002601") || d.vorhanden("6002701"))) return;
         // The expected total is a difference, which is why pruefeSummeDerPosten, which only adds,
         // does not fit: 900 in 6002601 and 200 in 6002701 call for 700.
         if (!annaehernd(d.b("6002801"), (Betrag() + d.b("6002601")) - d.b("6002701"))) d.L(f, "6002801");
     }},
    {600596, von(2005, 2009), [](const Durchlauf& d, uint32_t f) {
         // Reports only opposite signs, 6005101 above 0 and 6000701 below 0, both taken in cents.
         if (d.vorhanden("6005101") && d.vorhanden("6000701") && cent(d.v("6005101")) > 0 &&
             cent(d.v("6000701")) < 0)
             d.L(f, "6005101");
     }},
    {600597, ab(2009), [](const Durchlauf& d, uint32_t f) {
         // The field is mandatory whatever else the form holds; a given 0 satisfies the check.
         if (!d.hat("6005301")) d.K(f, "6005301");
     }},
    // 600601, 600602, 600603 by year.
    {NACH_JAHR, von(2007, 2009), [](const Durchlauf& d, uint32_t) {
         // The unnamed parameter would be 0 here, so the number comes from the year's row. Table
         // and gate cover the same years; if only the gate were widened, the null test would skip
         // the added years.
         const JahresRegel* jahr = nachJahr(kNurSumme, d.jahr());
         if (jahr == nullptr || !d.hat("6005301") || d.n("6005301") == 0) return;
         if (d.keinesVon(E28 + jahr->extra)) d.D(jahr->fehlerNummer, jahr->regelName, "6005301");
     }},
    {600604, ab(2010), [](const Durchlauf& d, uint32_t f) {
         // Covers a total without any expense, while 600614 takes over as soon as one key of E34
         // is given, so the two never report together.
         if (d.hat("6005301") && d.n("6005301") != 0 && d.keinesVon(E34)) d.D(f, "Orlu_600604", "6005301");
     }},
    // 600611, 600612, 600613 by year.
    {NACH_JAHR, von(2007, 2009), [](const Durchlauf& d, uint32_t) {
         const JahresRegel* jahr = nachJahr(kSummeAusgaben, d.jahr());
         // In 2008 the sum runs over E28 plus 6003102 and 6003302, and in 2009 over 6003702 too.
         // All keys are added, 6002701 is not among them.
         if (jahr != nullptr) pruefeSummeDerPosten(d, jahr->fehlerNummer, "6005301", schluessel(E28 + jahr->extra));
     }},
    {600614, ab(2010), [](const Durchlauf& d, uint32_t f) {
         // 6002701 alone also counts as a given expense, and the expected total is then its
         // negative.
         if (d.hat("6005301") && d.einesVon(E34) && d.n("6005301") != summeE34(d)) d.N(f, "Orlu_600614", "6005301");
     }},
    // 600621, 600622 by year.
    {NACH_JAHR, von(2007, 2008), [](const Durchlauf& d, uint32_t) {
         const JahresRegel* jahr = nachJahr(kGewinnOhneSumme, d.jahr());
         if (jahr == nullptr || !d.hat("6005701") || d.n("6005701") == 0) return;
         // The std::string is needed for the concatenation, since two character pointers cannot be
         // added.
         if (d.keinesVon(std::string(GEWINN_POSTEN) + jahr->extra)) d.D(jahr->fehlerNummer, jahr->regelName, "6005701");
     }},
    // 600631, 600636 by year.
    {NACH_JAHR, ab(2007), [](const Durchlauf& d, uint32_t) {
         const GewinnDifferenz* jahr = nachJahr(kGewinnDifferenz, d.jahr());
         if (jahr == nullptr || !d.vorhanden("6005701")) return;
         const SchluesselListe posten = jahr->mitAbzuegen
                                            ? SchluesselListe{"6005501", "6005601", "6006202", "6006602"}
                                            : SchluesselListe{"6005501", "6005601"};
         // With none of the lines present there is nothing to compare, so a profit standing alone
         // gets no report from this check.
         if (!d.einesVorhanden(posten)) return;
         Betrag differenz = (Betrag() + d.b("6005501")) - d.b("6005601");
         // From 2008, 50000 - 30000 + 500 - 2000 calls for a profit of 18500; in 2007 the first
         // two amounts alone would give 20000.
         if (jahr->mitAbzuegen) differenz = (differenz + d.b("6006202")) - d.b("6006602");
         if (!annaehernd(differenz, d.b("6005701"))) d.L(jahr->fehlerNummer, "6005701");
     }},
    {600638, nur(2009), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6005701")) d.K(f, "6005701");
     }},
    {600632, ab(2007), [](const Durchlauf& d, uint32_t f) {
         // Exactly 200000 still passes.
         if (d.vorhanden("6004804") && d.v("6004804") > 200000.0) d.L(f, "6004804");
     }},
    {600635, nur(2008), [](const Durchlauf& d, uint32_t f) {
         pruefeSummeDerPosten(d, f, "6006602", {"6004802", "6004803", "6004804"});
     }},
    {600639, nur(2009), [](const Durchlauf& d, uint32_t f) {
         // Same total as in 600635, but 6004802 is no longer one of its items.
         pruefeSummeDerPosten(d, f, "6006602", {"6004803", "6004804"});
     }},
    {600640, ab(2010), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6006801")) d.N(f, "Orlu_600640", "6006801");
     }},
    {600641, ab(2010), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6007002")) d.N(f, "Orlu_600641", "6007002");
     }},
    {600642, ab(2010), [](const Durchlauf& d, uint32_t f) {
         if (!d.hat("6007202")) d.N(f, "Orlu_600642", "6007202");
     }},
    {600643, ab(2010), [](const Durchlauf& d, uint32_t f) {
         // The comparison waits for at least one line, so a corrected profit without any of them
         // is not reported here.
         if (d.hat("6006801") && d.einesVon(KORRIGIERTER_GEWINN_POSTEN) && korrigierterGewinn(d) != d.n("6006801"))
             d.N(f, "Orlu_600643", "6006801");
     }},
    {600646, ab(2010), [](const Durchlauf& d, uint32_t f) {
         // Exactly one of the two fields must be given: the equality holds, and both are reported,
         // when neither or both are there.
         if (d.hat("6006902") == d.hat("6006903")) return;
         d.N(f, "Orlu_600646", "6006902");
         d.N(f, "Orlu_600646", "6006903");
     }},
    {600647, ab(2010), [](const Durchlauf& d, uint32_t f) {
         // Wants a positive difference, such as 500 less 200. When neither target field is given,
         // 600646 reports the same two fields as well, under its own number.
         if (!(d.hat("6007421") || d.hat("6007428")) || !(d.n("6007421") - d.n("6007428") > 0)) return;
         if (d.hat("6006902") || d.hat("6006903")) return;
         d.K(f, "6006902");
         d.K(f, "6006903");
     }},
    {600644, ab(2010), [](const Durchlauf& d, uint32_t f) {
         // First link of a chain: 6006801 plus 6006903 makes 6007002, which the next check adds to
         // 6007102 to reach 6007202. A wrong 6007002 can therefore show up in both checks.
         pruefeZweiPosten(d, f, "Orlu_600644", "6007002", "6006801", "6006903");
     }},
    {600645, ab(2010), [](const Durchlauf& d, uint32_t f) {
         pruefeZweiPosten(d, f, "Orlu_600645", "6007202", "6007002", "6007102");
     }},
};

}  // namespace

// Needs a Durchlauf already bound to one form instance; the year gates are applied in pruefeAlle.
void pruefeAusgabenUndGewinn(const Durchlauf& d) { pruefeAlle(kAusgabenUndGewinn, d); }

}  // namespace checkORLU::hauptvordruck
