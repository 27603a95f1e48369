/*
 * Fills the fixed-width header record of a check run from a case. transformiereInDBEndsV first
 * gathers the shared sources and both time stamps, then walks the field table; each entry's
 * function supplies a text, which schreibe cuts and pads into the byte array. feld reads a text
 * back from the same array. Offsets are repeated as constants in the class (10 and 93), so a
 * change of layout has to be made in both places.
 */
#include "checks/DBEndsV.h"

#include <memory>

#include "base/Conversions.h"
#include "base/KesuDate.h"
#include "checks/FesteFelder.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {
namespace {

using kesu::data::KESUSteuerFallBase;

// Everything a header field is filled from.
struct Quellen {
    // Held by reference, so the case must outlive this struct; the texts below are filled after
    // construction.
    const KESUSteuerFallBase& fall;
    kesu::data::DatenLieferant lieferant;
    kesu::data::OrdnungsBegriffTeile teile;
    std::string datum1, zeit1, datum2, zeit2;
};

// One row of the layout. Each field starts where the previous one ends, as in 263 + 10 = 273, and
// the last one ends at 600 + 3001 = 3601, the record length. A changed width therefore shifts all
// later offsets.
struct Feld {
    std::size_t offset;
    std::size_t bytes;
    // A plain function pointer, so the lambdas of the table cannot capture; whatever they need has
    // to come through Quellen.
    std::string (*quelle)(const Quellen&);
    // With false the text may fill the field to its last byte, so such a field can only be read
    // back with its width as the limit: five characters at 282 reach right up to the field at 287.
    bool nullByte;
};

// In record order; a field's text is cut to bytes - 1 characters (bytes with
// nullByte false), so no field runs into the next.
const Feld kFelder[] = {
    {0, 5, [](const Quellen&) { return std::string("0005"); }, true},
    {5, 5, [](const Quellen& q) { return kesu::util::longToString(q.fall.getVorsatzNummer()); }, true},
    {10, 2, [](const Quellen& q) { return q.fall.getKennbuchstabe(); }, true},
    {12, 14, [](const Quellen& q) { return q.teile.getTeil1(); }, true},
    {26, 12, [](const Quellen& q) { return q.teile.getTeil2(); }, true},
    {38, 12, [](const Quellen& q) { return q.teile.getTeil3(); }, true},
    {50, 5, [](const Quellen& q) { return q.fall.kurztext; }, true},
    {55, 3, [](const Quellen& q) { return q.fall.getUnterfallart().getName(); }, true},
    {58, 3, [](const Quellen& q) { return q.fall.getVorsatzCode(); }, true},
    {61, 9, [](const Quellen& q) { return q.datum2; }, true},
    {70, 7, [](const Quellen& q) { return q.zeit2; }, true},
    {77, 9, [](const Quellen& q) { return q.datum1; }, true},
    {86, 7, [](const Quellen& q) { return q.zeit1; }, true},
    {93, 6, [](const Quellen& q) { return q.fall.getVorsatzText2(); }, true},
    {99, 46, [](const Quellen& q) { return q.lieferant.getAbsName(); }, true},
    {145, 31, [](const Quellen& q) { return q.lieferant.getAbsStr(); }, true},
    {176, 6, [](const Quellen& q) { return q.lieferant.getAbsPlz(); }, true},
    {182, 30, [](const Quellen& q) { return q.lieferant.getAbsOrt(); }, true},
    {212, 51, [](const Quellen& q) { return q.fall.getCopyright(); }, true},
    {263, 10, [](const Quellen& q) { return q.fall.getVorsatzText1(); }, true},
    {273, 9, [](const Quellen& q) { return q.fall.getVorsatzText7(); }, true},
    {282, 5, [](const Quellen& q) { return q.fall.getVorsatzText4(); }, false},
    {287, 11, [](const Quellen& q) { return q.fall.getVorsatzText3(); }, true},
    {298, 11, [](const Quellen& q) { return q.fall.getVorsatzText6(); }, true},
    {309, 291, [](const Quellen& q) { return q.fall.getAdresseRueckuebermittlung(); }, true},
    {600, 3001, [](const Quellen& q) { return q.fall.getLangtext(); }, true},
};

// Date and time of a stamp, or zeros when the case has none; a case that
// answers true without a date counts as having none.
void zeitstempel(bool (KESUSteuerFallBase::*hole)(kesu::util::KesuDate*&) const, const KESUSteuerFallBase& fall,
                 std::string& datum, std::string& zeit) {
    // Preset to null so that a case answering true without setting it can be told apart below.
    kesu::util::KesuDate* roh = nullptr;
    if (!(fall.*hole)(roh) || roh == nullptr) {
        // The zeros are as long as a real stamp, 8 and 6 characters, which with the closing zero
        // byte fit the fields of 9 and 7 bytes.
        datum = "00000000";
        zeit = "000000";
        return;
    }
    // The stamp handed out belongs to this function; the pointer releases it even when format
    // throws.
    const std::unique_ptr<kesu::util::KesuDate> stempel(roh);
    datum = stempel->format("%Y%m%d");
    zeit = stempel->format("%H%M%S");
}

}  // namespace

// Offset and width are not checked: offset + bytes must stay within LAENGE, and with nullByte true
// bytes must be at least 1, because bytes - 1 is computed unsigned.
void DBEndsV::schreibe(std::size_t offset, std::size_t bytes, const std::string& text, bool nullByte) {
    schreibeFeld(bytes_.data() + offset, bytes, text, nullByte);
}

std::string DBEndsV::feld(std::size_t offset, std::size_t bytes) const {
    return leseFeld(bytes_.data() + offset, bytes);
}

void transformiereInDBEndsV(const KESUSteuerFallBase& steuerFall, DBEndsV& satz) {
    // The initializers follow the member order of Quellen; the four empty ones are the date and
    // time texts set next.
    Quellen quellen{steuerFall, steuerFall.getDatenLieferant(), steuerFall.ordnungsBegriffTeile, {}, {}, {}, {}};
    zeitstempel(&KESUSteuerFallBase::getZeitstempel1, steuerFall, quellen.datum1, quellen.zeit1);
    zeitstempel(&KESUSteuerFallBase::getZeitstempel2, steuerFall, quellen.datum2, quellen.zeit2);
    // Empty texts are written too and fill their field with zero bytes, so a record used again
    // keeps nothing of an earlier case.
    for (const Feld& feld : kFelder) satz.schreibe(feld.offset, feld.bytes, feld.quelle(quellen), feld.nullByte);
}

}  // namespace checkORLU
