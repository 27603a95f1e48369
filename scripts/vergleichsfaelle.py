#!/usr/bin/env python3
"""Writes the case files for a before/after comparison of the case runner.

Every file of examples/ and tests/runner/cases/ is copied as it is; beside
them come mutations of the complete cases. The set depends only on the seed
and --count, so two checkouts with the same sample files write the same bytes.

Usage: scripts/vergleichsfaelle.py OUTDIR [--count N]
"""
import argparse
import copy
import json
import random
import re
import sys
from pathlib import Path

SEED = 20100315
ROOT = Path(__file__).resolve().parent.parent
SOURCES = [("examples", ROOT / "examples"), ("cases", ROOT / "tests" / "runner" / "cases")]

AMOUNT = re.compile(r"^(-?)(\d+)(?:,(\d{1,2}))?$")
MANY_DECIMALS = re.compile(r"\s*[+-]?\d*[.,]\d{3,}\s*")

# Row groups (rows 01 to 99): description key and amount columns with their
# role and the row-01 total (None: no total). Roles: k cost, s start,
# a addition, m subtracted, e end (= s + a - m), x outside the balance.
ROW_GROUPS = [
    ("6007011", [("6007012", "k", "6007013"), ("6007014", "s", "6007015"), ("6007016", "a", "6007017"),
                 ("6007018", "x", None), ("6007020", "m", "6007021"), ("6007022", "e", "6007023")]),
    ("6007031", [("6007032", "k", "6007033"), ("6007034", "s", "6007035"), ("6007036", "a", "6007037"),
                 ("6007038", "m", "6007039"), ("6007040", "m", "6007041"), ("6007042", "e", "6007043")]),
    ("6007051", [("6007052", "k", "6007053"), ("6007054", "s", "6007055"), ("6007056", "a", "6007057"),
                 ("6007058", "m", "6007059"), ("6007060", "m", "6007061"), ("6007062", "e", "6007063")]),
    ("6007111", [("6007112", "k", "6007113"), ("6007114", "s", "6007115"), ("6007116", "a", "6007117"),
                 ("6007118", "x", None), ("6007120", "m", "6007121"), ("6007122", "e", "6007123")]),
    ("6007131", [("6007132", "k", "6007133"), ("6007134", "s", "6007135"), ("6007136", "a", "6007137"),
                 ("6007138", "m", "6007139"), ("6007140", "m", "6007141"), ("6007142", "e", "6007143")]),
    ("6007211", [("6007212", "k", "6007213"), ("6007214", "s", "6007215"), ("6007216", "a", "6007217"),
                 ("6007218", "m", "6007219"), ("6007220", "m", "6007221"), ("6007222", "e", "6007223")]),
    ("6007231", [("6007232", "k", "6007233"), ("6007234", "s", "6007235"), ("6007236", "a", "6007237"),
                 ("6007238", "m", "6007239"), ("6007240", "m", "6007241"), ("6007242", "e", "6007243")]),
    ("6007244", [("6007245", "k", "6007224"), ("6007246", "s", "6007225"), ("6007247", "a", "6007226"),
                 ("6007248", "m", "6007227"), ("6007249", "m", "6007228"), ("6007250", "e", "6007229")]),
    ("6007311", [("6007312", "k", "6007313"), ("6007314", "s", "6007315"), ("6007316", "a", "6007317"),
                 ("6007318", "m", "6007319"), ("6007320", "m", "6007321"), ("6007322", "m", "6007323"),
                 ("6007324", "e", "6007325")]),
    ("6007331", [("6007332", "k", "6007333"), ("6007334", "s", "6007335"), ("6007336", "a", "6007337"),
                 ("6007338", "m", "6007339"), ("6007340", "m", "6007341"), ("6007342", "m", "6007343"),
                 ("6007344", "e", "6007345")]),
    ("6007351", [("6007352", "k", "6007353"), ("6007354", "s", "6007355"), ("6007356", "a", "6007357"),
                 ("6007358", "m", "6007359"), ("6007360", "m", "6007361"), ("6007362", "m", "6007363"),
                 ("6007364", "e", "6007365")]),
    ("6007381", [("6007384", "a", "6007393"), ("6007385", "m", "6007394"), ("6007386", "e", "6007395")]),
    ("6007411", [("6007412", "k", "6007413"), ("6007414", "s", "6007415"), ("6007416", "a", "6007417"),
                 ("6007420", "m", "6007421"), ("6007422", "e", "6007423")]),
    ("6007424", [("6007427", "x", "6007428")]),
    ("6007431", [("6007432", "k", "6007433"), ("6007434", "s", "6007435"), ("6007436", "a", "6007437"),
                 ("6007440", "m", "6007441"), ("6007442", "e", "6007443")]),
    ("6007511", [("6007512", "s", "6007513"), ("6007514", "a", "6007515"), ("6007516", "m", "6007517"),
                 ("6007518", "e", "6007519")]),
    # the investment deduction amounts of the main form and their additions
    ("6005502", [("6005503", "x", None), ("6005504", "x", "6005505")]),
    ("6007802", [("6007803", "x", None), ("6007804", "x", "6008103")]),
]

