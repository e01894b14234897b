#!/usr/bin/env bash
# What the program costs at rest: starts it with ./scripts/run.sh against the local room on an X
# display of its own (Xvfb, OpenGL through Mesa on the processor), logs in with the room's test
# account, and prints the processor share (of one core) and memory of the program and of its
# web-engine processes in the lobby at rest, watching one table and watching four, each over a
# window of KAV_REST_SECONDS (30) after KAV_REST_SETTLE (10) seconds of settling.
#   ./scripts/rest-cost.sh            # build/release, as ./scripts/run.sh builds it
# KAV_RUN_BUILD_DIR names another build folder. Needs xdotool (scripts/setup.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${KAV_REST_SECONDS:-30}
settle=${KAV_REST_SETTLE:-10}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run ./scripts/setup.sh" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
run_pid=""
cleanup() {
  if [ -n "$run_pid" ]; then
    kill -- -"$run_pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$run_pid" 2>/dev/null || break; sleep 0.1; done
  fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")

# The program and its room, in a process group of their own (the group ends them at the end).
KAV_RUN_DIR=$work/run setsid ./scripts/run.sh >"$work/run.out" 2>&1 &
run_pid=$!

fail() {
  echo "rest-cost: $*" >&2
  tail -n 20 "$work/run.out" >&2
  exit 1
}
# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local limit=$1
  shift
  for _ in $(seq $((limit * 5))); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    kill -0 "$run_pid" 2>/dev/null || fail "the program ended"
    sleep 0.2
  done
  return 1
}
program_pid() {
  local p
  for p in $(cat /proc/"$run_pid"/task/*/children 2>/dev/null); do
    if [ "$(cat /proc/"$p"/comm 2>/dev/null)" = kavpoker ]; then echo "$p"; return 0; fi
  done
  return 1
}
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
lobby_window() { windows_named '^Kav Poker' | head -n 1; }
table_count() { { xdotool search --onlyvisible --name ' Stakes ' 2>/dev/null || true; } | wc -l; }
table_count_is() { [ "$(table_count)" -ge "$1" ]; }
# Clicks at a point of the lobby window (x y [clicks]).
lobby_click() {
  local lobby x y
  lobby=$(lobby_window)
  eval "$(xdotool getwindowgeometry --shell "$lobby")"
  x=$((X + $1))
  y=$((Y + $2))
  xdotool mousemove "$x" "$y" click --repeat "${3:-1}" --delay 100 1
}

wait_for 600 program_pid || fail "the program did not start"
pid=$(program_pid)
wait_for 120 lobby_window || fail "no lobby window"
# The login opens over the lobby at its first "Ready".
wait_for 60 windows_named '^Log in' || sleep 5
sleep 2
account=$work/run/room/test-account.txt
login=$(sed -n 's/^login=//p' "$account")
password=$(sed -n 's/^password=//p' "$account")
lobby_click 510 264
xdotool type --delay 40 "$login"
lobby_click 510 328
xdotool type --delay 40 "$password"
xdotool key Return
wait_for 60 windows_named "^Kav Poker - $login" || fail "the login did not end in the lobby"
sleep 3
# What is new in the version: its OK.
lobby_click 715 300
sleep 1

# The program's process and every process it started (the web engine's).
tree() {
  local p=$1 c
  echo "$p"
  for c in $(cat /proc/"$p"/task/*/children 2>/dev/null); do tree "$c"; done
}
ticks() {
  local total=0 p t
  for p in "$@"; do
    t=$(awk '{print $14 + $15}' /proc/"$p"/stat 2>/dev/null || echo 0)
    total=$((total + ${t:-0}))
  done
  echo "$total"
}
pss_mb() {
  local total=0 p k
  for p in "$@"; do
    k=$(awk '/^Pss:/ {print $2}' /proc/"$p"/smaps_rollup 2>/dev/null || echo 0)
    total=$((total + ${k:-0}))
  done
  echo $((total / 1024))
}
# The web engine's renderer processes among them: a zygote's children (they keep its command line).
renderers() {
  local n=0 p parent
  for p in "$@"; do
    parent=$(awk '{print $4}' /proc/"$p"/stat 2>/dev/null || echo 0)
    if tr '\0' ' ' </proc/"$parent"/cmdline 2>/dev/null | grep -q -- '--type=zygote'; then n=$((n + 1)); fi
  done
  echo "$n"
}
hz=$(getconf CLK_TCK)
printf '%-22s %10s %10s %10s %10s %12s %12s %10s\n' state "all %" "own %" processes renderers "own RSS MB" "all PSS MB" "load"
measure() {
  sleep "$settle"
  local all own_before all_before own_after all_after procs rss
  mapfile -t all < <(tree "$pid")
  own_before=$(ticks "$pid")
  all_before=$(ticks "${all[@]}")
  sleep "$seconds"
  mapfile -t all < <(tree "$pid")
  own_after=$(ticks "$pid")
  all_after=$(ticks "${all[@]}")
  procs=${#all[@]}
  rss=$(awk '/^VmRSS:/ {print int($2 / 1024)}' /proc/"$pid"/status)
  printf '%-22s %10s %10s %10s %10s %12s %12s %10s\n' "$1" \
    "$(awk -v t=$((all_after - all_before)) -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.1f", t * 100 / hz / s}')" \
    "$(awk -v t=$((own_after - own_before)) -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.1f", t * 100 / hz / s}')" \
    "$procs" "$(renderers "${all[@]}")" "$rss" "$(pss_mb "${all[@]}")" "$(cut -d' ' -f1 /proc/loadavg)"
}

measure "lobby at rest"
# A double click on a row of the lobby's list opens its table; the name column stays uncovered.
row_y=344
open_table() {
  local before
  before=$(table_count)
  lobby_click 54 $((row_y + 26 * $1)) 2
  wait_for 60 table_count_is $((before + 1)) || fail "row $1 opened no table"
}
open_table 0
measure "watching one table"
open_table 1
open_table 2
open_table 3
measure "watching four tables"
