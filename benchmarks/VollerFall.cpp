/*
 * Builds the test case of one year with every field key filled, starting from compact lists of key
 * runs. The lists that apply to the year are expanded into a sorted set of seven-digit keys, each
 * key gets a value for one row or for 99 rows, and the values are stored in a case with a fixed
 * header, sender and id. Which keys repeat and which carry a label comes from the asset group
 * table of the checks, so a change there changes the case as well.
 */
#include "VollerFall.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "checks/rules/Anlagegruppen.h"

namespace orlubench {
namespace {

// The field keys of the two forms, as runs "first-last", by the years that have them.
struct Schluessellauf {
    // Both years count as inside, and all entries that fit are added together: 2009 takes the
    // lists of 2008 to 2010, 2008 to 2009, 2009 to 2010 and 2009 alone.
    int32_t vonJahr;
    int32_t bisJahr;
    const char* laeufe;
};

// Adjacent literals are joined without a separator, so each one that is continued must end in a
// space; otherwise two keys would merge into one number.
const Schluessellauf kSchluessel[] = {
    {2008, 2010,
     "0100070-0100076 6000010-6000013 6000016 6000017 6000019 6000021 6000022 6000101 6000201 6000301 "
     "6000401 6000501 6000502 6000601 6000701 6000801 6000901 6001001 6001101 6001201 6001401 6001501 "
     "6001601 6001701 6001801 6001901 6002001 6002101 6002201 6002301 6002401 6002601 6002701 6003101 "
     "6003102 6003201 6003301 6003302 6004001 6004002 6004101 6004102 6004301 6004302 6004801 6004803 "
     "6004804 6004901 6005001 6005101 6005201 6005301 6005401 6005402 6005501 6005601 6005901 6005902 "
     "6006102 6006202 6006301 6006302 6006601 6006701 6007011-6007017 6007020-6007023 6007031-6007043 "
     "6007051-6007063 6007071 6007111-6007117 6007120-6007123 6007131-6007143 6007311-6007325 "
     "6007331-6007345 6007351-6007365 6007371 6007372 6007381 6007384-6007386 6007393-6007395 "
     "6007411-6007417 6007420-6007424 6007427 6007428 6007431-6007437 6007440-6007443 6007511-6007519 "
     "6012201 6012301 6012401 6012402 6012501 6012601 6012701 6012801 6012901 6013001 6013201 6013202 "
     "6013301 6013401 6013501 6013601 6013701 6013801 6013901"},
    {2008, 2009,
     "6002801 6003701 6003801 6003802 6004201 6004401 6004601 6004701 6005502-6005505 6005701 6006201 "
     "6006602 6007211-6007223 6007231-6007243 6007251"},
    {2009, 2010,
     "6000023-6000027 6000302 6000303 6001102 6003702 6006901 6017391-6017394 6017399"},
    {2008, 2008, "6004802 6006002 6007382 6007383 6007391 6007392"},
    {2009, 2009, "6007802-6007804 6008103"},
    {2010, 2010,
     "6003703 6003901 6004003 6004202 6004303 6005002 6005102 6005302 6005303 6006401 6006702 6006801 "
     "6006902 6006903 6007002 6007102 6007202 6007224-6007229 6007244-6007250 6017395-6017398"},
};

void fuegeLaeufeHinzu(const char* laeufe, std::set<std::string>& schluessel) {
    std::istringstream in(laeufe);
    std::string lauf;
    while (in >> lauf) {
        const std::size_t strich = lauf.find('-');
        // Without a dash strich is npos, so substr takes the whole token and the run is a single
        // key. stol reads decimal, so the leading zero of 0100070 is simply dropped.
        const long von = std::stol(lauf.substr(0, strich));
        const long bis = strich == std::string::npos ? von : std::stol(lauf.substr(strich + 1));
        for (long k = von; k <= bis; ++k) {
            const std::string text = std::to_string(k);
            // Puts back the zeros that the number lost: 100070 has six digits and gets one. A key
            // of more than seven digits would make the unsigned difference wrap and the string
            // constructor throw.
            schluessel.insert(std::string(7 - text.size(), '0') + text);
        }
    }
}

// The description and amount fields of the asset schedule's lines.
std::set<std::string> anlagenzeilenFelder() {
    std::set<std::string> felder;
    for (const checkORLU::Anlagegruppe& gruppe : checkORLU::kAnlagegruppen) {
        felder.insert(gruppe.bezeichnungsfeld);
        for (std::size_t i = 0; i < gruppe.spalten; ++i) felder.insert(gruppe.betragsfelder[i]);
    }
    return felder;
}

// A value that every rule can read: the dates in their form, texts where a text belongs.
std::string wertFuer(const std::string& feldkennung, int32_t jahr, int32_t zeile,
                     const std::set<std::string>& bezeichnungen) {
    if (feldkennung == "6000302") return "01.07.";
    if (feldkennung == "6000303") return "30.06." + std::to_string(jahr);
    if (feldkennung == "6000021") return "";
    if (feldkennung == "6000026") return "9181012345678";
    if (bezeichnungen.count(feldkennung) != 0) return "Anlage " + std::to_string(zeile);
    // Amounts use a decimal comma and follow the row, so row 7 gets 7,00 and the rows of one field
    // differ.
    return std::to_string(zeile) + ",00";
}

}  // namespace

// Runs that overlap leave no duplicates because they meet in a set, and its text order equals the
// numeric order since the keys have equal length. A year outside 2008 to 2010 matches no entry and
// gives an empty list.
std::vector<std::string> feldkennungenDesJahres(int32_t jahr) {
    std::set<std::string> schluessel;
    for (const Schluessellauf& lauf : kSchluessel) {
        if (jahr >= lauf.vonJahr && jahr <= lauf.bisJahr) fuegeLaeufeHinzu(lauf.laeufe, schluessel);
    }
    return {schluessel.begin(), schluessel.end()};
}

std::vector<FeldWert> vollerFallWerte(int32_t jahr) {
    const std::set<std::string> zeilenFelder = anlagenzeilenFelder();
    std::set<std::string> bezeichnungen;
    for (const checkORLU::Anlagegruppe& gruppe : checkORLU::kAnlagegruppen) bezeichnungen.insert(gruppe.bezeichnungsfeld);
    std::vector<FeldWert> werte;
    for (const std::string& feldkennung : feldkennungenDesJahres(jahr)) {
        const int32_t zeilen = zeilenFelder.count(feldkennung) != 0 ? 99 : 1;
        for (int32_t zeile = 1; zeile <= zeilen; ++zeile) {
            werte.push_back({feldkennung, 1, zeile, wertFuer(feldkennung, jahr, zeile, bezeichnungen)});
        }
    }
    return werte;
}

std::unique_ptr<kesu::data::SpeicherSteuerFall> vollerFall(int32_t jahr) {
    auto fall = std::make_unique<kesu::data::SpeicherSteuerFall>();
    fall->vorsatz.code = "1";
    fall->vorsatz.nummer = 2198;
    fall->vorsatz.kennbuchstabe = "O";
    fall->vorsatz.jaNeinText = "nein";
    fall->vorsatz.text7 = "T1";
    fall->datenLieferant = kesu::data::DatenLieferant("Steuerbuero", "Marienplatz 1", "80331", "Muenchen");
    fall->ordnungsBegriffTeile = kesu::data::OrdnungsBegriffTeile("9181012345678", "", "");
    fall->setzeVordruckAnzahl("ORLU", 1);
    fall->setzeVordruckAnzahl("ESt1A", 1);
    for (const FeldWert& w : vollerFallWerte(jahr)) fall->setzeFeld(w.feldkennung, w.lfdNr, w.zeile, w.wert);
    return fall;
}

}  // namespace orlubench
