#!/usr/bin/env bash
# Installs what is missing and runs every test once, in one of two builds that each build only the
# programs their tests run (target kav_tests; KAV_TEST_STAGE and the label lists in CMakeLists.txt):
# - an optimised release (clang, -O2, no fuzzing, no benchmarks): every test but the sanitizer
#   stage's, the screen tests included; some faults show only under optimisation;
# - clang with the address and undefined-behaviour sanitizers, built while the release stage's
#   tests run: the unit tests of the graphical layers (labels gui, scl, table, forms) but those
#   that start the local room, and the bounded fuzz runs of the parsers.
# Each stage ends with a line "==== stage <name>: <seconds> s"; a failed test run does not stop the
# next stage, the command fails at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs "$@" as the stage $1, prints its wall time and returns its exit code.
stage() {
  local name=$1 start=$SECONDS rc=0
  shift
  echo "==== stage $name"
  "$@" || rc=$?
  echo "==== stage $name: $((SECONDS - start)) s"
  return $rc
}

stage setup ./scripts/setup.sh

# Runs the tests of a build folder and counts the GoogleTest cases they ran; on a failure the
# failing checks are repeated at the end of the output, where a truncated log still shows them.
# $2: the test processes: "twice" two per core (the release stage's tests wait on windows, timers
# and the local room more than they compute: at one per core its two cores were busy 40 % of the
# time), "half again" half as many again as cores, at most four more (the sanitizer stage's tests
# wait on the disk and their timers: at one per core two cores were busy 93 % of the time, and
# half again took a tenth less; an ASan test program takes up to 750 MB).
run_tests() {
  local rc=0 cores=${KAV_JOBS:-$(nproc)} processes
  case $2 in
    twice) processes=$((2 * cores)) ;;
    "half again") processes=$((cores + (cores / 2 < 4 ? cores / 2 : 4))) ;;
    *) echo "run_tests: unknown share $2" >&2; return 2 ;;
  esac
  ctest --test-dir "$1" --output-on-failure --no-tests=error -j "$processes" || rc=$?
  # Each GoogleTest program (a shard, a screen test) ends with "[==========] N tests from M test
  # suites ran."
  awk '/^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran/ { cases += $2; runs++ }
       END { printf "==== gtest cases run (%s): %d in %d programs\n", dir, cases, runs }' \
    dir="$1" "$1/Testing/Temporary/LastTest.log" || true
  # Cases over the 30 s budget of one GoogleTest case, slowest first.
  grep -hoE '^\[       OK \] [^ ]+ \([0-9]+ ms\)$' "$1/Testing/Temporary/LastTest.log" 2>/dev/null |
    awk '{ ms = $(NF - 1); sub(/^\(/, "", ms); if (ms + 0 > 30000) printf "%d %s\n", ms, $4 }' |
    sort -rn | awk '{ printf "==== case over 30 s: %s (%d ms)\n", $2, $1 }' || true
  if [ "$rc" -ne 0 ]; then
    echo "---- failed checks ($1) ----"
    # Only the output of the tests that failed, each under its name: the failing cases of a
    # shard ("[  FAILED  ] Suite.Name"), their failed expectations and the sanitizers' reports.
    awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3; n = 0 }
         { block[n++] = $0 }
         /^Test Failed\./ || /^Test (Not Run|Timeout)/ {
           print "== " name
           open = ""
           for (i = 0; i < n; ++i) {
             if (block[i] ~ /^\[ RUN      \] /) open = block[i]
             if (block[i] ~ /^\[ +(OK|FAILED|SKIPPED) +\] .*\([0-9]+ ms\)$/) open = ""
             if (block[i] ~ /: Failure$|^\[flow watchdog\]|^  waited |runtime error|ERROR: (Address|Leak)Sanitizer|did not stop cleanly|terminate called|Timeout|^Expected|^  Actual|^Value of|^  Which is|^\[  FAILED  \] .*\([0-9]+ ms\)$/)
               print block[i]
           }
           # A case that crashed or hung ends the output without a result of its own.
           if (open != "") print "did not finish: " open
         }' "$1/Testing/Temporary/LastTest.log" | tail -n 80 || true
    return 1
  fi
}