# Totals and carried amounts: target, added keys, subtracted keys.
MAIN_SUMS = [
    ("6001201", ["6000101", "6000301", "6000401", "6000501", "6000601", "6000701", "6000801", "6000901",
                 "6001001", "6001101"], []),
    ("6005301", ["6001401", "6001501", "6001601", "6001701", "6001801", "6001901", "6002001", "6002101",
                 "6002201", "6002301", "6002401", "6002801", "6003101", "6003201", "6003301", "6004401",
                 "6004601", "6004701", "6004801", "6004901", "6005001", "6005101", "6005201", "6003102",
                 "6003302", "6003702"], []),
    ("6002801", ["6002601"], ["6002701"]),
    ("6005701", ["6005501"], ["6005601"]),
    ("6012401", ["6012201", "6012301"], []),
    ("6013201", ["6012701"], ["6012801"]),
    ("6013801", ["6013501"], ["6013601", "6013701"]),
    ("6006302", ["6005902", "6006002", "6006102", "6006201", "6005402"], []),
    ("6006301", ["6005901", "6006901", "6005401"], []),
    ("6004401", ["6003701", "6003802", "6004002", "6004102", "6004201", "6004302"], []),
    ("6001101", ["6006302"], []),
    ("6005201", ["6006301"], []),
    ("6005501", ["6001201"], []),
    ("6005601", ["6005301"], []),
    ("6007071", ["6007039", "6007059"], []),
    ("6007251", ["6007219", "6007239"], []),
    ("6007371", ["6007319", "6007339", "6007359"], []),
    ("6007372", ["6007321", "6007341", "6007361"], []),
    ("6001901", ["6007071"], []),
    ("6002001", ["6007251"], []),
    ("6002201", ["6007371"], []),
    ("6002101", ["6007372"], []),
]

# Lines of the main form that the sample cases leave empty: reserves and
# their releases, limited expenses, deductions and corrections.
EXTRA_MAIN_KEYS = ["6005401", "6005402", "6005901", "6005902", "6006002", "6006102", "6006201", "6006901",
                   "6003701", "6003802", "6004002", "6004102", "6004201", "6004302", "6004303", "6004202",
                   "6000201", "6000101", "6000301", "6000501", "6000701", "6000801", "6001101", "6001102",
                   "6001401", "6003102", "6003302", "6003702", "6003703", "6004802", "6004803", "6004804",
                   "6005201", "6006202", "6006401", "6006602", "6006702", "6006801", "6007227", "6007421",
                   "6007428", "6017392", "6017393", "6017394", "6017396", "6017397", "6017398", "6017399"]

MAIN_YEARS = [2008, 2009, 2010]
# 2006 and 2007 carry error numbers of their own.
OTHER_YEARS = [2004, 2005, 2006, 2006, 2006, 2007, 2007, 2007, 2011, 2012]

