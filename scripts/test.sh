#!/usr/bin/env bash
# Installs what is missing, builds everything with clang and the address and
# undefined-behaviour sanitizers and runs every test, then builds an optimised release
# (GCC, -O2, no benchmarks, no fuzzing) and runs there every test but the unit tests of the
# graphical layers (GCC_SKIPPED_LABELS below; their screen tests do run): some faults show only
# under optimisation. Each stage ends with a line "==== stage <name>: <seconds> s".
set -euo pipefail
cd "$(dirname "$0")/.."

# Unit tests of the graphical layers run in the sanitizer build only. Every other label, and
# every screen test, runs in both builds.
GCC_SKIPPED_LABELS="gui;scl;table;forms"

# Runs "$@" as the stage $1 and prints its wall time.
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "==== stage $name"
  "$@"
  echo "==== stage $name: $((SECONDS - start)) s"
}

stage setup ./scripts/setup.sh

# Runs the tests of a build folder; on a failure the failing checks are repeated at the end of the
# output, where a truncated log still shows them.
run_tests() {
  if ! ctest --test-dir "$1" --output-on-failure --no-tests=error -j "${KAV_JOBS:-$(nproc)}"; then
    echo "---- failed checks ($1) ----"
    # Only the output of the tests that failed, each under its name.
    awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3; n = 0 }
         { block[n++] = $0 }
         /^Test Failed\./ || /^Test (Not Run|Timeout)/ {
           print "== " name
           for (i = 0; i < n; ++i)
             if (block[i] ~ /: Failure$|runtime error|ERROR: (Address|Leak)Sanitizer|did not stop cleanly|terminate called|Timeout|^Expected|^  Actual|^Value of|^  Which is/)
               print block[i]
         }' "$1/Testing/Temporary/LastTest.log" | tail -n 80 || true
    return 1
  fi
}

build=${KAV_TEST_BUILD_DIR:-build/test}
# Share compiler cache hits between checkouts in different folders.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# Line tables are the debug information the sanitizers' stack traces need (function, file, line).
stage sanitizer-configure cmake -S . -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -O1" \
  -DCMAKE_C_FLAGS_DEBUG="-gline-tables-only -O1" \
  -DKAV_SANITIZE=ON -DKAV_FUZZ=ON -DKAV_SKIP_TEST_LABELS=
stage sanitizer-build cmake --build "$build" -j "${KAV_JOBS:-$(nproc)}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen
stage sanitizer-tests run_tests "$build"

release=${KAV_TEST_RELEASE_DIR:-build/release-test}
stage release-configure cmake -S . -B "$release" -G Ninja \
  -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DKAV_SANITIZE=OFF -DKAV_FUZZ=OFF -DKAV_BUILD_BENCH=OFF -DKAV_SKIP_TEST_LABELS="$GCC_SKIPPED_LABELS"
stage release-build cmake --build "$release" -j "${KAV_JOBS:-$(nproc)}"
stage release-tests run_tests "$release"
