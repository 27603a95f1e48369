#!/usr/bin/env python3
"""Builds the ORLU print-template documents and embeds them compressed.

    druckvorlagen.py FELDER_TSV DATA_DIR OUT_CPP [OUT_XML_DIR]

Reads the fields of each year (form ORLU, sort id 77002: key, format letter,
maxMZI) from FELDER_TSV, the running content from DATA_DIR/laufdaten.txt and the
fixed parts from DATA_DIR/rahmen.xml. Writes one ISO-8859-15 XML document per
year, compresses it with zlib at level 9 and writes the streams into OUT_CPP as
constant arrays; with OUT_XML_DIR also the documents themselves. The source data
is UTF-8 (rahmen.xml too, whatever its declaration says: that is the documents').
"""

import csv
import os
import re
import sys
import zlib
from xml.sax.saxutils import escape, quoteattr

JAHRE = (2008, 2009, 2010)
LABEL = {2008: "3.1", 2009: "3.1", 2010: "2.2"}
ORLU_SORT_ID = "77002"
# Fields the templates never print: the send mode, and the tax number as entered
# (printed as converted, 6000027).
NICHT_GEDRUCKT = {"6000021", "6000026"}
# Format letters of amounts: their values print right-aligned.
BETRAGSBUCHSTABEN = set("%PU")
STANDARDFORMAT = "5_7"
MZI_STANDARDFORMAT = "3_5_7"
EINRUECKUNG = "  "


class Fehler(Exception):
    pass


# ---------------------------------------------------------------- field data

def lies_felder(pfad):
    """{year: {key: (format letter, maxMZI)}} of the ORLU form, columns by header name."""
    felder = {jahr: {} for jahr in JAHRE}
    # The columns read are ASCII; latin-1 takes whatever the other columns hold.
    with open(pfad, newline="", encoding="latin-1") as datei:
        for zeile in csv.DictReader(datei, delimiter="\t", quoting=csv.QUOTE_NONE):
            if zeile["sortId"] != ORLU_SORT_ID:
                continue
            jahr = int(zeile["jahr"])
            if jahr in felder:
                felder[jahr][zeile["feldkennung"]] = (zeile["formatbuchstabe"], zeile["maxMZI"])
    return felder


# ----------------------------------------------------------- running content

class Eintrag:
    def __init__(self, art, jahre, tiefe, zeile):
        self.art = art
        self.jahre = jahre
        self.tiefe = tiefe
        self.zeile = zeile
        self.kinder = []
        self.suffix = None
        self.format = None
        self.text = ""
        self.schluessel = None
        self.zeilennummer = None


def jahre_von(token, zeile):
    jahre = set()
    for teil in token[1:].split(","):
        von, _, bis = teil.partition("-")
        try:
            von = 2000 + int(von)
            bis = 2000 + int(bis) if bis else von
        except ValueError:
            raise Fehler(f"laufdaten.txt:{zeile}: bad year list {token}")
        jahre.update(range(von, bis + 1))
    return jahre


def lies_laufdaten(pfad):
    """The outline as a list of top-level entries."""
    wurzel = Eintrag("wurzel", set(JAHRE), -1, 0)
    stapel = [wurzel]
    with open(pfad, encoding="utf-8") as datei:
        for nummer, roh in enumerate(datei, 1):
            if not roh.strip() or roh.lstrip().startswith("#"):
                continue
            inhalt = roh.rstrip("\n").rstrip()
            einzug = len(inhalt) - len(inhalt.lstrip(" "))
            if einzug % 2:
                raise Fehler(f"laufdaten.txt:{nummer}: odd indentation")
            tiefe = einzug // 2
            woerter = inhalt.split()
            art = woerter.pop(0)
            if art not in ("block", "text", "feld", "mzi"):
                raise Fehler(f"laufdaten.txt:{nummer}: unknown entry {art}")
            eintrag = Eintrag(art, set(JAHRE), tiefe, nummer)
            while woerter and woerter[0][0] in "@=~":
                token = woerter.pop(0)
                if token[0] == "@":
                    eintrag.jahre = jahre_von(token, nummer)
                elif token[0] == "=":
                    eintrag.suffix = token[1:]
                else:
                    eintrag.format = token[1:]
            if art == "feld":
                if len(woerter) < 3:
                    raise Fehler(f"laufdaten.txt:{nummer}: feld needs key, line and label")
                eintrag.schluessel, eintrag.zeilennummer = woerter[0], woerter[1]
                woerter = woerter[2:]
            eintrag.text = " ".join(woerter)
            while stapel[-1].tiefe >= tiefe:
                stapel.pop()
            if stapel[-1].tiefe != tiefe - 1:
                raise Fehler(f"laufdaten.txt:{nummer}: indented too far")
            stapel[-1].kinder.append(eintrag)
            stapel.append(eintrag)
    return wurzel.kinder


