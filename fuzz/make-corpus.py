#!/usr/bin/env python3
"""Writes the fuzz target's seed corpus from the example cases and the case
runner's test cases: one seed per readable case file, in the target's line
format (see FallAusBytes.h), texts in ISO-8859-15. Run by hand when the cases
change: fuzz/make-corpus.py"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = [ROOT / "examples", ROOT / "tests" / "runner" / "cases"]
TARGET = ROOT / "fuzz" / "corpus"

HEADER = ["code", "number", "sendMode", "caseSubType", "letter", "yesNo", "text1", "text2", "text3", "text4",
          "text5", "text6", "text7", "copyright", "longText", "returnAddress", "shortText", "timestamp1",
          "timestamp2"]


def value(v):
    text = str(v).replace("\\", "\\\\").replace("\n", "\\n")
    return text.encode("iso-8859-15")


def seed(case):
    lines = []
    add = lambda name, v: lines.append(name.encode() + b"=" + value(v))
    if "year" in case:
        add("year", case["year"])
    if "subType" in case:
        add("subType", case["subType"])
    if "caseType" in case:
        add("caseType", case["caseType"])
    for name in HEADER:
        if name in case.get("header", {}):
            add("header." + name, case["header"][name])
    for name in ["name", "street", "postcode", "town"]:
        if name in case.get("sender", {}):
            add("sender." + name, case["sender"][name])
    for i, part in enumerate(case.get("identification", [])):
        add("id%d" % (i + 1), part)
    for name, count in case.get("forms", {}).items():
        add("forms." + name, count)
    for field in case.get("fields", []):
        lines.append(b"field=" + b",".join(value(field.get(k, "")) for k in ["key", "instance", "row", "value"]))
    year = case.get("year", 0)
    lines.append(b"info=" + value(year) + b",77,6000013,1,1")
    lines.append(b"print=" + value(year) + b",77")
    return b"\n".join(lines) + b"\n"


def main():
    TARGET.mkdir(exist_ok=True)
    for old in TARGET.iterdir():
        old.unlink()
    for folder in SOURCES:
        for path in sorted(folder.glob("*.json")):
            try:
                case = json.loads(path.read_text(encoding="utf-8"))
                data = seed(case)
            except (ValueError, UnicodeEncodeError, AttributeError, TypeError):
                continue  # a case file that the runner rejects makes no case
            (TARGET / (folder.name + "-" + path.stem)).write_bytes(data)
    # A header text over the three parts of 999 characters each, so the
    # fuzzer's length limit starts high enough for overlong texts.
    case = json.loads((ROOT / "examples" / "2009-clean.json").read_text(encoding="utf-8"))
    case["header"]["longText"] = "L" * 2500
    (TARGET / "long-text").write_bytes(seed(case))
    # The start and end of a deviating financial year (read as dates by the
    # rules) and two lines of the asset schedule, so the fuzzer starts at them.
    for year in (2009, 2010):
        case = json.loads((ROOT / "examples" / ("%d-clean.json" % year)).read_text(encoding="utf-8"))
        case["fields"] += [{"key": "6000302", "instance": 1, "row": 1, "value": "01.07."},
                           {"key": "6000303", "instance": 1, "row": 1, "value": "30.06.%d" % year}]
        for row in (1, 2):
            case["fields"] += [{"key": "6007311", "instance": 1, "row": row, "value": "PKW %d" % row},
                               {"key": "6007312", "instance": 1, "row": row, "value": "1000,00"},
                               {"key": "6007314", "instance": 1, "row": row, "value": "250,00"}]
        (TARGET / ("dates-and-assets-%d" % year)).write_bytes(seed(case))
    return 0


if __name__ == "__main__":
    sys.exit(main())
