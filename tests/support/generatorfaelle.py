"""What the generators' tests share: cases that change one line of a copy
of the real input, and the verdict on one run of a generator."""

import collections
import os
import re
import sys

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


def vertausche(anfang):
    """The line with the one after it."""
    def aendern(zeilen):
        i = eine_zeile(zeilen, anfang)
        zeilen[i], zeilen[i + 1] = zeilen[i + 1], zeilen[i]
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


def aendere(ordner, fall, kodierung):
    """Applies the case's change to its file in the folder; the problem when it does not fit."""
    if not fall.aenderung:
        return []
    pfad = os.path.join(ordner, fall.datei)
    with open(pfad, encoding=kodierung, newline="") as datei:
        zeilen = datei.readlines()
    try:
        fall.aenderung(zeilen)
    except PasstNicht as grund:
        return [f"{fall.datei}: {grund}"]
    with open(pfad, "w", encoding=kodierung, newline="") as datei:
        datei.writelines(zeilen)
    return []


def bewerte(fall, ergebnis, ausgaben):
    """The problems of one generator run; none when it behaved as the case expects."""
    meldung = ergebnis.stderr.strip()
    if fall.meldung is None:
        if ergebnis.returncode != 0 or not all(os.path.isfile(p) for p in ausgaben):
            return [f"exit {ergebnis.returncode}, {meldung!r}"]
        return []
    probleme = []
    if ergebnis.returncode == 0:
        probleme.append("exit 0")
    # A crash also exits non-zero; the generator's own check must have named the fault.
    if "Traceback" in meldung or not re.search(fall.meldung, meldung, re.MULTILINE):
        probleme.append(f"message {meldung!r} does not match {fall.meldung!r}")
    return probleme


def fuehre_aus(argv, faelle, lauf, hilfe):
    """Runs every case on the source folder argv[1]; exit status 1 when one fails."""
    if len(argv) != 2:
        print(hilfe, file=sys.stderr)
        return 2
    gescheitert = 0
    for fall in faelle:
        probleme = lauf(argv[1], fall)
        print(("FAIL " if probleme else "ok   ") + fall.name + "".join("\n     " + p for p in probleme))
        gescheitert += bool(probleme)
    return 1 if gescheitert else 0