# Latin-9 texts; the copyright sign and the no-break space are refused by
# the character check of the sender texts, the rest pass it.
TEXTS = ["Steuerbüro Müller", "Kanzlei Weiß & Söhne", "Œuvre GmbH", "Šimon Beratung", "Preis in €",
         "Ärzte-Zentrum Nord", "T1", "X", "", "Erläuterungen zur Gewinnermittlung.", "ORLU", "a" * 60,
         "Straße 1", "© Müller", "Bad\u00a0Tölz", "post@example.de"]
NAMES = ["Blumeneinzelhandel", "Bäckerei", "Öl- und Gashandel", "Café Übersee", "IT-Beratung", "A", "",
         "Die kleine Werkstatt am Fluss", "ßß", "123 Handel", "Œ Ž Š"]
STATES = ["11", "21", "22", "23", "24", "26", "27", "28", "30", "31", "32", "40", "51", "52", "53", "91",
          "92", "93"]


def parse_cents(text):
    m = AMOUNT.match(text)
    if not m:
        return None
    sign, whole, frac = m.groups()
    cents = int(whole) * 100 + int((frac or "0").ljust(2, "0"))
    return -cents if sign else cents


def cents_text(cents, rng=None):
    sign = "-" if cents < 0 else ""
    whole, frac = divmod(abs(cents), 100)
    # Now and then without decimals or with one, both as users type them.
    if rng is not None and frac == 0 and rng.random() < 0.15:
        return f"{sign}{whole}"
    if rng is not None and frac % 10 == 0 and rng.random() < 0.1:
        return f"{sign}{whole},{frac // 10}"
    return f"{sign}{whole},{frac:02d}"


def random_cents(rng):
    top = rng.choice([100, 10_000, 1_000_000, 100_000_000, 1_000_000_000])
    cents = rng.randrange(top)
    if rng.random() < 0.5:
        cents -= cents % 100
    return cents


class Case:
    """A case file's content; fields are found and set by address."""

    def __init__(self, data):
        self.data = data
        self.data.setdefault("fields", [])

    @property
    def fields(self):
        return self.data["fields"]

    def find(self, key, instance=1, row=1):
        for f in self.fields:
            if f.get("key") == key and f.get("instance") == instance and f.get("row") == row:
                return f
        return None

    def get_cents(self, key, instance=1, row=1):
        f = self.find(key, instance, row)
        return None if f is None else parse_cents(f.get("value", ""))

    def set(self, key, value, instance=1, row=1):
        f = self.find(key, instance, row)
        if f is None:
            self.fields.append({"key": key, "instance": instance, "row": row, "value": value})
        else:
            f["value"] = value

    def amount_fields(self):
        return [f for f in self.fields if f.get("key", "") >= "6000100" and parse_cents(f.get("value", "")) is not None]

    def year(self):
        return self.data.get("year", 0)

    def orlu_count(self):
        return self.data.get("forms", {}).get("ORLU", 0)


# Each mutation changes the case in place.

def drop_fields(case, rng):
    for _ in range(rng.choice([1, 1, 2, 3, 5])):
        if case.fields:
            case.fields.pop(rng.randrange(len(case.fields)))


def change_amount(case, rng):
    amounts = case.amount_fields()
    if not amounts:
        return
    f = rng.choice(amounts)
    cents = parse_cents(f["value"])
    kind = rng.choice(["other", "other", "zero", "negative", "copy", "nudge", "nudge"])
    if kind == "other":
        cents = random_cents(rng)
    elif kind == "zero":
        cents = 0
    elif kind == "negative":
        cents = -abs(cents) if cents else -random_cents(rng) - 1
    elif kind == "copy":
        cents = parse_cents(rng.choice(amounts)["value"])
    else:
        cents += rng.choice([1, -1, 100, -100])
    f["value"] = cents_text(cents, rng)


