// The documents' structure, read with an XML parser (libxml2; the Windows build
// has no parser, see DruckvorlagenTextTest.cpp for what is checked there).
#if defined(ORLU_XML_PARSER)
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>

#include "printtemplates/Druckvorlagen.h"

namespace {

using orlutest::Feldangaben;

using Liste = std::vector<std::string>;

// The tree's unique_ptr uses this deleter. xmlFreeDoc frees the document with all its nodes, so an
// xmlNode pointer taken from it must not outlive the Baum.
struct DokumentLoeschen {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Baum = std::unique_ptr<xmlDoc, DokumentLoeschen>;

std::string name(const xmlNode* knoten) { return reinterpret_cast<const char*>(knoten->name); }

std::string attribut(const xmlNode* knoten, const char* attributname) {
    xmlChar* wert = xmlGetProp(knoten, reinterpret_cast<const xmlChar*>(attributname));
    if (!wert) return "<none>";
    std::string text = reinterpret_cast<const char*>(wert);
    xmlFree(wert);
    return text;
}

// xmlNodeGetContent joins the text of the node and its descendants into a new string that the
// caller frees; a null result becomes the empty text.
std::string inhalt(const xmlNode* knoten) {
    xmlChar* wert = xmlNodeGetContent(knoten);
    std::string text = wert ? reinterpret_cast<const char*>(wert) : "";
    xmlFree(wert);
    return text;
}

// Follows libxml2's linked attribute list, which keeps document order, so a test can check the
// order of the attributes as well as their names.
Liste attributnamen(const xmlNode* knoten) {
    Liste namen;
    for (const xmlAttr* a = knoten->properties; a; a = a->next) namen.push_back(reinterpret_cast<const char*>(a->name));
    return namen;
}

// Element children, all or those of one name.
std::vector<const xmlNode*> kinder(const xmlNode* knoten, const std::string& nur = "") {
    std::vector<const xmlNode*> ergebnis;
    for (const xmlNode* k = knoten->children; k; k = k->next) {
        if (k->type == XML_ELEMENT_NODE && (nur.empty() || name(k) == nur)) ergebnis.push_back(k);
    }
    return ergebnis;
}

Liste namenDer(const std::vector<const xmlNode*>& knoten) {
    Liste namen;
    for (const auto* k : knoten) namen.push_back(name(k));
    return namen;
}

Liste attributeDer(const std::vector<const xmlNode*>& knoten, const char* attributname) {
    Liste werte;
    for (const auto* k : knoten) werte.push_back(attribut(k, attributname));
    return werte;
}

// Visits the node itself first and then its element children in document order, at any depth. A
// return inside besucher ends just that visit; the node's children are still walked.
void besuche(const xmlNode* knoten, const std::function<void(const xmlNode*)>& besucher) {
    besucher(knoten);
    for (const auto* k : kinder(knoten)) besuche(k, besucher);
}

// Searches the whole subtree, knoten included, whereas kinder() looks one level down. Fields
// inside row groups are found this way as well as those directly in a block.
std::vector<const xmlNode*> alle(const xmlNode* knoten, const std::string& elementname) {
    std::vector<const xmlNode*> ergebnis;
    besuche(knoten, [&](const xmlNode* k) {
        if (name(k) == elementname) ergebnis.push_back(k);
    });
    return ergebnis;
}

// The count check is not fatal, so a usable node must come back in any case: the first match when
// there are several, knoten itself when there is none. Callers can go on without a null test.
const xmlNode* einziges(const xmlNode* knoten, const std::string& elementname) {
    const auto gefunden = kinder(knoten, elementname);
    EXPECT_EQ(gefunden.size(), 1u) << elementname;
    return gefunden.empty() ? knoten : gefunden.front();
}

// The length is compared first because the unsigned subtraction would wrap around for a text
// shorter than ende.
bool endetMit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// Runs its tests once per entry of jahresvorlagen(). The inflated text is shared through
// dokument(), but each test parses it anew and owns its tree in baum_; wurzel_ just points into
// that tree.
class DruckvorlagenDokument : public ::testing::TestWithParam<orlutest::Jahresvorlage> {
protected:
    void SetUp() override {
        const auto& text = orlutest::dokument(GetParam().jahr);
        // The assertions here are fatal, and GoogleTest skips the test body after a fatal failure
        // in SetUp, so the tests use wurzel_ without checking it. An empty text means that
        // dokument() could not deliver the year.
        ASSERT_FALSE(text.empty());
        // NONET keeps the parser off the network and NOBLANKS drops whitespace-only text nodes.
        // Without a recovery option a document that is not well-formed yields null. "vorlage.xml"
        // serves as the document's name; no such file is read.
        baum_.reset(xmlReadMemory(text.data(), static_cast<int>(text.size()), "vorlage.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOBLANKS));
        ASSERT_NE(baum_, nullptr) << "not well-formed";
        wurzel_ = xmlDocGetRootElement(baum_.get());
        ASSERT_NE(wurzel_, nullptr);
    }

    const xmlNode* teil(const std::string& elementname) const { return einziges(wurzel_, elementname); }

    Baum baum_;
    const xmlNode* wurzel_ = nullptr;
};

const Liste REGISTRIERTE_ELEMENTE = {"HaruDruckText",      "HaruDruckTextFrei",      "HaruDruckZeile",
                                     "HaruLaufdatenbereich", "HaruDruckRechteck",    "HaruDruckLinie",
                                     "HaruDruckTrennlinie", "HaruErstelleDokument", "HaruTabellenZeile",
                                     "HaruDruckSpalte",    "HaruDruckSpalteDef"};

TEST_P(DruckvorlagenDokument, RootCarriesTheDescriptorsValuesInOrder) {
    EXPECT_EQ(name(wurzel_), "kesuprint");
    EXPECT_EQ(attributnamen(wurzel_), (Liste{"template", "ks-veranlagungszeitraum", "ks-datenart", "ks-label"}));
    // A service of its own supplies the descriptor, so the root's values are checked against what
    // the plug-in reports for the same year rather than against constants; template alone is
    // fixed.
    const auto service = orlutest::neuerDruckvorlagenService(GetParam().jahr);
    kesu::kesuplugin::iface::DruckvorlagenInfo info;
    orlutest::alsDruckvorlagen(service).getDruckvorlagenInfo(kesu::kesuplugin::Unterfallart(77),
                                                              kesu::kesuplugin::Veranlagungszeitraum(GetParam().jahr, "YYYY"), info);
    EXPECT_EQ(attribut(wurzel_, "template"), "orlu");
    EXPECT_EQ(attribut(wurzel_, "ks-veranlagungszeitraum"), info.veranlagungszeitraum);
    EXPECT_EQ(attribut(wurzel_, "ks-datenart"), info.datenart);
    EXPECT_EQ(attribut(wurzel_, "ks-label"), info.label);
}

TEST_P(DruckvorlagenDokument, RootHoldsTheRegisteredClassesThenTheFourParts) {
    // Eleven registrations, then one each of the four parts, fifteen children in all; any other
    // element or order fails the comparison.
    Liste erwartet(11, "registrierklasse");
    erwartet.insert(erwartet.end(), {"konfigurationen", "fixierungen", "laufdaten", "formatvorlagen"});
    EXPECT_EQ(namenDer(kinder(wurzel_)), erwartet);
    const auto klassen = kinder(wurzel_, "registrierklasse");
    EXPECT_EQ(attributeDer(klassen, "elementname"), REGISTRIERTE_ELEMENTE);
    // The class name is derived from the element name: HaruDruckText must be registered with
    // XMLHaruDruckText.
    for (const auto* k : klassen) EXPECT_EQ(attribut(k, "klassenname"), "XML" + attribut(k, "elementname"));
}

TEST_P(DruckvorlagenDokument, TwoPdfConfigurationsWithTheirThreeComponents) {
    const auto konfigurationen = kinder(teil("konfigurationen"));
    ASSERT_EQ(namenDer(konfigurationen), (Liste{"konfiguration", "konfiguration"}));
    EXPECT_EQ(attributeDer(konfigurationen, "name"), (Liste{"swhersteller", "server"}));
    EXPECT_EQ(attributeDer(konfigurationen, "klienten"), (Liste{"swhersteller", "server"}));
    for (const auto* konfiguration : konfigurationen) {
        SCOPED_TRACE(attribut(konfiguration, "name"));
        EXPECT_EQ(attribut(konfiguration, "typ"), "pdf");
        const auto komponenten = kinder(konfiguration);
        ASSERT_EQ(namenDer(komponenten), (Liste{"komponente", "komponente", "komponente"}));
        EXPECT_EQ(attributeDer(komponenten, "name"),
                  (Liste{"FormatTemplateRenderer", "PropertyPublisherAttendant", "MainIteratorAttendant"}));
        EXPECT_EQ(attributeDer(komponenten, "klassenname"),
                  (Liste{"FormatTemplateRendererIndexed", "PropertyPublisherAttendant", "ORLUGenericIteratorAttendant"}));
        const auto renderer = kinder(komponenten[0], "variable");
        ASSERT_EQ(renderer.size(), 1u);
        EXPECT_EQ(attribut(renderer[0], "varname"), "benutzeKomponenten");
        // The renderer lists the other two components by their name attribute, not by klassenname;
        // for the third these differ, MainIteratorAttendant against ORLUGenericIteratorAttendant.
        EXPECT_EQ(attribut(renderer[0], "varstringwert"), "PropertyPublisherAttendant,MainIteratorAttendant");
        const auto publisher = kinder(komponenten[1], "variable");
        ASSERT_EQ(publisher.size(), 1u);
        EXPECT_EQ(attribut(publisher[0], "varname"), "exportModus");
        EXPECT_EQ(attribut(publisher[0], "varstringwert"), "MAPPING");
        EXPECT_TRUE(kinder(komponenten[2]).empty());
    }
}

TEST_P(DruckvorlagenDokument, FixedPartsExportTheirValuesAndNameTheSixteenOutputs) {
    const auto* fixierungen = teil("fixierungen");
    EXPECT_EQ(attribut(fixierungen, "typ"), "PDF");
    Liste erwartet = {"fixierungsklasse", "globalevariablen"};
    erwartet.insert(erwartet.end(), 16, "ausgabe");
    ASSERT_EQ(namenDer(kinder(fixierungen)), erwartet);

    const auto* klasse = einziges(fixierungen, "fixierungsklasse");
    EXPECT_EQ(attribut(klasse, "klassenname"), "ORLUVorbereitung");
    // The adjacent literals form one comma-separated text, so order and spelling both count.
    // EveryTextBoxPrintsAValueTheEngineKnows splits the same attribute at its commas to learn
    // which values exist.
    EXPECT_EQ(attribut(klasse, "exportvariablen"),
              "export.meta.programmversion,steuernummer_oder_ordnungsbegriff_seite1,"
              "steuernummer_oder_ordnungsbegriff_seite1_sb,steuernummer_oder_ordnungsbegriff_seite2ff,"
              "export.steuernamen,export.meta.telenummer,export.meta.copyright,export.meta.veranlagungszeitraum,"
              "export.meta.unterfallart,export.meta.veranlagungszeitraum.kurzform,export.meta.vorgang,"
              "export.meta.finanzamtname,export.block103031.beschreibung,export.schluesselbereich.herstellerid");
    const auto variablen = kinder(klasse);
    EXPECT_EQ(namenDer(variablen), Liste(8, "variable"));
    EXPECT_EQ(attributeDer(variablen, "varname"),
              (Liste{"1030_kurz", "1031_kurz", "feldid.stpfl1.vorname", "feldid.stpfl1.nachname", "prefix.steuernummer",
                     "prefix.ordnungsbegriff", "prefix.programmversion", "schluesselbereich.prefixFuerSteuerIds"}));
    const auto werte = attributeDer(variablen, "varstringwert");
    // Fatal, since the next lines index the list and build a range from its third entry. The first
    // two values are just compared with the empty text; the remaining six are compared exactly,
    // trailing spaces of the prefixes included.
    ASSERT_EQ(werte.size(), 8u);
    EXPECT_NE(werte[0], "");
    EXPECT_NE(werte[1], "");
    EXPECT_EQ(Liste(werte.begin() + 2, werte.end()),
              (Liste{"6000011", "6000016", "Steuernummer ", "Ordnungsbegriff ", "gedruckt mit VASKOR:", "ID: "}));

    const auto konstanten = kinder(einziges(fixierungen, "globalevariablen"));
    EXPECT_EQ(namenDer(konstanten), Liste(22, "variable"));
    EXPECT_EQ(attributeDer(konstanten, "varname"),
              (Liste{"k_leer", "layout.pdf.zeilenabstand.erstesFeldImBlock", "k_druckmodus_hinweis",
                     "k_testfall_hinweis", "k_spiegelstrich", "k_nichtFA_hinweis", "k_fuerFA_hinweis", "k_endeAusdruck",
                     "k_leereSeiteHinweis", "k_copyright", "k_hinweis_min2seiten", "k_datenuebermittlung",
                     "k_datenuebermittlung.2", "k_veranlagungszeitraum_und_seite", "k_finanzamtname", "k_telenummer",
                     "k_eingangstempel", "k_11", "k_block103031.titel", "k_block103031.titel.sig",
                     "k_mfv.texthinzufuegung.1", "k_mfv.texthinzufuegung.2"}));
    ASSERT_EQ(konstanten.size(), 22u);
    // The entry at index 1 is layout.pdf.zeilenabstand.erstesFeldImBlock, as the name list above
    // fixes; the size check before it keeps the index in range.
    EXPECT_EQ(attribut(konstanten[1], "varstringwert"), "2");

    const auto ausgaben = kinder(fixierungen, "ausgabe");
    EXPECT_EQ(attributeDer(ausgaben, "vorlageRef"),
              (Liste{"vorlage_nichtFA_hinweis", "vorlage_komperkl_seite1_schluesselbereich",
                     "Datenuebermittlung_Eingangsstempel", "Datenuebermittlung_Schluesselbereich", "vorlage_telenummer",
                     "vorlage_seitenraender", "vorlage_entwurfsmarkierung", "vorlage_copyright_fusstext_version",
                     "vorlage_steuernummer_oder_ordnungsbegriff", "vorlage_Testfall_hinweis",
                     "vorlage_kopfzeile_seitenzahlen", "vorlage_leereSeiteHinweis", "vorlage_rechtlichehinweise",
                     "vorlageSeite_1_fuerFA_hinweis", "vorlage_steuernamen_kopfzeile", "vorlage_hashcode"}));
    for (std::size_t i = 0; i < ausgaben.size(); ++i) {
        SCOPED_TRACE(attribut(ausgaben[i], "vorlageRef"));
        const auto eigene = kinder(ausgaben[i]);
        // Indices follow the list above: 4 is vorlage_telenummer and 14 is
        // vorlage_steuernamen_kopfzeile. These two carry a druckbereich variable, the other
        // fourteen outputs have no children. Reordering the list means changing these numbers.
        if (i == 4 || i == 14) {
            ASSERT_EQ(eigene.size(), 1u);
            EXPECT_EQ(name(eigene[0]), "variable");
            EXPECT_EQ(attribut(eigene[0], "varname"), "druckbereich");
            EXPECT_EQ(attribut(eigene[0], "varstringwert"), "1-");
        } else {
            EXPECT_TRUE(eigene.empty());
        }
    }
}

// Every block is named after its parent, carries the template of its depth and a heading.
void pruefeBlock(const xmlNode* block, const std::string& elternname, int tiefe, std::set<std::string>& uids,
                 int& bloecke) {
    // Counted before any check, so a block whose later assertion fails is still in the total. The
    // counter and uids are shared by the whole recursion.
    ++bloecke;
    const auto blockname = attribut(block, "name");
    SCOPED_TRACE(blockname);
    // A name is the parent's name plus three digits: below "1" comes "1010", four characters, and
    // a child of that has seven, beginning with 1010. The top block has no parent name to extend,
    // so its name is fixed.
    if (tiefe == 1) {
        EXPECT_EQ(blockname, "1");
    } else {
        EXPECT_EQ(blockname.size(), elternname.size() + 3);
        EXPECT_EQ(blockname.compare(0, elternname.size(), elternname), 0);
        EXPECT_EQ(blockname.find_first_not_of("0123456789"), std::string::npos);
    }
    EXPECT_TRUE(uids.insert(attribut(block, "uid")).second) << "uid twice";
    // At depth 3 this is blockEbene_3. VORLAGEN goes up to blockEbene_8, so a ninth level would
    // refer to a template that is not in the expected list.
    EXPECT_EQ(attribut(block, "vorlageRef"), "blockEbene_" + std::to_string(tiefe));
    const auto inhalte = kinder(block);
    // A fatal assertion leaves just this call: the rest of the block and its sub-blocks go
    // unvisited, and the block count of the caller may then fall short as well.
    ASSERT_FALSE(inhalte.empty());
    EXPECT_EQ(name(inhalte[0]), "statischerinhalt");
    // Starts again at the heading, so its text is checked like that of later static contents. Row
    // groups are accepted by name here; their fields are checked in
    // RowGroupsCountTheirFieldsAndRepeatUpTo99Rows.
    for (const auto* k : inhalte) {
        const auto art = name(k);
        if (art == "block") {
            pruefeBlock(k, blockname, tiefe + 1, uids, bloecke);
        } else if (art == "statischerinhalt") {
            const auto texte = kinder(k);
            ASSERT_EQ(texte.size(), 1u);
            EXPECT_EQ(attribut(texte[0], "varname"), "block.text");
            EXPECT_NE(inhalt(texte[0]), "");
        } else {
            EXPECT_TRUE(art == "feld" || art == "mzi") << art;
        }
    }
}

TEST_P(DruckvorlagenDokument, RunningContentIsOneFormOfNestedBlocksAndTheEndLine) {
    const auto* laufdaten = teil("laufdaten");
    const auto teile = kinder(laufdaten);
    ASSERT_EQ(namenDer(teile), (Liste{"vordruck", "vorlagentrigger"}));
    EXPECT_EQ(attribut(teile[0], "name"), "ORLU");
    EXPECT_EQ(attribut(teile[0], "vorlageRef"), "neuerVordruck");
    EXPECT_EQ(attribut(teile[1], "name"), "EndeDesAusdrucksZeile");
    EXPECT_EQ(attribut(teile[1], "vorlageRef"), "Ende_des_Ausdrucks");
    const auto titel = kinder(teile[0]);
    // The form must hold one block and nothing else, so a single recursion from it reaches the
    // nested blocks of the form and its count can be compared with bloecke, 93 for 2008.
    ASSERT_EQ(namenDer(titel), Liste{"block"});
    std::set<std::string> uids;
    int bloecke = 0;
    pruefeBlock(titel[0], "", 1, uids, bloecke);
    EXPECT_EQ(bloecke, GetParam().bloecke);
    Liste abschnitte = {"1010", "1020", "1030", "1040", "1050"};
    // The years from 2009 on have one section more, 1005, and it comes first; 2008 starts with
    // 1010.
    if (GetParam().jahr >= 2009) abschnitte.insert(abschnitte.begin(), "1005");
    EXPECT_EQ(attributeDer(kinder(titel[0], "block"), "name"), abschnitte);
}

TEST_P(DruckvorlagenDokument, PrintsEveryOrluFieldOfTheYearOnceBarTheTwoLeftOut) {
    const auto felder = orlutest::orluFelder(GetParam().jahr);
    std::set<std::string> erwartet;
    for (const auto& [schluessel, angaben] : felder) {
        if (!orlutest::nichtGedruckt(schluessel)) erwartet.insert(schluessel);
    }
    // A multiset keeps repeated keys. A key printed twice leaves the set comparison equal but
    // makes gedruckt one larger than erwartet, which the size check shows.
    std::multiset<std::string> gedruckt;
    for (const auto* feld : alle(wurzel_, "feld")) {
        const auto schluessel = attribut(feld, "id");
        gedruckt.insert(schluessel);
        SCOPED_TRACE(schluessel);
        EXPECT_NE(attribut(feld, "zeilennummer"), "<none>");
        const auto texte = kinder(feld);
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(attribut(texte[0], "varname"), "feldtext");
        EXPECT_NE(inhalt(texte[0]), "");
    }
    EXPECT_EQ(std::set<std::string>(gedruckt.begin(), gedruckt.end()), erwartet);
    EXPECT_EQ(gedruckt.size(), erwartet.size()) << "a key printed twice";
    // The fixed count, 282 for 2008, does not come from the field table, so a field lost from both
    // table and template still shows.
    EXPECT_EQ(static_cast<int>(gedruckt.size()), GetParam().felder);
}

TEST_P(DruckvorlagenDokument, AmountsPrintWithRightAlignedColumnFormatsAndEveryOtherFieldLeftAligned) {
    const auto felder = orlutest::orluFelder(GetParam().jahr);
    for (const auto* feld : alle(wurzel_, "feld")) {
        const auto schluessel = attribut(feld, "id");
        const auto format = attribut(feld, "vorlageRef");
        SCOPED_TRACE(schluessel + " " + format);
        // Fatal, because at() would throw for a key that the table lacks.
        ASSERT_EQ(felder.count(schluessel), 1u);
        const auto& buchstabe = felder.at(schluessel).formatbuchstabe;
        EXPECT_EQ(format.rfind("spaltenformat_", 0), 0u);
        // The letters %, P and U mark amounts. An amount must not have a "_links" format and every
        // other field must have one: with letter P, spaltenformat_5_7 passes and
        // spaltenformat_5_7_links fails.
        const bool betrag = buchstabe == "%" || buchstabe == "P" || buchstabe == "U";
        EXPECT_EQ(endetMit(format, "_links"), !betrag) << "format letter " << buchstabe;
    }
}

TEST_P(DruckvorlagenDokument, RowGroupsCountTheirFieldsAndRepeatUpTo99Rows) {
    const auto felder = orlutest::orluFelder(GetParam().jahr);
    const auto gruppen = alle(wurzel_, "mzi");
    EXPECT_EQ(static_cast<int>(gruppen.size()), GetParam().zeilengruppen);
    for (const auto* gruppe : gruppen) {
        const auto zeile = kinder(gruppe);
        SCOPED_TRACE(zeile.empty() ? std::string("empty") : attribut(zeile[0], "id"));
        EXPECT_EQ(namenDer(zeile), Liste(zeile.size(), "feld"));
        EXPECT_GE(zeile.size(), 2u);
        EXPECT_LE(zeile.size(), 8u);
        // The group states its own size as text, so three fields need felderanzahl "3".
        EXPECT_EQ(attribut(gruppe, "felderanzahl"), std::to_string(zeile.size()));
        EXPECT_EQ(attribut(gruppe, "max"), "99");
        EXPECT_EQ(attribut(gruppe, "vorlageRef"), "neuerMzi");
        for (const auto* feld : zeile) {
            const auto gefunden = felder.find(attribut(feld, "id"));
            ASSERT_NE(gefunden, felder.end());
            // The template's limit and the field table have to agree: the group carries max "99",
            // so maxMZI must be 99 for each field in it.
            EXPECT_EQ(gefunden->second.maxMZI, "99") << "field of a row group with one row: " << gefunden->first;
        }
    }
    // The groups are in document order, so this pins the first group of 2008. The count check
    // above is not fatal, hence the test for an empty list.
    if (GetParam().jahr == 2008 && !gruppen.empty()) {
        EXPECT_EQ(attributeDer(kinder(gruppen[0]), "id"), (Liste{"6005502", "6005503", "6005504"}));
    }
}

// Ids of the templates without conditions, fifty in all. As a set it leaves order open; the
// separate size check on the ids finds duplicates.
const std::set<std::string> VORLAGEN = {
    "vorlage_seitenraender", "vorlage_entwurfsmarkierung", "vorlage_copyright_fusstext_version",
    "vorlage_leereSeiteHinweis", "vorlage_steuernamen_kopfzeile", "vorlage_komperkl_seite1_schluesselbereich",
    "neuerMzi", "neuerUntersachbereich", "trennlinie", "Ende_des_Ausdrucks", "neuerVordruck", "blockEbene_1",
    "blockEbene_2", "blockEbene_3", "blockEbene_4", "blockEbene_5", "blockEbene_6", "blockEbene_7", "blockEbene_8",
    "blockEbene_2_Seite2", "blockEbene_3_Seite2", "aufzaehlungEbene_4", "blockEbene_1_ueberschrift",
    "blockEbene_1_neueSeite_ueberschrift", "blockEbene_1_ESt1A_ueberschrift", "blockEbene_1_GewSt1A_ueberschrift",
    "blockEbene_2_ueberschrift", "blockEbene_3_ueberschrift", "blockEbene_4_ueberschrift",
    "blockEbene_5_ueberschrift", "blockEbene_6_ueberschrift", "blockEbene_7_ueberschrift",
    "blockEbene_8_ueberschrift", "blockEbene_2_Seite2_ueberschrift", "blockEbene_3_Seite2_ueberschrift",
    "erlaeuternderText", "aufzaehlungspunktEbene_4", "spaltenformat_1", "spaltenformat_1_xfeld_erklaerungsart",
    "spaltenformat_2", "spaltenformat_2_links", "spaltenformat_2_xfeld", "spaltenformat_2_xfeld_fett",
    "spaltenformat_2_feld20", "spaltenformat_2_ust", "spaltenformat_4", "spaltenformat_4_links", "leerzeile",
    "vorlage_hashcode", "vorlage_rechtlichehinweise"};

// The thirty-six templates that choose between alternatives by a condition. The test tells the two
// sets apart by the element that carries the id, vorlage or bedingtevorlage.
const std::set<std::string> BEDINGTE_VORLAGEN = {
    "vorlage_kopfzeile_seitenzahlen", "vorlage_steuernummer_oder_ordnungsbegriff", "vorlage_Testfall_hinweis",
    "vorlage_nichtFA_hinweis", "vorlageSeite_1_fuerFA_hinweis", "vorlage_telenummer",
    "steuerberaterSeite2Absicherung", "spaltenformat_3", "spaltenformat_3_links", "spaltenformat_2_3_5",
    "spaltenformat_2_3_5_links", "spaltenformat_2_4", "spaltenformat_2_4_links", "spaltenformat_2_4_6_est",
    "spaltenformat_2_4_6_est_links", "spaltenformat_2_4_6_est_kz_links", "spaltenformat_3_4_6",
    "spaltenformat_3_4_6_links", "spaltenformat_3_5", "spaltenformat_3_5_links", "spaltenformat_3_5_ust",
    "spaltenformat_3_5_ust_links", "spaltenformat_4_6", "spaltenformat_4_6_links", "spaltenformat_4_6_est",
    "spaltenformat_4_6_est_links", "spaltenformat_4_6_est_kz_links", "spaltenformat_3_5_7",
    "spaltenformat_3_5_7_links", "spaltenformat_3_5_7_kz_links", "spaltenformat_5_7_kz_links", "spaltenformat_5_7",
    "spaltenformat_5_7_links", "Datenuebermittlung_Eingangsstempel", "Datenuebermittlung_Schluesselbereich",
    "Datenuebermittlung_Ende"};

const std::set<std::string> BEDINGUNGEN = {
    "Bedingung_arithmetisch", "Bedingung_fuerFABestimmt", "Bedingung_hatKennzahl_istSachbereichswechsel",
    "Bedingung_hatKennzahl_keinSachbereichswechsel", "Bedingung_hatMZI_1", "Bedingung_hatMZI_1_istSachbereichswechsel",
    "Bedingung_hatUSB", "Bedingung_hatUSB_hatKennzahl", "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel",
    "Bedingung_istGesetzt", "Bedingung_istWahr", "Bedingung_mitSendAuthVersendet", "Bedingung_nichtFuerFABestimmt",
    "Bedingung_variablenWert"};

TEST_P(DruckvorlagenDokument, FormatTemplatesAreThe50PlainAnd36ConditionalOnes) {
    const auto* vorlagen = teil("formatvorlagen");
    EXPECT_EQ(attribut(vorlagen, "typ"), "PDF");
    const auto einfache = kinder(vorlagen, "vorlage");
    const auto bedingte = kinder(vorlagen, "bedingtevorlage");
    // Equal sums mean that there is no third kind of element among the format templates.
    EXPECT_EQ(einfache.size() + bedingte.size(), kinder(vorlagen).size());
    const auto ids = attributeDer(einfache, "id");
    const auto bedingteIds = attributeDer(bedingte, "id");
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), VORLAGEN);
    EXPECT_EQ(bedingteIds.size(), 36u);
    EXPECT_EQ(std::set<std::string>(bedingteIds.begin(), bedingteIds.end()), BEDINGTE_VORLAGEN);
    for (const auto* bedingt : bedingte) {
        const auto id = attribut(bedingt, "id");
        SCOPED_TRACE(id);
        const auto alternativen = kinder(einziges(bedingt, "alternativen"));
        ASSERT_FALSE(alternativen.empty());
        EXPECT_EQ(namenDer(alternativen), Liste(alternativen.size(), "alternative"));
        for (const auto* alternative : alternativen) {
            // Fatal, as the two children are indexed next. The inner template must have no id, so
            // a reference has to name the conditional template around it.
            ASSERT_EQ(namenDer(kinder(alternative)), (Liste{"bedingung", "vorlage"}));
            EXPECT_EQ(BEDINGUNGEN.count(attribut(kinder(alternative)[0], "auswerten")), 1u);
            EXPECT_EQ(attribut(kinder(alternative)[1], "id"), "<none>");
        }
        // The last alternative of a column format must be Bedingung_istWahr; for the other
        // conditional templates the last condition is left open.
        if (id.rfind("spaltenformat_", 0) == 0) {
            EXPECT_EQ(attribut(kinder(alternativen.back())[0], "auswerten"), "Bedingung_istWahr");
        }
    }
}

TEST_P(DruckvorlagenDokument, EveryTemplateReferenceNamesAFormatTemplate) {
    std::set<std::string> ids;
    for (const auto* k : kinder(teil("formatvorlagen"))) ids.insert(attribut(k, "id"));
    int referenzen = 0;
    besuche(wurzel_, [&](const xmlNode* k) {
        const auto ziel = attribut(k, "vorlageRef");
        if (ziel == "<none>") return;
        ++referenzen;
        EXPECT_EQ(ids.count(ziel), 1u) << name(k) << " names " << ziel;
    });
    // Each field carries a reference and so do the blocks, so the total must exceed the number of
    // fields; this also shows that the walk found anything at all.
    EXPECT_GT(referenzen, GetParam().felder);
}

// A text box prints a field-bound value, a heading, a constant of the document or a
// value the engine exports; any other name prints nothing.
TEST_P(DruckvorlagenDokument, EveryTextBoxPrintsAValueTheEngineKnows) {
    // Three sources make up the known names: this fixed list, the document's global variables and
    // the exported values. Names beginning with export.meta. pass without being listed.
    std::set<std::string> bekannt = {"feldtext", "zeilennummer", "feld.wert", "feld.sb", "feld.sbkey",
                                     "feld.untersachbereich", "feld.kz", "feld.kzwert", "block.text",
                                     "export.steuernummer", "export.steuernamen", "export.hashcode"};
    const auto* fixierungen = teil("fixierungen");
    for (const auto* k : kinder(einziges(fixierungen, "globalevariablen"))) bekannt.insert(attribut(k, "varname"));
    std::istringstream exportiert(attribut(einziges(fixierungen, "fixierungsklasse"), "exportvariablen"));
    for (std::string wert; std::getline(exportiert, wert, ',');) bekannt.insert(wert);
    int kaesten = 0;
    besuche(teil("formatvorlagen"), [&](const xmlNode* k) {
        if (name(k) != "HaruDruckText" && name(k) != "HaruDruckTextFrei") return;
        ++kaesten;
        const auto wert = attribut(k, "inhalt");
        EXPECT_TRUE(bekannt.count(wert) == 1 || wert.rfind("export.meta.", 0) == 0) << name(k) << " prints " << wert;
    });
    // Without this the test would pass on a document with no text boxes.
    EXPECT_GT(kaesten, 0);
}

// The value box of a column format: left-aligned in the "_links" formats, right-aligned
// in all others but one; sub-area and area boxes only under the conditions that name them.
TEST_P(DruckvorlagenDokument, ColumnFormatsAlignTheValueByTheirNameAndShowAreasByTheirCondition) {
    int ausnahmen = 0;
    for (const auto* vorlage : kinder(teil("formatvorlagen"))) {
        const auto id = attribut(vorlage, "id");
        if (id.rfind("spaltenformat_", 0) != 0) continue;
        SCOPED_TRACE(id);
        // Set once per template however many of its alternatives deviate, because ausnahmen counts
        // templates and not boxes.
        bool abweichend = false;
        for (const auto* kasten : alle(vorlage, "HaruDruckText")) {
            if (attribut(kasten, "inhalt") != "feld.wert") continue;
            const auto ausrichtung = attribut(kasten, "ausrichtung");
            if (endetMit(id, "_links")) {
                EXPECT_EQ(ausrichtung, "links");
            } else if (ausrichtung != "rechts") {
                abweichend = true;
            }
        }
        ausnahmen += abweichend;
        for (const auto* alternative : alle(vorlage, "alternative")) {
            const auto bedingung = attribut(kinder(alternative)[0], "auswerten");
            std::set<std::string> inhalte;
            for (const auto* kasten : alle(alternative, "HaruDruckText")) inhalte.insert(attribut(kasten, "inhalt"));
            // In a set count is 0 or 1, and it is compared with the condition's name:
            // Bedingung_hatUSB requires the sub-area box and forbids both area boxes. The search
            // for istSachbereichswechsel does not match
            // Bedingung_hatKennzahl_keinSachbereichswechsel, so that condition must show no area
            // boxes either.
            EXPECT_EQ(inhalte.count("feld.untersachbereich"), bedingung.find("hatUSB") != std::string::npos) << bedingung;
            const bool wechsel = bedingung.find("istSachbereichswechsel") != std::string::npos;
            EXPECT_EQ(inhalte.count("feld.sbkey"), wechsel) << bedingung;
            EXPECT_EQ(inhalte.count("feld.sb"), wechsel) << bedingung;
        }
    }
    EXPECT_EQ(ausnahmen, 1);
}

// The column format most fields use, box by box: content, x, width, font size, alignment.
TEST_P(DruckvorlagenDokument, ColumnFormatFiveSevenHasItsFourAlternatives) {
    const xmlNode* format = nullptr;
    for (const auto* k : kinder(teil("formatvorlagen"), "bedingtevorlage")) {
        if (attribut(k, "id") == "spaltenformat_5_7") format = k;
    }
    ASSERT_NE(format, nullptr);
    // Each entry reads content, x/width/font size and alignment. Dropping the sub-area box frees
    // room for text and value: feldtext grows from 74 to 82 and feld.wert from 34 to 38, moving
    // from x 87 to 95. The area boxes then run 138+6=144 and 144+6=150, and feld.kz starts at 150
    // in all four alternatives, so the right-hand columns stay in place.
    const std::vector<std::pair<std::string, Liste>> erwartet = {
        {"Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel",
         {"zeilennummer 2/6/6 rechts", "feldtext 10/74/9 links", "feld.wert 87/34/10 rechts",
          "feld.sbkey 126/6/9 zentriert", "feld.sb 132/6/9 zentriert", "feld.untersachbereich 138/12/9 zentriert",
          "feld.kz 150/6/9 zentriert", "feld.kzwert 156/25/9 rechts"}},
        {"Bedingung_hatUSB",
         {"zeilennummer 2/6/6 rechts", "feldtext 10/74/9 links", "feld.wert 87/34/10 rechts",
          "feld.untersachbereich 138/12/9 zentriert", "feld.kz 150/6/9 zentriert", "feld.kzwert 156/25/9 rechts"}},
        {"Bedingung_hatMZI_1_istSachbereichswechsel",
         {"zeilennummer 2/6/6 rechts", "feldtext 10/82/9 links", "feld.wert 95/38/10 rechts",
          "feld.sbkey 138/6/9 zentriert", "feld.sb 144/6/9 zentriert", "feld.kz 150/6/9 zentriert",
          "feld.kzwert 156/25/9 rechts"}},
        {"Bedingung_istWahr",
         {"zeilennummer 2/6/6 rechts", "feldtext 10/82/9 links", "feld.wert 95/38/10 rechts",
          "feld.kz 150/6/9 zentriert", "feld.kzwert 156/25/9 rechts"}},
    };
    const auto alternativen = kinder(einziges(format, "alternativen"));
    // Alternatives are compared by position, so their order in the document is checked too.
    ASSERT_EQ(alternativen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(attribut(kinder(alternativen[i])[0], "auswerten"), erwartet[i].first);
        const auto zeilen = alle(alternativen[i], "HaruDruckZeile");
        ASSERT_EQ(zeilen.size(), 1u);
        EXPECT_EQ(attribut(zeilen[0], "xpos"), "8");
        Liste kaesten;
        for (const auto* kasten : kinder(zeilen[0])) {
            kaesten.push_back(attribut(kasten, "inhalt") + " " + attribut(kasten, "xpos") + "/" +
                              attribut(kasten, "breite") + "/" + attribut(kasten, "fontgroesse") + " " +
                              attribut(kasten, "ausrichtung"));
        }
        EXPECT_EQ(kaesten, erwartet[i].second) << erwartet[i].first;
    }
}

// GoogleTest appends this to the test name, giving for example
// Jahre/DruckvorlagenDokument.TwoPdfConfigurationsWithTheirThreeComponents/2008. Parameter names
// have to be unique and made of letters, digits or underscores, which the distinct years satisfy.
std::string jahrAlsName(const ::testing::TestParamInfo<orlutest::Jahresvorlage>& info) {
    return std::to_string(info.param.jahr);
}

INSTANTIATE_TEST_SUITE_P(Jahre, DruckvorlagenDokument, ::testing::ValuesIn(orlutest::jahresvorlagen()), jahrAlsName);

}  // namespace
#endif
