#!/usr/bin/env python3
"""Runs the field-table generator on altered copies of its real input.

    erzeuge_tabellen_fehler_test.py SOURCE_DIR

Each case copies felder.tsv and formate.tsv into a temporary folder, changes
one line there and runs the generator with the arguments the build gives it.
A fault must stop it with a non-zero exit and a message that names the fault;
the unaltered copy must build.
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
    treffer = [i for i, zeile in enumerate(zeilen) if zeile.startswith(anfang)]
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


def vertausche(anfang):
    """The line with the one after it."""
    def aendern(zeilen):
        i = eine_zeile(zeilen, anfang)
        zeilen[i], zeilen[i + 1] = zeilen[i + 1], zeilen[i]
    return aendern


def ersetze(anfang, alt, neu):
    def aendern(zeilen):
        i = eine_zeile(zeilen, anfang)
        if zeilen[i].count(alt) != 1:
            raise PasstNicht(f"{alt!r} is not once in {zeilen[i]!r}")
        zeilen[i] = zeilen[i].replace(alt, neu)
    return aendern


# The last line of the table: a changed year or sort id there leaves the order intact.
LETZTE = "2010\t77002\t6017399\t"
# An ORLU field with a descriptor, a format letter and a Kennzahl of its own.
FELD = "2009\t77002\t6000302\t"

FAELLE = [
    Fall("unaltered", None, None, None),
    Fall("unknown year", "felder.tsv", ersetze(LETZTE, "2010", "2011"),
         r"unknown year or sort id in .*'jahr': 2011"),
    Fall("unknown sort id", "felder.tsv", ersetze(LETZTE, "77002", "77003"),
         r"unknown year or sort id in .*'sortId': 77003"),
    Fall("field key of six digits", "felder.tsv", ersetze(FELD, "6000302", "600030"),
         r"field key '600030' is not seven digits"),
    Fall("descriptor number beyond the table", "felder.tsv", ersetze(FELD, "\t14\t", "\t17\t"),
         r"bad format of .*'formatNr': '17'"),
    Fall("empty format letter", "felder.tsv", ersetze(FELD, "\tT\t", "\t\t"),
         r"bad format of .*'feldkennung': '6000302', 'formatbuchstabe': ''"),
    Fall("two lines swapped", "felder.tsv", vertausche("2009\t77002\t6000101\t"),
         r"lines not sorted by year, sort id and key at \(2009, 77002, '6000101'\)"),
    Fall("line doubled", "felder.tsv", verdopple(FELD),
         r"lines not sorted by year, sort id and key at \(2009, 77002, '6000302'\)"),
    Fall("kennzahl longer than its field", "felder.tsv", ersetze(FELD, "\t131\t", "\t1311\t"),
         r"kennzahl '1311' is longer than 3 characters"),
    # Records point at a descriptor by its position, so a gap would shift every later one.
    Fall("gap in the descriptor numbers", "formate.tsv", entferne("5\t8\t60\t"),
         r"descriptor numbers must run from 0 without gaps"),
    Fall("yes value longer than its field", "formate.tsv", ersetze("1\t7\t", "\t1\t2\n", "\tjaWertZuLang\t2\n"),
         r"jaWert 'jaWertZuLang' is longer than 10 characters"),
]


def lauf(quelle, fall):
    """The problems of one case; none when it behaves as expected."""
    with tempfile.TemporaryDirectory() as tmp:
        for name in ("felder.tsv", "formate.tsv"):
            shutil.copy(os.path.join(quelle, "src/fieldinfo/data", name), tmp)
        if fall.aenderung:
            pfad = os.path.join(tmp, fall.datei)
            with open(pfad, encoding="ascii", newline="") as datei:
                zeilen = datei.readlines()
            try:
                fall.aenderung(zeilen)
            except PasstNicht as grund:
                return [f"{fall.datei}: {grund}"]
            with open(pfad, "w", encoding="ascii", newline="") as datei:
                datei.writelines(zeilen)
        ausgaben = [os.path.join(tmp, "FeldDaten.cpp"), os.path.join(tmp, "KennzahlDaten.cpp")]
        ergebnis = subprocess.run(
            [sys.executable, os.path.join(quelle, "src/fieldinfo/data/erzeuge_tabellen.py"),
             os.path.join(tmp, "felder.tsv"), os.path.join(tmp, "formate.tsv")] + ausgaben,
            capture_output=True, encoding="utf-8", errors="replace")
        meldung = ergebnis.stderr.strip()
        if fall.meldung is None:
            if ergebnis.returncode != 0 or not all(os.path.isfile(p) for p in ausgaben):
                return [f"exit {ergebnis.returncode}, {meldung!r}"]
            return []
        probleme = []
        if ergebnis.returncode == 0:
            probleme.append("exit 0")
        # A crash also exits non-zero; the generator's own check must have named the fault.
        if "Traceback" in meldung or not re.search(fall.meldung, meldung):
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