# ------------------------------------------------------------------ writing

def attribute(paare):
    return "".join(f" {name}={quoteattr(str(wert))}" for name, wert in paare)


class Dokument:
    def __init__(self, jahr, felder):
        self.jahr = jahr
        self.felder = felder
        self.zeilen = []
        self.uid = 0
        self.gedruckt = []

    def zeile(self, ebene, text):
        self.zeilen.append(EINRUECKUNG * ebene + text)

    def text(self, eintrag):
        return eintrag.text.replace("{jahr}", str(self.jahr))

    def ueberschrift(self, ebene, vorlage, text):
        self.zeile(ebene, f"<statischerinhalt{attribute([('vorlageRef', vorlage)])}>")
        self.zeile(ebene + 1, f'<textvariable varname="block.text">{escape(text)}</textvariable>')
        self.zeile(ebene, "</statischerinhalt>")

    def spaltenformat(self, eintrag, basis):
        if eintrag.schluessel not in self.felder:
            raise Fehler(f"laufdaten.txt:{eintrag.zeile}: {eintrag.schluessel} is no ORLU field of {self.jahr}")
        buchstabe = self.felder[eintrag.schluessel][0]
        name = "spaltenformat_" + basis
        return name if buchstabe in BETRAGSBUCHSTABEN else name + "_links"

    def feld(self, ebene, eintrag, basis):
        self.gedruckt.append(eintrag.schluessel)
        paare = [("id", eintrag.schluessel), ("vorlageRef", self.spaltenformat(eintrag, basis)),
                 ("zeilennummer", eintrag.zeilennummer)]
        self.zeile(ebene, f"<feld{attribute(paare)}>")
        self.zeile(ebene + 1, f'<textvariable varname="feldtext">{escape(self.text(eintrag))}</textvariable>')
        self.zeile(ebene, "</feld>")

    def mzi(self, ebene, eintrag, basis):
        kinder = [k for k in eintrag.kinder if self.jahr in k.jahre]
        if any(k.art != "feld" for k in kinder) or not 2 <= len(kinder) <= 8:
            raise Fehler(f"laufdaten.txt:{eintrag.zeile}: a row group holds 2 to 8 fields")
        for k in kinder:
            self.spaltenformat(k, basis)  # the key must exist before its maxMZI is read
        paare = [("max", self.felder[kinder[0].schluessel][1]), ("felderanzahl", len(kinder)),
                 ("vorlageRef", "neuerMzi")]
        self.zeile(ebene, f"<mzi{attribute(paare)}>")
        for k in kinder:
            self.feld(ebene + 1, k, k.format or basis)
        self.zeile(ebene, "</mzi>")

    def block(self, ebene, eintrag, name, tiefe, basis):
        self.uid += 1
        paare = [("name", name), ("uid", self.uid), ("vorlageRef", f"blockEbene_{tiefe}")]
        self.zeile(ebene, f"<block{attribute(paare)}>")
        self.ueberschrift(ebene + 1, f"blockEbene_{tiefe}_ueberschrift", self.text(eintrag))
        self.inhalt(ebene + 1, eintrag.kinder, name, tiefe, basis)
        self.zeile(ebene, "</block>")

    def inhalt(self, ebene, eintraege, name, tiefe, basis):
        naechste = 0
        for eintrag in eintraege:
            if self.jahr not in eintrag.jahre:
                continue
            eigenes = eintrag.format or basis
            if eintrag.art == "text":
                self.ueberschrift(ebene, "erlaeuternderText", self.text(eintrag))
            elif eintrag.art == "feld":
                self.feld(ebene, eintrag, eigenes)
            elif eintrag.art == "mzi":
                self.mzi(ebene, eintrag, eintrag.format or (basis if basis != STANDARDFORMAT else MZI_STANDARDFORMAT))
            else:
                if eintrag.suffix is None:
                    naechste += 10
                    suffix = f"{naechste:03d}"
                else:
                    suffix = eintrag.suffix
                if tiefe + 1 > 8:
                    raise Fehler(f"laufdaten.txt:{eintrag.zeile}: blocks nest at most eight deep")
                self.block(ebene, eintrag, name + suffix, tiefe + 1, eigenes)

    def laufdaten(self, eintraege):
        if len([e for e in eintraege if self.jahr in e.jahre]) != 1 or eintraege[0].art != "block":
            raise Fehler("laufdaten.txt: one title block at the top")
        self.zeile(1, "<laufdaten>")
        self.zeile(2, '<vordruck name="ORLU" vorlageRef="neuerVordruck">')
        titel = eintraege[0]
        self.block(3, titel, "1", 1, titel.format or STANDARDFORMAT)
        self.zeile(2, "</vordruck>")
        self.zeile(2, '<vorlagentrigger name="EndeDesAusdrucksZeile" vorlageRef="Ende_des_Ausdrucks"/>')
        self.zeile(1, "</laufdaten>")
        self.pruefe_feldmenge()
        return "\n".join(self.zeilen)

    def pruefe_feldmenge(self):
        doppelt = sorted({k for k in self.gedruckt if self.gedruckt.count(k) > 1})
        if doppelt:
            raise Fehler(f"{self.jahr}: printed more than once: {' '.join(doppelt)}")
        fehlend = sorted(set(self.felder) - NICHT_GEDRUCKT - set(self.gedruckt))
        if fehlend:
            raise Fehler(f"{self.jahr}: ORLU fields without a line: {' '.join(fehlend)}")
        verboten = sorted(set(self.gedruckt) & NICHT_GEDRUCKT)
        if verboten:
            raise Fehler(f"{self.jahr}: fields that are never printed: {' '.join(verboten)}")


