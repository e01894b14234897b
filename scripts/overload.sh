#!/usr/bin/env bash
# Runs the tests of the labels main, room and forms (the program's flows against the local room and
# the forms' tests) with three test processes per core, several times, as a busy CI machine runs
# them: faults of pace and lifetime that a quiet run hides show here. Each failed test is reported
# with its failing cases and their output; a last line sums the runs up.
#
#   scripts/overload.sh [runs] [build folder]
#
# runs: how many times (default 5); build folder: a release build configured as docs/testing.md shows
# (default build/release-test; see docs/testing.md). The tests' programs are built first (target kav_tests, at most four
# jobs, under nice; KAV_OVERLOAD_BUILD=0 skips it). KAV_OVERLOAD_PER_CORE sets the processes per
# core (default 3), KAV_OVERLOAD_LABELS the labels (a ctest regular expression, default
# "^(main|room|forms)$"). Output of each run: <build>/overload/run-<n>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
build=${2:-build/release-test}
per_core=${KAV_OVERLOAD_PER_CORE:-3}
labels=${KAV_OVERLOAD_LABELS:-^(main|room|forms)$}
jobs=$((per_core * $(nproc)))

if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [runs] [build folder]" >&2
  exit 2
fi
if [ ! -f "$build/CTestTestfile.cmake" ]; then
  echo "overload: $build is not a configured build folder (see docs/testing.md)" >&2
  exit 2
fi
if [ "${KAV_OVERLOAD_BUILD:-1}" != 0 ]; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  nice cmake --build "$build" --target kav_tests -j "${KAV_OVERLOAD_BUILD_JOBS:-4}"
fi

# The environment of scripts/test.sh (the screen tests run under Xvfb through their wrapper).
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}

out=$build/overload
mkdir -p "$out"
count=$(ctest --test-dir "$build" -N -L "$labels" | awk '/^Total Tests:/ { print $3 }')
echo "overload: $runs runs of $count tests (labels $labels) with $jobs processes ($per_core per core) in $build"

# The output of each failed test of the last run: its failing cases, their failed checks and the
# sanitizers' reports, and a case that crashed or hung ("did not finish").
report_failures() {
  awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3; n = 0 }
       { block[n++] = $0 }
       /^Test Failed\./ || /^Test (Not Run|Timeout)/ {
         print "  == " name
         open = ""
         for (i = 0; i < n; ++i) {
           if (block[i] ~ /^\[ RUN      \] /) open = block[i]
           if (block[i] ~ /^\[ +(OK|FAILED|SKIPPED) +\] .*\([0-9]+ ms\)$/) open = ""
           if (block[i] ~ /: Failure$|runtime error|ERROR: (Address|Leak)Sanitizer|SUMMARY: |ASSERT|Segmentation|Aborted|terminate called|Timeout|^Expected|^  Actual|^Value of|^  Which is|^Failed$|^waited|^\[  FAILED  \] .*\([0-9]+ ms\)$/)
             print "    " block[i]
           else if (i > 0 && block[i - 1] ~ /: Failure$/)
             print "    " block[i]
         }
         if (open != "") print "    did not finish: " open
       }' "$build/Testing/Temporary/LastTest.log"
}

failed_runs=0
failed_tests=0
summary=()
for run in $(seq 1 "$runs"); do
  start=$SECONDS
  load=$(cut -d' ' -f1 /proc/loadavg)
  rc=0
  ctest --test-dir "$build" -L "$labels" -j "$jobs" --output-on-failure >"$out/run-$run.log" 2>&1 || rc=$?
  failed=$(grep -E '^[[:space:]]*[0-9]+ - .* \((Failed|Timeout|Not Run|SEGFAULT|Subprocess aborted|Exception)\)' \
    "$out/run-$run.log" | sed -E 's/^[[:space:]]*[0-9]+ - //' || true)
  n=0
  [ -n "$failed" ] && n=$(echo "$failed" | wc -l)
  echo "overload: run $run of $runs: $((SECONDS - start)) s, load $load at the start, $n failed"
  if [ "$rc" -ne 0 ]; then
    failed_runs=$((failed_runs + 1))
    failed_tests=$((failed_tests + n))
    [ -n "$failed" ] && echo "$failed" | sed 's/^/  failed: /'
    report_failures || true
    summary+=("run $run: $(echo "$failed" | awk '{ print $1 }' | paste -sd, -)")
  fi
done

if [ "$failed_runs" -eq 0 ]; then
  echo "==== overload: $runs of $runs runs passed ($count tests each, $jobs processes on $(nproc) cores)"
else
  echo "==== overload: $failed_runs of $runs runs failed, $failed_tests failed tests in all ($count tests each, $jobs processes on $(nproc) cores): ${summary[*]}"
  exit 1
fi
