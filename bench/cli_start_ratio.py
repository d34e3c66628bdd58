#!/usr/bin/env python3
"""Times whole megainit-cli processes in alternating pairs: `generate FILE` against
`generate --help`, for each settings file named. Prints the median of each and their
ratio (the start-up the window model adds over parsing the command line).

  bench/cli_start_ratio.py [--pairs N] CLI FILE...
"""
import argparse
import statistics
import subprocess
import time


def run_once(command):
    start = time.perf_counter_ns()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.perf_counter_ns() - start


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
        help_us = statistics.median(helps) / 1000
        generate_us = statistics.median(generates) / 1000
        pair_ratio = statistics.median(g / h for g, h in zip(generates, helps))
        print(f"{file}: --help {help_us:.0f} us, generate {generate_us:.0f} us, "
              f"ratio {generate_us / help_us:.3f} (median of pairs {pair_ratio:.3f})")


if __name__ == "__main__":
    main()
