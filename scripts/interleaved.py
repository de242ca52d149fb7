#!/usr/bin/env python3
"""Times the start-up of a program against its baseline, one start of each in turn.

    interleaved.py [--runs N] [--warmup N] [--runner CMD] [--title TEXT] LABEL PROGRAM LABEL PROGRAM

Each program prints, once its first window is painted, the wall clock at that moment
("painted_at_ns", nanoseconds of the Unix epoch) and its peak memory ("peak_rss_kib" or
"peak_working_set_kib"). A start is timed from just before the exec to that moment, so the end
of either program is not counted; the time to its exit is shown beside it. The starts
alternate, each side first in every other pair, so that a machine that slows down or speeds up
meanwhile weighs on both alike, and the ratio is the median of the ratios of each pair. Prints
a Markdown table.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

MEMORY_KEYS = ("peak_rss_kib", "peak_working_set_kib")


def start(command):
    """One start: ms to the painted window, ms to the exit, CPU ms, peak KiB."""
    # Into files rather than pipes: a server the program starts (Wine's) may hold them open.
    with tempfile.TemporaryFile("w+") as output, tempfile.TemporaryFile("w+") as errors:
        begun = time.time_ns()
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=output,
                                   stderr=errors)
        _, status, usage = os.wait4(process.pid, 0)
        ended = time.time_ns()
        code = os.waitstatus_to_exitcode(status)
        output.seek(0)
        errors.seek(0)
        if code != 0:
            sys.exit(f"{command[-1]} exited with {code}:\n{errors.read()[-2000:]}")
        values = dict(line.split(None, 1) for line in output.read().splitlines() if " " in line)
    painted = int(values["painted_at_ns"])
    peak = next(int(float(values[key])) for key in MEMORY_KEYS if key in values)
    if not begun < painted <= ended:
        sys.exit(f"{command[-1]}: painted at {painted}, outside its run ({begun} to {ended})")
    cpu = (usage.ru_utime + usage.ru_stime) * 1000
    return (painted - begun) / 1e6, (ended - begun) / 1e6, cpu, peak


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=100)
    parser.add_argument("--warmup", type=int, default=3)
    parser.add_argument("--runner", default="", help="a command that runs each program (wine64)")
    parser.add_argument("--title", default="start-up")
    parser.add_argument("sides", nargs=4, metavar="LABEL PROGRAM",
                        help="the program's label and path, then the baseline's")
    args = parser.parse_args()
    labels, paths = args.sides[0::2], args.sides[1::2]
    runner = args.runner.split()
    commands = [runner + [path] for path in paths]

    for _ in range(args.warmup):
        for command in commands:
            start(command)
    runs = [[], []]
    for n in range(args.runs):
        # Each goes first in every other pair, so that neither always finds the other's traces.
        for side in (0, 1) if n % 2 == 0 else (1, 0):
            runs[side].append(start(commands[side]))

    def median(side, field):
        return statistics.median(run[field] for run in runs[side])

    def paired(field):
        return statistics.median(a[field] / b[field] for a, b in zip(runs[0], runs[1]))

    n = args.runs
    print(f"| | {labels[0]} | {labels[1]} | ratio |")
    print("|---|---:|---:|---:|")
    print(f"| {args.title}: exec to the painted window, median of {n}, interleaved | "
          f"{median(0, 0):.1f} ms | {median(1, 0):.1f} ms | {paired(0):.3f} |")
    print(f"| the same starts, exec to the exit | "
          f"{median(0, 1):.1f} ms | {median(1, 1):.1f} ms | {paired(1):.3f} |")
    print(f"| the same starts, processor time to the exit | "
          f"{median(0, 2):.1f} ms | {median(1, 2):.1f} ms | {paired(2):.3f} |")
    print(f"| peak memory, median | {median(0, 3):.0f} KiB | {median(1, 3):.0f} KiB | "
          f"{median(0, 3) / median(1, 3):.3f} |")

if __name__ == "__main__":
    main()
