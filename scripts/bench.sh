#!/usr/bin/env bash
# Builds the benchmarks (Google Benchmark, bench/) in an optimised release and runs them, one
# after the other, pinned to one core. The test command does not build them.
#
# usage: scripts/bench.sh [--build-only] [name-pattern]
#   KAV_BENCH_BUILD_DIR  build folder (default build/release)
#   KAV_BENCH_CPU        the core the benchmarks run on (default: the last one)
#   KAV_JOBS             parallel compile jobs (default: all cores)
# A name pattern (grep -E) runs only the benchmark programs whose names match, e.g. 'room|eval'.
# On a shared machine read the CPU column: it counts only the benchmark's own time on the core.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi
pattern=${1:-.}

./scripts/setup.sh
build=${KAV_BENCH_BUILD_DIR:-build/release}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAV_BUILD_TESTS=OFF -DKAV_BUILD_BENCH=ON
cmake --build "$build" --target kav_benchmarks -j "${KAV_JOBS:-$(nproc)}"
[ "$build_only" = 1 ] && exit 0

cpu=${KAV_BENCH_CPU:-$(($(nproc) - 1))}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
failed=
while IFS= read -r bench; do
  name=$(basename "$bench")
  echo "==== $name (core $cpu)"
  (cd "$(dirname "$bench")" && taskset -c "$cpu" "./$name") || failed="$failed $name"
done < <(find "$build/bench" -type f -perm -u+x -name 'bench_*' | sort | grep -E "/bench_[^/]*($pattern)[^/]*$")
if [ -n "$failed" ]; then
  echo "==== failed:$failed"
  exit 1
fi
