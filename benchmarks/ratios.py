#!/usr/bin/env python3
"""Prints the ratios of a run of orlu-bench (its JSON output) against the
targets: validation against the lookups it makes, field-information lookups
across the table, the print-template hand-out against one copy of the stream,
load and initialisation against one validation, threads against one thread."""
import json
import sys

UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def main(path):
    with open(path, encoding="utf-8") as f:
        runs = json.load(f)["benchmarks"]
    # The median of repeated runs where there is one, else the one run.
    ok = {}
    for b in runs:
        if b.get("error_occurred"):
            continue
        name = b.get("run_name", b["name"])
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                ok[name] = b
        else:
            ok.setdefault(name, b)
    missing = {b.get("run_name", b["name"]): b.get("error_message", "") for b in runs if b.get("error_occurred")}

    def seconds(name):
        b = ok[name]
        return b["real_time"] * UNIT[b["time_unit"]]

    def line(what, value, target):
        print("  %-52s %8s   target %s" % (what, value, target))

    print("ORLU plug-in: ratios of this run")
    lookup = seconds("Feldzugriff")
    for year in (2008, 2009, 2010):
        name = "Validierung/%d" % year
        b = ok[name]
        ratio = seconds(name) / (b["lookups"] * lookup)
        line("validation %d / (%d lookups x one lookup)" % (year, b["lookups"]), "%.2f" % ratio, "<= 2")
    if "FeldInfo" in ok:
        first, middle, last = (ok["FeldInfo"][key] for key in ("firstKey", "middleKey", "lastKey"))
        line("field information: last key / first key of 2009", "%.2f" % (last / first),
             "about 1 (logarithmic or better)")
        line("field information: middle key / first key of 2009", "%.2f" % (middle / first), "about 1")
    else:
        line("field information", "-", "(%s)" % missing.get("FeldInfo", "not run"))
    if "Druckvorlage" in ok and "KopieDerDruckvorlage" in ok:
        line("print template: hand-out / one copy of the stream",
             "%.3f" % (seconds("Druckvorlage") / seconds("KopieDerDruckvorlage")), "far below 1 (no copy)")
        line("print template: two services hand out one stream", "yes" if ok["Druckvorlage"]["sameStream"] else "no",
             "yes")
    else:
        line("print template", "-", "(%s)" % missing.get("Druckvorlage", "not run"))
    line("load and initialisation / one validation 2009",
         "%.3f" % (seconds("LadenUndInitialisieren") / seconds("Validierung/2009")), "(no target)")
    one = ok["Durchsatz/real_time/threads:1"]["items_per_second"]
    for threads in (2, 4, 8):
        n = ok["Durchsatz/real_time/threads:%d" % threads]["items_per_second"]
        line("validations per second, %d threads / 1 thread" % threads, "%.2f" % (n / one),
             ">= 6" if threads == 8 else "")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
