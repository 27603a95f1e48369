#!/usr/bin/env python3
"""Runs the field-table generator on altered copies of its real input.

    erzeuge_tabellen_fehler_test.py SOURCE_DIR

Each case copies felder.tsv and formate.tsv into a temporary folder, changes
one line there and runs the generator with the arguments the build gives it.
A fault must stop it with a non-zero exit and a message that names the fault;
the unaltered copy must build.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from generatorfaelle import Fall, entferne, ersetze, verdopple, vertausche, aendere, bewerte, fuehre_aus  # noqa: E402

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
        probleme = aendere(tmp, fall, "ascii")
        if probleme:
            return probleme
        ausgaben = [os.path.join(tmp, "FeldDaten.cpp"), os.path.join(tmp, "KennzahlDaten.cpp")]
        ergebnis = subprocess.run(
            [sys.executable, os.path.join(quelle, "src/fieldinfo/data/erzeuge_tabellen.py"),
             os.path.join(tmp, "felder.tsv"), os.path.join(tmp, "formate.tsv")] + ausgaben,
            capture_output=True, encoding="utf-8", errors="replace")
        return bewerte(fall, ergebnis, ausgaben)


def main(argv):
    return fuehre_aus(argv, FAELLE, lauf, __doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
