#!/usr/bin/env python3
"""Times whole megainit-cli processes in alternating pairs: `generate FILE` against
`generate --help`, for each settings file named. Prints the median of each and their
ratio (the start-up the window model adds over parsing the command line), for the
wall-clock time and for the CPU time (user + system) of the process, which the other
work on a busy machine disturbs less.

  bench/cli_start_ratio.py [--pairs N] CLI FILE...
"""
import argparse
import os
import statistics
import subprocess
import time


def run_once(command):
    """Wall-clock and CPU time of one process, in microseconds."""
    start = time.perf_counter_ns()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(process.pid, 0)
    wall = (time.perf_counter_ns() - start) / 1000
    process.returncode = 0  # reaped above
    return wall, (usage.ru_utime + usage.ru_stime) * 1e6


def report(name, helps, generates):
    help_median = statistics.median(helps)
    generate_median = statistics.median(generates)
    pairs = statistics.median(g / h for g, h in zip(generates, helps) if h > 0)
    return (f"{name} --help {help_median:.0f} us, generate {generate_median:.0f} us, "
            f"ratio {generate_median / help_median:.3f} (median of pairs {pairs:.3f})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pairs", type=int, default=200)
    parser.add_argument("cli")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    help_command = [args.cli, "generate", "--help"]
    for _ in range(20):  # warm the page cache and the loader
        run_once(help_command)
    for file in args.files:
        generate_command = [args.cli, "generate", file]
        helps, generates = [], []
        for i in range(args.pairs):
            # Alternate which runs first, so that neither always follows the other.
            if i % 2 == 0:
                helps.append(run_once(help_command))
                generates.append(run_once(generate_command))
            else:
                generates.append(run_once(generate_command))
                helps.append(run_once(help_command))
        print(f"{file}:")
        print("  " + report("wall", [h[0] for h in helps], [g[0] for g in generates]))
        print("  " + report("cpu ", [h[1] for h in helps], [g[1] for g in generates]))


if __name__ == "__main__":
    main()
