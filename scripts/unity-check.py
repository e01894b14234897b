#!/usr/bin/env python3
"""Lists the sources that fail to compile in their batch (unity build) of a configured build folder.

Usage: scripts/unity-check.py <build folder> [jobs]

Each batch of the layer libraries and test programs is checked for syntax on its own; a file
reported here has file-local names that clash with a neighbour's and goes into
cmake/unityskips.cmake (libraries) or tests/unityskips.cmake (tests). Reconfigure and run again
until nothing is reported: leaving a file out changes the batches.
"""
import concurrent.futures
import json
import os
import re
import subprocess
import sys


def check(entry):
    command = entry["command"].replace(" -c ", " -fsyntax-only -c ", 1)
    command = re.sub(r" -o \S+", " ", command)
    result = subprocess.run(command, shell=True, cwd=entry["directory"], capture_output=True, text=True)
    failing = set()
    for line in result.stderr.splitlines():
        match = re.match(r"^(/[^:]+\.(?:cpp|cc)):\d+:\d+: error:", line)
        if match:
            failing.add(match.group(1))
    if result.returncode and not failing:
        print("unexplained failure of " + entry["file"] + ":\n" + result.stderr[:2000], file=sys.stderr)
    return failing


def main():
    build = sys.argv[1]
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = [e for e in json.load(f) if re.search(r"/Unity/unity_\d+_cxx\.cxx$", e["file"])]
    failing = set()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for found in pool.map(check, entries):
            failing |= found
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for path in sorted(failing):
        print(os.path.relpath(path, source))
    return 1 if failing else 0


if __name__ == "__main__":
    sys.exit(main())
