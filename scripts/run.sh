#!/usr/bin/env bash
# Installs what is missing, builds a release and runs the program against the
# local room. Until the program exists it runs what there is: the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

build=${KAV_RUN_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAV_BUILD_TESTS=OFF
cmake --build "$build"

if [ -x "$build/localroom/localroom" ] && [ -x "$build/client_cpp/main/kavpoker" ]; then
  workdir=${KAV_RUN_DIR:-$PWD/build/run}
  mkdir -p "$workdir"
  "$build/localroom/localroom" --dir "$workdir" &
  room=$!
  trap 'kill $room 2>/dev/null || true' EXIT
  "$build/client_cpp/main/kavpoker" "$@"
else
  for b in $(find "$build/bench" -type f -executable -name 'bench_*' 2>/dev/null | sort); do
    echo "== $b"
    "$b" --benchmark_min_time=0.05
  done
fi