def set_sum(case, rng):
    """Writes a total or carried amount computed from its sources, now and then a little off."""
    target, plus, minus = rng.choice(MAIN_SUMS)
    instance = rng.randint(1, max(1, case.orlu_count()))
    total = sum(case.get_cents(k, instance) or 0 for k in plus) - sum(case.get_cents(k, instance) or 0 for k in minus)
    total += rng.choice([0, 0, 1, -1, 100, -100])
    case.set(target, cents_text(total), instance)


def add_main_lines(case, rng):
    instance = rng.randint(1, max(1, case.orlu_count()))
    for key in rng.sample(EXTRA_MAIN_KEYS, rng.randint(1, 4)):
        case.set(key, cents_text(random_cents(rng), rng), instance)


def set_business_year(case, rng):
    """The start (day and month) and end of a business year that may differ from the calendar year."""
    year = case.year() or 2009
    instance = rng.randint(1, max(1, case.orlu_count()))
    start = rng.choice(["01.01.", "01.07.", "01.10.", "15.03."])
    end_year = year + rng.choice([0, 0, 1, -1])
    end = rng.choice([f"31.12.{end_year}", f"30.06.{end_year}", f"30.09.{end_year}", f"14.03.{end_year}"])
    if rng.random() < 0.7:
        case.set("6000302", start, instance)
    # A short end date makes the validation throw; rarely, so most reach the rules.
    case.set("6000303", end if rng.random() < 0.95 else str(end_year), instance)
    if rng.random() < 0.5:
        case.set("6000013", rng.choice(["1", "2", "3", "4", "5", "6", "7", "8", "9"]), instance)


def add_rows(case, rng):
    desc_key, columns = rng.choice(ROW_GROUPS)
    instance = rng.randint(1, max(1, case.orlu_count()))
    free = [r for r in range(2, 100) if case.find(desc_key, instance, r) is None]
    for row in sorted(rng.sample(free, min(len(free), rng.choice([1, 1, 2, 3, 5, 12])))):
        if rng.random() < 0.9:
            case.set(desc_key, rng.choice(["Pkw", "Regal", "Büro", "Lager Nord", "Grundstück Flur 7"]), instance, row)
        start = random_cents(rng)
        values = {}
        for key, role, _ in columns:
            if role == "k":
                values[key] = start + random_cents(rng)
            elif role in "sx":
                values[key] = start
            elif role == "a":
                values[key] = random_cents(rng) if rng.random() < 0.4 else 0
            elif role == "m":
                values[key] = rng.randrange(start + 1) // 3 if rng.random() < 0.6 else 0
        end = sum(values[k] if r in "sa" else -values[k] for k, r, _ in columns if r in "sam")
        for key, role, _ in columns:
            if role == "e":
                values[key] = end + (rng.choice([1, -1, 100, -100]) if rng.random() < 0.2 else 0)
        for key, role, _ in columns:
            # Zero columns are mostly left empty, as a user would.
            if values[key] != 0 or rng.random() < 0.2:
                case.set(key, cents_text(values[key], rng), instance, row)
    if rng.random() < 0.7:
        for key, _, total_key in columns:
            if total_key is None:
                continue
            rows = [f for f in case.fields if f.get("key") == key and f.get("instance") == instance
                    and 1 <= f.get("row", 0) <= 99]
            if not rows:
                continue
            total = sum(parse_cents(f["value"]) or 0 for f in rows)
            if rng.random() < 0.3:
                total += rng.choice([1, -1, 100, -100])
            case.set(total_key, cents_text(total), instance)


def add_instance(case, rng):
    forms = case.data.setdefault("forms", {})
    target = rng.choice([2, 2, 2, 3])
    share = rng.choice([1.0, 1.0, 0.5, 0.1])
    for f in [f for f in case.fields if f.get("instance") == 1]:
        if rng.random() < share and case.find(f["key"], target, f["row"]) is None:
            value = f["value"]
            if parse_cents(value) is not None and f["key"] >= "6000100" and rng.random() < 0.1:
                value = cents_text(random_cents(rng))
            case.fields.append({"key": f["key"], "instance": target, "row": f["row"], "value": value})
    # Mostly the count follows the instances; sometimes it lags or runs ahead.
    forms["ORLU"] = rng.choice([target, target, target, 1, target + 1])


