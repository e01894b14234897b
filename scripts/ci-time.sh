#!/usr/bin/env bash
# Times the test command as a new machine runs it: the committed HEAD of this checkout cloned
# into a temporary folder, an empty compiler cache of its own, .ci/run pinned to the cores
# KAV_TIME_CPUS (default 0,1: two cores) with KAV_JOBS set to their count. Prints the wall time
# of each stage, the slowest twenty tests and GoogleTest cases, the number of cases each stage
# ran and the total; the full output is kept in
# build/ci-time.log. The temporary folder is removed afterwards unless KAV_TIME_KEEP=1.
#   scripts/ci-time.sh                    two cores, 0 and 1
#   KAV_TIME_CPUS=0-7 scripts/ci-time.sh  eight cores
set -euo pipefail
cd "$(dirname "$0")/.."

cpus=${KAV_TIME_CPUS:-0,1}
command -v taskset >/dev/null || { echo "ci-time: taskset is missing (util-linux)" >&2; exit 1; }
jobs=$(taskset -c "$cpus" nproc)
head=$(git rev-parse HEAD)
if ! git diff --quiet HEAD; then
  echo "ci-time: uncommitted changes are not timed; timing $head" >&2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kav-ci-time.XXXXXX")
saved_log=$PWD/build/ci-time.log
cleanup() {
  mkdir -p "$(dirname "$saved_log")"
  cp "$work/run.log" "$saved_log" 2>/dev/null || true
  if [ "${KAV_TIME_KEEP:-0}" = 1 ]; then
    echo "ci-time: kept $work"
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT

git clone -q --no-checkout "$PWD" "$work/src"
git -C "$work/src" checkout -q --detach "$head"
mkdir -p "$work/ccache"
log=$work/run.log
echo "ci-time: $head on cores $cpus ($jobs jobs), empty cache $work/ccache, log $log (kept as $saved_log)"

start=$SECONDS
set +e
(cd "$work/src" && CCACHE_DIR=$work/ccache KAV_JOBS=$jobs taskset -c "$cpus" bash .ci/run) >"$log" 2>&1
rc=$?
set -e
total=$((SECONDS - start))

echo "---- stages (wall seconds)"
sed -n 's/^==== stage \(.*\): \([0-9]*\) s$/  \1 \2/p' "$log" | awk '{ printf "  %-22s %6d s  %5.1f min\n", $1, $2, $2 / 60 }'
echo "---- slowest twenty tests"
# ctest lines: "  12/345 Test  #67: test_room.1of4 ......   Passed   12.34 sec", tagged with their stage.
awk '/^==== stage [a-z-]*$/ { stage = $3 }
     / Test +#[0-9]+: / { for (i = 1; i <= NF; ++i) if ($i == "sec") printf "%s %s %s\n", $(i - 1), stage, $4 }' "$log" |
  sort -rn | head -n 20 | awk '{ printf "  %8.2f s  %-16s %s\n", $1, $2, $3 }' || true
echo "---- slowest twenty GoogleTest cases"
# The output of every test is in the stage's LastTest.log: "[       OK ] Suite.Name (1234 ms)".
for stage in sanitizer:test release:release-test; do
  f=$work/src/build/${stage#*:}/Testing/Temporary/LastTest.log
  if [ -f "$f" ]; then sed -n "s/^\[ *\(OK\|FAILED\) *\] \([^ ,]*\).* (\([0-9]*\) ms)\$/\3 ${stage%%:*} \2/p" "$f"; fi
done | sort -rn | head -n 20 | awk '{ printf "  %8.2f s  %-16s %s\n", $1 / 1000, $2, $3 }' || true
echo "---- GoogleTest cases run"
sed -n 's/^==== gtest cases run/ /p' "$log" || true
echo "---- total: $total s ($((total / 60)) min $((total % 60)) s), exit code $rc"
if [ "$rc" -ne 0 ]; then
  echo "---- end of the log"
  tail -n 60 "$log"
fi
exit $rc