# ------------------------------------------------------------ column formats

# Text boxes: (content, x, width, font size, alignment); the value box's
# alignment is filled in per format.
KENNZAHL_KAESTEN = ("feld.sbkey", "feld.sb", "feld.untersachbereich", "feld.kz", "feld.kzwert")


def kasten(inhalt, xpos, breite, fontgroesse, ausrichtung):
    paare = [("inhalt", inhalt), ("xpos", xpos), ("breite", breite), ("fontgroesse", fontgroesse)]
    if inhalt in KENNZAHL_KAESTEN:
        paare += [("textumbruch", "false"), ("ausrichtung", ausrichtung), ("fett", "true"),
                  ("rahmen", "0,1"), ("rand", "1")]
    else:
        paare += [("textumbruch", "false" if inhalt == "zeilennummer" else "true"), ("ausrichtung", ausrichtung)]
    return f"<HaruDruckText{attribute(paare)}/>"


def grundkaesten(wert_x, wert_breite, ausrichtung):
    return [("zeilennummer", 2, 6, 6, "rechts"),
            ("feldtext", 10, wert_x - 13, 9, "links"),
            ("feld.wert", wert_x, wert_breite, 10, ausrichtung)]


def kaesten_der_bedingung(bedingungen, bedingung, wert_x, wert_breite, ausrichtung):
    """The boxes of one alternative: sub-area only under a "hatUSB" condition,
    area key and area only under an "istSachbereichswechsel" condition; the code
    number except in the plain row formats and, in the formats that choose by the
    code number, in their last alternative (a field without one)."""
    usb = "hatUSB" in bedingung
    wechsel = "istSachbereichswechsel" in bedingung
    kennzahl = bedingungen is not BEDINGUNGEN_ZEILE and not (
        bedingungen is BEDINGUNGEN_KENNZAHL and bedingung == "Bedingung_istWahr")
    if usb:
        wert_x, wert_breite = wert_x - 8, wert_breite - 4
    kaesten = grundkaesten(wert_x, wert_breite, ausrichtung)
    if wechsel:
        x = 126 if usb else 138
        kaesten += [("feld.sbkey", x, 6, 9, "zentriert"), ("feld.sb", x + 6, 6, 9, "zentriert")]
    if usb:
        kaesten.append(("feld.untersachbereich", 138, 12, 9, "zentriert"))
    if kennzahl:
        kaesten += [("feld.kz", 150, 6, 9, "zentriert"), ("feld.kzwert", 156, 25, 9, "rechts")]
    return kaesten


BEDINGUNGEN_STANDARD = ("Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel", "Bedingung_hatUSB",
                        "Bedingung_hatMZI_1_istSachbereichswechsel", "Bedingung_istWahr")
BEDINGUNGEN_KENNZAHL = ("Bedingung_hatKennzahl_istSachbereichswechsel", "Bedingung_hatUSB_hatKennzahl",
                        "Bedingung_hatKennzahl_keinSachbereichswechsel", "Bedingung_istWahr")
BEDINGUNGEN_ZEILE = ("Bedingung_hatMZI_1", "Bedingung_istWahr")