def change_form_count(case, rng):
    forms = case.data.setdefault("forms", {})
    forms["ORLU"] = rng.choice([0, 1, 2, 3])
    if rng.random() < 0.3:
        forms["ESt1A"] = rng.choice([0, 1, 2])


def switch_year(case, rng):
    if rng.random() < 0.65:
        case.data["year"] = rng.choice([y for y in MAIN_YEARS if y != case.year()] or MAIN_YEARS)
    else:
        case.data["year"] = rng.choice(OTHER_YEARS)


def change_header(case, rng):
    header = case.data.setdefault("header", {"code": "1"})
    kind = rng.choice(["number", "text", "text", "letter", "yesNo", "sendMode", "stamp", "code", "drop"])
    if kind == "number":
        header["number"] = rng.choice([0, 1, 2198, 9999, 12345, -1, 2147483647])
    elif kind == "text":
        header[rng.choice(["text5", "text6", "text7", "copyright", "longText", "shortText",
                           "returnAddress", "text1"])] = rng.choice(TEXTS)
    elif kind == "letter":
        header["letter"] = rng.choice(["O", "O", "o", "X", ""])
    elif kind == "yesNo":
        header["yesNo"] = rng.choice(["nein", "nein", "ja", ""])
    elif kind == "sendMode":
        mode = rng.choice([0, 1, 1, 2, 3])
        header["sendMode"] = mode
        if mode == 2 and rng.random() < 0.8:
            case.set("6000021", "X")
    elif kind == "stamp":
        name = rng.choice(["timestamp1", "timestamp2"])
        header[name] = (f"{rng.randint(1, 28):02d}.{rng.randint(1, 12):02d}.{rng.randint(2008, 2012)} "
                        f"{rng.randint(0, 23):02d}:{rng.randint(0, 59):02d}:{rng.randint(0, 59):02d}")
    elif kind == "code":
        header["code"] = rng.choice(["1", "1", "01", " 1", "2", "4", ""])
    else:
        droppable = [k for k in header if k != "code"]
        if droppable:
            del header[rng.choice(droppable)]


def change_sender(case, rng):
    sender = case.data.setdefault("sender", {})
    sender[rng.choice(["name", "street", "postcode", "town"])] = rng.choice(TEXTS + ["80331", "01067"])


def tax_number(rng):
    kind = rng.choice(["nationwide", "nationwide", "nationwide", "fifth", "short", "letters", "empty"])
    digits = "".join(rng.choice("0123456789") for _ in range(8))
    if kind == "nationwide":
        return rng.choice(STATES) + rng.choice("0123456789") + rng.choice("0123456789") + "0" + digits
    if kind == "fifth":
        return rng.choice(STATES) + "12" + rng.choice("123456789") + digits
    if kind == "short":
        return rng.choice(STATES) + digits
    if kind == "letters":
        return "91810A2345678"
    return ""


def change_identification(case, rng):
    parts = list(case.data.get("identification", ["", "", ""]))
    which = rng.choice([0, 0, 0, 1, 2])
    parts[which] = tax_number(rng) if which == 0 else rng.choice(["", "1", "ABC", "Ä-7"])
    case.data["identification"] = parts
    if which == 0 and rng.random() < 0.5:
        case.set("6000026", parts[0])


def change_main_codes(case, rng):
    key = rng.choice(["6000013", "6000019", "6000017", "6000016", "6000024"])
    values = {
        "6000013": ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "10", ""],
        "6000019": ["1", "2", "3", ""],
        "6000017": NAMES,
        "6000016": NAMES,
        "6000024": ["80331", "01067", "1234", "ABCDE", ""],
    }[key]
    case.set(key, rng.choice(values), rng.randint(1, max(1, case.orlu_count())))


