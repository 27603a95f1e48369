#!/usr/bin/env python3
"""Runs the print-template generator on altered copies of its real input.

    druckvorlagen_fehler_test.py SOURCE_DIR

Each case copies felder.tsv and the template data into a temporary folder,
changes one line there and runs the generator with the arguments the build
gives it. A fault must stop it with a non-zero exit and a message that names
the fault; the unaltered copy must build.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from generatorfaelle import Fall, entferne, ersetze, fuege_an, verdopple, aendere, bewerte, fuehre_aus  # noqa: E402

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
        probleme = aendere(tmp, fall, "utf-8")
        if probleme:
            return probleme
        cpp = os.path.join(tmp, "generated", "Druckvorlagendaten.cpp")
        ergebnis = subprocess.run(
            [sys.executable, os.path.join(quelle, "src/printtemplates/druckvorlagen.py"), felder,
             os.path.join(tmp, "data"), cpp],
            capture_output=True, encoding="utf-8", errors="replace")
        return bewerte(fall, ergebnis, [cpp])


def main(argv):
    return fuehre_aus(argv, FAELLE, lauf, __doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
