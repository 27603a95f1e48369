// The header record: every header value in its fixed field, cut to its width.
#include <gtest/gtest.h>

#include <string>

#include "checks/DBEndsV.h"
#include "kesu/data/SpeicherSteuerFall.h"

namespace {

using checkORLU::DBEndsV;

// The bytes of a field, zeros included.
std::string bytes(const DBEndsV& satz, std::size_t offset, std::size_t laenge) {
    // The length is passed explicitly, because a string built from the pointer alone would end at
    // the first zero byte and hide what stands behind it.
    return std::string(satz.bytes().data() + offset, laenge);
}

std::string mitNullen(const std::string& text, std::size_t laenge) {
    // The text must not be longer than the field: the subtraction is unsigned and would wrap to a
    // huge count.
    return text + std::string(laenge - text.size(), '\0');
}

// A case with a value for each header field. The texts differ from one another, so two swapped
// fields cannot pass unnoticed.
kesu::data::SpeicherSteuerFall vollerFall() {
    kesu::data::SpeicherSteuerFall f;
    f.vorsatz.nummer = 2198;
    f.vorsatz.kennbuchstabe = "O";
    f.ordnungsBegriffTeile = kesu::data::OrdnungsBegriffTeile("9198012345678", "teil2", "teil3");
    f.kurztext = "kurz";
    f.setzeUnterfallart(kesu::kesuplugin::Unterfallart(77));
    f.vorsatz.code = "1";
    // The stamps cross over in the record: zeitstempel2 fills the date and time at 61 and 70,
    // zeitstempel1 those at 77 and 86. The different days and times make an exchange visible.
    f.vorsatz.zeitstempel1 = "03.02.2010 04:05:06";
    f.vorsatz.zeitstempel2 = "31.12.2009 23:59:58";
    f.vorsatz.text2 = "T2";
    f.datenLieferant = {"Name", "Strasse 1", "80333", "M\xFCnchen"};
    f.vorsatz.copyright = "(c) Firma";
    f.vorsatz.text1 = "T1";
    f.vorsatz.text7 = "T7";
    f.vorsatz.text4 = "T4";
    f.vorsatz.text3 = "T3";
    f.vorsatz.text6 = "T6";
    f.vorsatz.adresseRueckuebermittlung = "mail@example.org";
    f.vorsatz.langtext = "lang";
    return f;
}

// The length is the whole width of the field, including the zero bytes behind the text.
struct Feld {
    std::size_t offset;
    std::size_t laenge;
    std::string inhalt;
};

// The fields follow one another without gaps, each offset being the previous offset plus its
// width, for example 182 + 30 = 212. A changed width therefore moves everything behind it.
TEST(DBEndsV, EveryFieldAtItsOffset) {
    DBEndsV satz;
    transformiereInDBEndsV(vollerFall(), satz);
    const Feld felder[] = {
        {0, 5, "0005"},   {5, 5, "2198"},      {10, 2, "O"},      {12, 14, "9198012345678"},
        {26, 12, "teil2"}, {38, 12, "teil3"},  {50, 5, "kurz"},   {55, 3, "77"},
        {58, 3, "1"},     {61, 9, "20091231"}, {70, 7, "235958"}, {77, 9, "20100203"},
        {86, 7, "040506"}, {93, 6, "T2"},      {99, 46, "Name"},  {145, 31, "Strasse 1"},
        {176, 6, "80333"}, {182, 30, "M\xFCnchen"}, {212, 51, "(c) Firma"}, {263, 10, "T1"},
        {273, 9, "T7"},   {282, 5, "T4"},      {287, 11, "T3"},   {298, 11, "T6"},
        {309, 291, "mail@example.org"},        {600, 3001, "lang"},
    };
    for (const Feld& feld : felder) {
        // Compares the full width, so leftovers behind a short text fail as well as a wrong text.
        EXPECT_EQ(bytes(satz, feld.offset, feld.laenge), mitNullen(feld.inhalt, feld.laenge))
            << "offset " << feld.offset;
    }
    // The getters read from the record just filled, the letter from offset 10 and text 2 from
    // offset 93, without the padding.
    EXPECT_EQ(satz.getKennbuchstabe(), "O");
    EXPECT_EQ(satz.getVorsatzText2(), "T2");
}

// An empty stamp does not leave its fields empty; they are filled with the digit 0.
TEST(DBEndsV, MissingTimeStampsAreZeros) {
    kesu::data::SpeicherSteuerFall f = vollerFall();
    f.vorsatz.zeitstempel1.clear();
    f.vorsatz.zeitstempel2.clear();
    DBEndsV satz;
    transformiereInDBEndsV(f, satz);
    // The 16 bytes are the date field of 9 and the time field of 7, each ending in a zero byte.
    // The literal is split there because an octal escape takes up to three digits, so "\0000000"
    // would lose two of the zeros.
    EXPECT_EQ(bytes(satz, 61, 16), std::string("00000000\0" "000000\0", 16));
    EXPECT_EQ(bytes(satz, 77, 16), std::string("00000000\0" "000000\0", 16));
}

// A case that claims a time stamp but hands out no date.
class FallOhneDatum : public kesu::data::SpeicherSteuerFall {
public:
    // Answers true without touching the pointer, so the caller must test the pointer as well and
    // not rely on the answer alone.
    bool getZeitstempel1(kesu::util::KesuDate*&) const override { return true; }
};

TEST(DBEndsV, TimeStampWithoutADateIsZeros) {
    FallOhneDatum f;
    DBEndsV satz;
    transformiereInDBEndsV(f, satz);
    EXPECT_EQ(bytes(satz, 77, 16), std::string("00000000\0" "000000\0", 16));
}

// Every value one character longer than its field: each is cut, and the
// field behind it keeps its own first byte.
TEST(DBEndsV, LongValuesAreCutToTheirField) {
    kesu::data::SpeicherSteuerFall f;
    // Five digits for a field of five bytes: 1234 is kept and the last byte stays zero. If the 5
    // were written with a zero byte behind it, that byte would land on the letter at offset 10.
    f.vorsatz.nummer = 12345;
    f.vorsatz.kennbuchstabe = "OX";
    f.ordnungsBegriffTeile =
        kesu::data::OrdnungsBegriffTeile(std::string(14, 'a'), std::string(12, 'b'), std::string(12, 'c'));
    f.kurztext = "12345";
    // Built from text here, as a number would not show that the third character is cut: "ABC"
    // becomes "AB".
    f.setzeUnterfallart(kesu::kesuplugin::Unterfallart("ABC"));
    f.vorsatz.code = "123";
    f.vorsatz.text2 = "abcdefg";
    f.datenLieferant = {std::string(46, 'n'), std::string(31, 's'), "123456", std::string(30, 'o')};
    f.vorsatz.copyright = std::string(51, 'c');
    f.vorsatz.text1 = std::string(10, '1');
    f.vorsatz.text7 = std::string(9, '7');
    f.vorsatz.text4 = "444444";
    f.vorsatz.text3 = std::string(11, '3');
    f.vorsatz.text6 = std::string(11, '6');
    f.vorsatz.adresseRueckuebermittlung = std::string(291, 'r');
    f.vorsatz.langtext = std::string(3001, 'l');
    DBEndsV satz;
    transformiereInDBEndsV(f, satz);
    // The first field and the time stamps are missing from this table, as the case gives them no
    // value that is too long.
    const Feld felder[] = {
        {5, 5, "1234"},  {10, 2, "O"},   {12, 14, std::string(13, 'a')}, {26, 12, std::string(11, 'b')},
        {38, 12, std::string(11, 'c')}, {50, 5, "1234"}, {55, 3, "AB"}, {58, 3, "12"},
        {93, 6, "abcde"}, {99, 46, std::string(45, 'n')}, {145, 31, std::string(30, 's')}, {176, 6, "12345"},
        {182, 30, std::string(29, 'o')}, {212, 51, std::string(50, 'c')}, {263, 10, std::string(9, '1')},
        {273, 9, std::string(8, '7')}, {287, 11, std::string(10, '3')}, {298, 11, std::string(10, '6')},
        {309, 291, std::string(290, 'r')}, {600, 3001, std::string(3000, 'l')},
    };
    for (const Feld& feld : felder) {
        EXPECT_EQ(bytes(satz, feld.offset, feld.laenge), mitNullen(feld.inhalt, feld.laenge))
            << "offset " << feld.offset;
    }
    // Text 4 fills its five bytes without a zero byte.
    EXPECT_EQ(bytes(satz, 282, 5), "44444");
}

}  // namespace