def graft(case, rng, donors):
    """Copies some instance-1 fields of another complete case of the same year."""
    same_year = [d for d in donors if d.get("year") == case.year()] or donors
    donor = rng.choice(same_year)
    fields = [f for f in donor.get("fields", []) if f.get("instance") == 1]
    for f in rng.sample(fields, min(len(fields), rng.randint(3, 15))):
        case.set(f["key"], f["value"], 1, f["row"])


def move_field(case, rng):
    if not case.fields:
        return
    f = rng.choice(case.fields)
    target = (rng.choice([0, 1, 2, 99999]), f["row"]) if rng.random() < 0.5 else (f["instance"], rng.choice([0, 2, 99, 100, 999]))
    if case.find(f["key"], *target) is None:
        f["instance"], f["row"] = target


def change_case_kind(case, rng):
    if rng.random() < 0.5:
        case.data["caseType"] = "base"
    else:
        case.data["subType"] = rng.choice([10, 20, 50, 76])


MUTATIONS = [
    (drop_fields, 12), (change_amount, 30), (set_sum, 14), (add_rows, 14), (add_instance, 6),
    (change_form_count, 2), (switch_year, 14), (change_header, 8), (change_sender, 2),
    (change_identification, 5), (change_main_codes, 6), (graft, 5), (move_field, 3), (change_case_kind, 1),
    (add_main_lines, 10), (set_business_year, 4),
]


def check_valid(data, name):
    def texts(value):
        if isinstance(value, str):
            yield value
        elif isinstance(value, dict):
            for v in value.values():
                yield from texts(v)
        elif isinstance(value, list):
            for v in value:
                yield from texts(v)

    for text in texts(data):
        try:
            text.encode("iso8859_15")
        except UnicodeEncodeError as e:
            raise ValueError(f"{name}: {text!r} is not in ISO-8859-15") from e
    for f in data.get("fields", []):
        if not (0 <= f["instance"] <= 99999 and 0 <= f["row"] <= 999):
            raise ValueError(f"{name}: address out of range: {f}")
        if MANY_DECIMALS.fullmatch(f["value"]):
            raise ValueError(f"{name}: more than two decimals: {f}")


def load_sources():
    copies, bases = [], []
    for prefix, directory in SOURCES:
        for path in sorted(directory.glob("*.json")):
            raw = path.read_bytes()
            copies.append((f"{prefix}-{path.name}", raw))
            try:
                data = json.loads(raw.decode("utf-8"))
            except ValueError:
                continue
            # Only complete cases: the small ones show the runner's own checks.
            if isinstance(data, dict) and len(data.get("fields", [])) >= 10:
                bases.append((path.stem, data))
    return copies, bases


def mutate(base, rng, donors):
    case = Case(copy.deepcopy(base))
    funcs, weights = zip(*MUTATIONS)
    for func in rng.choices(funcs, weights, k=rng.choice([1, 2, 2, 3, 3, 4, 5])):
        if func is graft:
            func(case, rng, donors)
        else:
            func(case, rng)
    return case.data


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("outdir", type=Path)
    parser.add_argument("--count", type=int, default=4000, help="number of mutated cases (default 4000)")
    args = parser.parse_args()

    copies, bases = load_sources()
    args.outdir.mkdir(parents=True, exist_ok=True)
    for name, raw in copies:
        (args.outdir / name).write_bytes(raw)
    donors = [data for _, data in bases]
    for i in range(args.count):
        # One generator per case: a larger --count keeps the smaller set as its prefix.
        rng = random.Random(f"{SEED}-{i}")
        stem, base = rng.choice(bases)
        data = mutate(base, rng, donors)
        name = f"m{i:05d}-{stem}.json"
        check_valid(data, name)
        (args.outdir / name).write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print(f"{len(copies)} copied, {args.count} mutated into {args.outdir}")


if __name__ == "__main__":
    sys.exit(main())