# Conditional column formats: id, conditions, x and width of the value box.
BEDINGTE_SPALTENFORMATE = [
    ("spaltenformat_3", BEDINGUNGEN_ZEILE, 65, 35),
    ("spaltenformat_3_links", BEDINGUNGEN_ZEILE, 65, 35),
    ("spaltenformat_2_3_5", BEDINGUNGEN_STANDARD, 50, 30),
    ("spaltenformat_2_3_5_links", BEDINGUNGEN_STANDARD, 50, 30),
    ("spaltenformat_2_4", BEDINGUNGEN_STANDARD, 55, 40),
    ("spaltenformat_2_4_links", BEDINGUNGEN_STANDARD, 55, 40),
    ("spaltenformat_2_4_6_est", BEDINGUNGEN_STANDARD, 55, 35),
    ("spaltenformat_2_4_6_est_links", BEDINGUNGEN_STANDARD, 55, 35),
    ("spaltenformat_2_4_6_est_kz_links", BEDINGUNGEN_KENNZAHL, 55, 35),
    ("spaltenformat_3_4_6", BEDINGUNGEN_STANDARD, 65, 35),
    ("spaltenformat_3_4_6_links", BEDINGUNGEN_STANDARD, 65, 35),
    ("spaltenformat_3_5", BEDINGUNGEN_STANDARD, 70, 40),
    ("spaltenformat_3_5_links", BEDINGUNGEN_STANDARD, 70, 40),
    ("spaltenformat_3_5_ust", BEDINGUNGEN_STANDARD, 70, 40),
    ("spaltenformat_3_5_ust_links", BEDINGUNGEN_STANDARD, 70, 40),
    ("spaltenformat_4_6", BEDINGUNGEN_STANDARD, 80, 40),
    ("spaltenformat_4_6_links", BEDINGUNGEN_STANDARD, 80, 40),
    ("spaltenformat_4_6_est", BEDINGUNGEN_STANDARD, 80, 38),
    ("spaltenformat_4_6_est_links", BEDINGUNGEN_STANDARD, 80, 38),
    ("spaltenformat_4_6_est_kz_links", BEDINGUNGEN_KENNZAHL, 80, 38),
    ("spaltenformat_3_5_7", BEDINGUNGEN_STANDARD, 65, 35),
    ("spaltenformat_3_5_7_links", BEDINGUNGEN_STANDARD, 65, 35),
    ("spaltenformat_3_5_7_kz_links", BEDINGUNGEN_KENNZAHL, 65, 35),
    ("spaltenformat_5_7_kz_links", BEDINGUNGEN_KENNZAHL, 95, 38),
    ("spaltenformat_5_7", BEDINGUNGEN_STANDARD, 95, 38),
    ("spaltenformat_5_7_links", BEDINGUNGEN_STANDARD, 95, 38),
]

# Plain column formats: id, x and width of the value box, its alignment.
EINFACHE_SPALTENFORMATE = [
    ("spaltenformat_1", 40, 50, "rechts"),
    ("spaltenformat_1_xfeld_erklaerungsart", 40, 10, "zentriert"),
    ("spaltenformat_2", 60, 40, "rechts"),
    ("spaltenformat_2_links", 60, 40, "links"),
    ("spaltenformat_2_xfeld", 180, 10, "rechts"),
    ("spaltenformat_2_xfeld_fett", 180, 10, "rechts"),
    ("spaltenformat_2_feld20", 60, 20, "rechts"),
    ("spaltenformat_2_ust", 60, 40, "rechts"),
    ("spaltenformat_4", 120, 40, "rechts"),
    ("spaltenformat_4_links", 120, 40, "links"),
]


def ausrichtung_von(vorlage_id):
    return "links" if vorlage_id.endswith("_links") else "rechts"


def druckzeile(ebene, kaesten):
    zeilen = [EINRUECKUNG * ebene + '<HaruDruckZeile xpos="8">']
    zeilen += [EINRUECKUNG * (ebene + 1) + kasten(*k) for k in kaesten]
    zeilen.append(EINRUECKUNG * ebene + "</HaruDruckZeile>")
    return zeilen


def einfache_spaltenformate():
    zeilen = []
    for vorlage_id, wert_x, wert_breite, ausrichtung in EINFACHE_SPALTENFORMATE:
        zeilen.append(f"{EINRUECKUNG * 2}<vorlage id={quoteattr(vorlage_id)}>")
        zeilen += druckzeile(3, grundkaesten(wert_x, wert_breite, ausrichtung))
        zeilen.append(f"{EINRUECKUNG * 2}</vorlage>")
    return "\n".join(zeilen)


