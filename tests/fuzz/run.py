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


def failed_inputs(work):
    """The inputs that the fuzzer has kept for a fault, by the names that it gives them."""
    return [path for path in work.glob("*") if re.match(r"(crash|leak|timeout|oom|slow-unit)-", path.name)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("target")
    parser.add_argument("--seeds", type=Path, required=True)
    parser.add_argument("--found", type=Path, required=True)
    parser.add_argument("--work", type=Path, required=True)
    parser.add_argument("--seconds", type=int, default=30)
    parser.add_argument("--jobs", type=int, default=1, help="processes fuzzing side by side")
    parser.add_argument("--keep-going", action="store_true",
                        help="go on past a fault to the end of the time, keeping each input that fails")
    args = parser.parse_args()

    before = set(map(str, failed_inputs(args.work)))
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
    if args.jobs > 1 or args.keep_going:
        going = "1" if args.keep_going else "0"
        command[1:1] = [f"-fork={args.jobs}", f"-ignore_crashes={going}", f"-ignore_timeouts={going}",
                        f"-ignore_ooms={going}"]
    environment = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0",
                       UBSAN_OPTIONS="print_stacktrace=1")
    symbolizer = shutil.which("llvm-symbolizer-16") or shutil.which("llvm-symbolizer")
    if symbolizer:
        environment.setdefault("ASAN_SYMBOLIZER_PATH", symbolizer)
    log = args.work / "last-run.log"
    with log.open("w") as written:
        run = subprocess.run(command, env=environment, stderr=written)
    output = log.read_text(errors="replace")

    # Alone, the fuzzer ends with its statistics; forked, each line of progress begins with the inputs run so far.
    executions = re.findall(r"stat::number_of_executed_units:\s*(\d+)", output) or re.findall(r"^#(\d+):", output,
                                                                                              re.MULTILINE)
    found = sorted(set(map(str, failed_inputs(args.work))) - before)
    name = Path(args.target).name
    if run.returncode != 0 or found:
        tail = "\n".join(output.splitlines()[-60:])
        sys.exit(f"{tail}\n\n{name} failed (status {run.returncode}); the inputs are in {', '.join(found) or 'none kept'}")
    print(f"{name}: {executions[-1] if executions else '?'} inputs in {args.seconds} s, nothing found")


if __name__ == "__main__":
    main()
