#!/usr/bin/env python3
"""Runs one fuzz target for a while: first on every input kept under found/, then on its seeds and what it learns.

    run.py TARGET --seeds DIR --found DIR --work DIR [--seconds N] [--jobs N]

The corpus that it grows lives in WORK/corpus and is kept from run to run, so that a later run starts where the last
stopped. An input that crashes, hangs or leaks is written to WORK/ and named in the output; keep it under found/ once
its reader is mended.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("target")
    parser.add_argument("--seeds", type=Path, required=True)
    parser.add_argument("--found", type=Path, required=True)
    parser.add_argument("--work", type=Path, required=True)
    parser.add_argument("--seconds", type=int, default=30)
    parser.add_argument("--jobs", type=int, default=1, help="processes fuzzing side by side")
    args = parser.parse_args()

    corpus = args.work / "corpus"
    corpus.mkdir(parents=True, exist_ok=True)
    folders = [corpus] + [folder for folder in (args.seeds, args.found) if folder.is_dir()]
    if not any(any(folder.iterdir()) for folder in folders):
        sys.exit(f"{args.target} has no seeds: {args.seeds} is empty or missing")

    # A reader that takes more than a few seconds over one input, or more than a few hundred megabytes, is at fault:
    # the game's own files are read in milliseconds.
    command = [args.target, f"-max_total_time={args.seconds}", "-timeout=10", "-rss_limit_mb=2048",
               "-malloc_limit_mb=512", "-print_final_stats=1",
               # Every seed is mutated, though many read alike at first, as the tables of one target do.
               "-keep_seed=1",
               f"-artifact_prefix={args.work}/", *map(str, folders)]
    if args.jobs > 1:
        command[1:1] = [f"-fork={args.jobs}", "-ignore_crashes=0"]
    environment = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0",
                       UBSAN_OPTIONS="print_stacktrace=1")
    symbolizer = shutil.which("llvm-symbolizer-16") or shutil.which("llvm-symbolizer")
    if symbolizer:
        environment.setdefault("ASAN_SYMBOLIZER_PATH", symbolizer)
    run = subprocess.run(command, env=environment, stderr=subprocess.PIPE, text=True, errors="replace")
    output = run.stderr
    (args.work / "last-run.log").write_text(output)

    executions = re.findall(r"stat::number_of_executed_units:\s*(\d+)", output)
    found = re.findall(r"Test unit written to (\S+)", output)
    name = Path(args.target).name
    if run.returncode != 0 or found:
        tail = "\n".join(output.splitlines()[-60:])
        sys.exit(f"{tail}\n\n{name} failed (status {run.returncode}); the input is {', '.join(found) or 'not kept'}")
    print(f"{name}: {executions[-1] if executions else '?'} inputs in {args.seconds} s, nothing found")


if __name__ == "__main__":
    main()