build=${KAV_TEST_BUILD_DIR:-build/test}
release=${KAV_TEST_RELEASE_DIR:-build/release-test}
# Share compiler cache hits between checkouts in different folders.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

# Line tables are the debug information the sanitizers' stack traces need (function, file, line).
# The test programs compile unoptimised (they run quickly), and so do the libraries that link Qt
# (the controls, client core, skins and forms: half the compile time at -O1, and their tests spend
# theirs in Qt); the libraries below them, where the fuzz targets' runs spend theirs, keep -O1.
# The layers link as shared libraries: statically, each of the many test programs would carry its
# own instrumented copy of them (some 250 MB apiece, over 20 GB in all).
# Benchmarks are built and run by scripts/bench.sh.
sanitizer_build() {
  stage sanitizer-configure cmake -S . -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -O1" \
    -DCMAKE_C_FLAGS_DEBUG="-gline-tables-only -O1" -DKAV_TEST_COMPILE_OPTIONS=-O0 \
    -DKAV_GUI_LIB_COMPILE_OPTIONS=-O0 -DKAV_SANITIZE=ON -DKAV_FUZZ=ON -DKAV_BUILD_BENCH=OFF -DKAV_TEST_STAGE=sanitizer \
    -DKAV_SHARED_LAYERS=ON &&
    stage sanitizer-build cmake --build "$build" --target kav_tests -j "${KAV_JOBS:-$(nproc)}"
}

# The libraries and programs at -O2; the test programs' own code at -O0, as in the sanitizer
# stage (it compiles in half the time), except programs marked OPTIMIZED (kav_add_test), whose
# checked code is compiled into them. Clang, as in the sanitizer stage: it compiles the test
# programs in half of GCC's time and the libraries in under nine tenths (the development
# build, scripts/run.sh and scripts/bench.sh keep the system's compiler, GCC).
stage release-configure cmake -S . -B "$release" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DKAV_TEST_COMPILE_OPTIONS=-O0 -DKAV_SANITIZE=OFF -DKAV_FUZZ=OFF -DKAV_BUILD_BENCH=OFF -DKAV_TEST_STAGE=release
stage release-build cmake --build "$release" --target kav_tests -j "${KAV_JOBS:-$(nproc)}"

# The release stage's tests wait on windows, timers and the local room more than they compute (at
# one process per core its two cores were busy 40 % of the time): they run two per core, and the
# sanitizer stage builds beside them at the lowest CPU and disk priority, on the time they leave
# idle. Its output follows theirs.
mkdir -p "$(dirname "$build")"
sanitizer_log=$build.log
(
  renice -n 19 -p "$BASHPID" >/dev/null 2>&1 || true
  ionice -c 3 -p "$BASHPID" >/dev/null 2>&1 || true
  sanitizer_build
) >"$sanitizer_log" 2>&1 &
sanitizer_pid=$!
trap 'kill "$sanitizer_pid" 2>/dev/null || true' EXIT

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen
# A test failure of a stage is reported at the end: the other stage still runs, so one run shows
# the failures of both.
failed=
stage release-tests run_tests "$release" twice || failed="$failed release-tests"

sanitizer_rc=0
wait "$sanitizer_pid" || sanitizer_rc=$?
trap - EXIT
cat "$sanitizer_log"
if [ "$sanitizer_rc" -ne 0 ]; then
  echo "==== failed stages:$failed sanitizer-build"
  exit 1
fi
stage sanitizer-tests run_tests "$build" "half again" || failed="$failed sanitizer-tests"
if [ -n "$failed" ]; then
  echo "==== failed stages:$failed"
  exit 1
fi
