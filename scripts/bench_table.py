#!/usr/bin/env python3
"""Prints the speed table of the Google Benchmark JSON files given on the command line.

A benchmark named BM_<Thing>_Reference/<args> is the reference for BM_<Thing>/<args>: the ratio
is time(reference) / time(fast), so 40.0 means forty times faster than the reference. Times are
wall-clock (real_time); with repetitions, the median of the runs counts.
"""
import json
import statistics
import sys

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
SUFFIX = "_Reference"


def load(paths):
    times = {}  # (program, run name) -> [ns per iteration]
    order = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        program = path.rsplit("/", 1)[-1].removesuffix(".json")
        for b in data.get("benchmarks", []):
            if b.get("run_type", "iteration") != "iteration" or "error_occurred" in b and b["error_occurred"]:
                continue
            key = (program, "".join(split_name(b.get("run_name", b["name"]))))
            if key not in times:
                times[key] = []
                order.append(key)
            times[key].append(b["real_time"] * UNIT_NS[b.get("time_unit", "ns")])
    return order, {k: statistics.median(v) for k, v in times.items()}


# Run-name parts that say how a benchmark was run, not what it measured; left out of the pairing.
RUN_OPTIONS = ("iterations:", "repeats:", "min_time:", "min_warmup_time:", "threads:")
RUN_MODES = ("real_time", "process_time", "manual_time")


def split_name(name):
    base, *parts = name.split("/")
    parts = [p for p in parts if p not in RUN_MODES and not p.startswith(RUN_OPTIONS)]
    return base, "".join("/" + p for p in parts)


def human(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def main():
    order, times = load(sys.argv[1:])
    rows = []
    for program, name in order:
        base, args = split_name(name)
        if base.endswith(SUFFIX):
            continue
        ref_key = (program, base + SUFFIX + args)
        fast = times[(program, name)]
        if ref_key in times:
            ref = times[ref_key]
            rows.append((program, name, human(fast), human(ref), f"{ref / fast:.1f}x"))
        else:
            rows.append((program, name, human(fast), "-", "-"))
    orphans = [
        (p, n) for p, n in order if split_name(n)[0].endswith(SUFFIX) and
        (p, split_name(n)[0].removesuffix(SUFFIX) + split_name(n)[1]) not in times
    ]
    header = ("program", "benchmark", "time", "reference", "ratio")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
    line = "  ".join("{:<%d}" % w for w in widths)
    print(line.format(*header).rstrip())
    print(line.format(*("-" * w for w in widths)).rstrip())
    for r in rows:
        print(line.format(*r).rstrip())
    for p, n in orphans:
        print(f"note: {p} {n} has no benchmark to compare with", file=sys.stderr)
    if not rows:
        print("no benchmarks found", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
