#!/usr/bin/env python3
"""Runs the print-template generator on altered copies of its real input.

    druckvorlagen_fehler_test.py SOURCE_DIR

Each case copies felder.tsv and the template data into a temporary folder,
changes one line there and runs the generator with the arguments the build
gives it. A fault must stop it with a non-zero exit and a message that names
the fault; the unaltered copy must build.
"""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

Fall = collections.namedtuple("Fall", "name datei aenderung meldung")


class PasstNicht(Exception):
    """The change no longer fits the data: the case would test nothing."""


def eine_zeile(zeilen, anfang):
    treffer = [i for i, zeile in enumerate(zeilen) if zeile.lstrip(" ").startswith(anfang)]
    if len(treffer) != 1:
        raise PasstNicht(f"{len(treffer)} lines begin with {anfang!r}")
    return treffer[0]


def entferne(anfang):
    def aendern(zeilen):
        del zeilen[eine_zeile(zeilen, anfang)]
    return aendern


def verdopple(anfang):
    def aendern(zeilen):
        i = eine_zeile(zeilen, anfang)
        zeilen.insert(i + 1, zeilen[i])
    return aendern


def fuege_an(anfang, neu):
    # The new line takes the indentation of the one it follows, so it lands in the same block.
    def aendern(zeilen):
        i = eine_zeile(zeilen, anfang)
        einzug = zeilen[i][:len(zeilen[i]) - len(zeilen[i].lstrip(" "))]
        zeilen.insert(i + 1, einzug + neu + "\n")
    return aendern


def ersetze(anfang, alt, neu):
    def aendern(zeilen):
        i = eine_zeile(zeilen, anfang)
        if zeilen[i].count(alt) != 1:
            raise PasstNicht(f"{alt!r} is not once in {zeilen[i]!r}")
        zeilen[i] = zeilen[i].replace(alt, neu)
    return aendern


LAUFDATEN = "data/laufdaten.txt"

FAELLE = [
    Fall("unaltered", None, None, None),
    Fall("field missing in every year", LAUFDATEN, entferne("feld 6001201 "),
         r"2008: ORLU fields without a line: 6001201$"),
    Fall("year gate leaves out a year of the field", LAUFDATEN,
         ersetze("feld @09-10 6000023 ", "@09-10", "@10"),
         r"2009: ORLU fields without a line: 6000023$"),
    Fall("field of felder.tsv without an outline line", "felder.tsv",
         fuege_an("2010\t77002\t6000101\t", "2010\t77002\t6099999\tP\t1\t13\t27\t199\t0\t\t"),
         r"2010: ORLU fields without a line: 6099999$"),
    Fall("field printed twice", LAUFDATEN, verdopple("feld 6000016 "),
         r"2008: printed more than once: 6000016$"),
    Fall("send mode printed", LAUFDATEN, fuege_an("feld 6000016 ", "feld 6000021 1 Versandart"),
         r"2008: fields that are never printed: 6000021$"),
    Fall("tax number as entered printed", LAUFDATEN,
         fuege_an("feld 6000016 ", "feld @09-10 6000026 3 Steuernummer wie eingegeben"),
         r"2009: fields that are never printed: 6000026$"),
    Fall("field printed in a year it does not exist", LAUFDATEN,
         fuege_an("feld 6000016 ", "feld 6000026 3 Steuernummer wie eingegeben"),
         r"laufdaten\.txt:\d+: 6000026 is no ORLU field of 2008$"),
    Fall("undefined column format", LAUFDATEN, ersetze("feld 6001201 ", "feld ", "feld ~9_9 "),
         r"column format spaltenformat_9_9 is not defined$"),
    Fall("undefined template of the frame", "data/rahmen.xml",
         ersetze('<ausgabe vorlageRef="vorlage_telenummer">', "vorlage_telenummer", "vorlage_telefonnummer"),
         r"template vorlage_telefonnummer is not defined$"),
]


def lauf(quelle, fall):
    """The problems of one case; none when it behaves as expected."""
    with tempfile.TemporaryDirectory() as tmp:
        felder = os.path.join(tmp, "felder.tsv")
        shutil.copy(os.path.join(quelle, "src/fieldinfo/data/felder.tsv"), felder)
        shutil.copytree(os.path.join(quelle, "src/printtemplates/data"), os.path.join(tmp, "data"))
        if fall.aenderung:
            pfad = os.path.join(tmp, fall.datei)
            with open(pfad, encoding="utf-8", newline="") as datei:
                zeilen = datei.readlines()
            try:
                fall.aenderung(zeilen)
            except PasstNicht as grund:
                return [f"{fall.datei}: {grund}"]
            with open(pfad, "w", encoding="utf-8", newline="") as datei:
                datei.writelines(zeilen)
        cpp = os.path.join(tmp, "generated", "Druckvorlagendaten.cpp")
        ergebnis = subprocess.run(
            [sys.executable, os.path.join(quelle, "src/printtemplates/druckvorlagen.py"), felder,
             os.path.join(tmp, "data"), cpp],
            capture_output=True, encoding="utf-8", errors="replace")
        meldung = ergebnis.stderr.strip()
        if fall.meldung is None:
            if ergebnis.returncode != 0 or not os.path.isfile(cpp):
                return [f"exit {ergebnis.returncode}, {meldung!r}"]
            return []
        probleme = []
        if ergebnis.returncode == 0:
            probleme.append("exit 0")
        # A crash also exits non-zero; the generator's own check must have named the fault.
        if "Traceback" in meldung or not re.search(fall.meldung, meldung, re.MULTILINE):
            probleme.append(f"message {meldung!r} does not match {fall.meldung!r}")
        return probleme


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    gescheitert = 0
    for fall in FAELLE:
        probleme = lauf(argv[1], fall)
        print(("FAIL " if probleme else "ok   ") + fall.name + "".join("\n     " + p for p in probleme))
        gescheitert += bool(probleme)
    return 1 if gescheitert else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