def bedingte_spaltenformate():
    zeilen = []
    for vorlage_id, bedingungen, wert_x, wert_breite in BEDINGTE_SPALTENFORMATE:
        zeilen.append(f"{EINRUECKUNG * 2}<bedingtevorlage id={quoteattr(vorlage_id)}>")
        zeilen.append(f"{EINRUECKUNG * 3}<alternativen>")
        for bedingung in bedingungen:
            zeilen.append(f"{EINRUECKUNG * 4}<alternative>")
            zeilen.append(f"{EINRUECKUNG * 5}<bedingung auswerten={quoteattr(bedingung)}/>")
            zeilen.append(f"{EINRUECKUNG * 5}<vorlage>")
            kaesten = kaesten_der_bedingung(bedingungen, bedingung, wert_x, wert_breite, ausrichtung_von(vorlage_id))
            zeilen += druckzeile(6, kaesten)
            zeilen.append(f"{EINRUECKUNG * 5}</vorlage>")
            zeilen.append(f"{EINRUECKUNG * 4}</alternative>")
        zeilen.append(f"{EINRUECKUNG * 3}</alternativen>")
        zeilen.append(f"{EINRUECKUNG * 2}</bedingtevorlage>")
    return "\n".join(zeilen)


# ---------------------------------------------------------------- documents

def pruefe_vorlagen(dokument_text):
    """Every template reference names a template of the document."""
    bekannt = set(re.findall(r'<(?:vorlage|bedingtevorlage) id="([^"]+)"', dokument_text))
    for name in sorted(set(re.findall(r'vorlageRef="([^"]+)"', dokument_text)) - bekannt):
        art = "column format" if name.startswith("spaltenformat_") else "template"
        raise Fehler(f"{art} {name} is not defined")


def dokument(jahr, felder, laufdaten, rahmen):
    text = rahmen.replace("@JAHR@", str(jahr)).replace("@LABEL@", LABEL[jahr])
    text = text.replace("@LAUFDATEN@", Dokument(jahr, felder).laufdaten(laufdaten))
    text = text.replace("@SPALTENFORMATE@", einfache_spaltenformate())
    text = text.replace("@SPALTENFORMATE_BEDINGT@", bedingte_spaltenformate())
    pruefe_vorlagen(text)
    return text.encode("iso8859_15")


def cpp_array(name, daten):
    zeilen = [f"const unsigned char {name}[] = {{"]
    for start in range(0, len(daten), 16):
        zeilen.append("    " + ", ".join(f"0x{b:02X}" for b in daten[start:start + 16]) + ",")
    zeilen.append("};")
    return "\n".join(zeilen)


def cpp_datei(stroeme):
    teile = ["// Generated by src/printtemplates/druckvorlagen.py; do not edit.",
             '#include "printtemplates/Druckvorlagendaten.h"', "", "namespace checkORLU {", "", "namespace {", ""]
    for jahr, (komprimiert, _) in stroeme.items():
        teile += [cpp_array(f"kStrom{jahr}", komprimiert), ""]
    teile += ["}  // namespace", ""]
    for jahr, (komprimiert, groesse) in stroeme.items():
        teile.append(f"const Druckvorlagenstrom kDruckvorlage{jahr} = {{kStrom{jahr}, {len(komprimiert)}, {groesse}}};")
    teile += ["", "}  // namespace checkORLU", ""]
    return "\n".join(teile)


def schreibe(pfad, inhalt):
    with open(pfad, "wb" if isinstance(inhalt, bytes) else "w") as datei:
        datei.write(inhalt)


def main(argv):
    if len(argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    felder_pfad, daten_dir, cpp_pfad = argv[1:4]
    felder = lies_felder(felder_pfad)
    laufdaten = lies_laufdaten(os.path.join(daten_dir, "laufdaten.txt"))
    with open(os.path.join(daten_dir, "rahmen.xml"), encoding="utf-8") as datei:
        rahmen = datei.read()
    stroeme = {}
    for jahr in JAHRE:
        xml = dokument(jahr, felder[jahr], laufdaten, rahmen)
        stroeme[jahr] = (zlib.compress(xml, 9), len(xml))
        if len(argv) == 5:
            os.makedirs(argv[4], exist_ok=True)
            schreibe(os.path.join(argv[4], f"{jahr}_77.xml"), xml)
    os.makedirs(os.path.dirname(os.path.abspath(cpp_pfad)), exist_ok=True)
    schreibe(cpp_pfad, cpp_datei(stroeme))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except Fehler as fehler:
        print(f"druckvorlagen.py: {fehler}", file=sys.stderr)
        sys.exit(1)
