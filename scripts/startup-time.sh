#!/usr/bin/env bash
# Start-up time of the program: from the start of a new kavpoker process to the first window it
# shows, against the local room, on an X server of its own. Prints every start and the median.
#
# usage: scripts/startup-time.sh [build-folder] [starts]   (defaults: build/release, 5)
#
# Each timed start is a new process on a profile that one untimed start has already set up (the
# content installed), as a player's every start after the first; the first start is printed on
# its own. The window is seen through the X server's map notifications (xev on the root window),
# so nothing is polled. Pin it with taskset to measure on chosen cores.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
starts=${2:-5}
room_bin=$build/localroom/localroom
client_bin=$build/client_cpp/main/kavpoker
for bin in "$room_bin" "$client_bin"; do
  [ -x "$bin" ] || { echo "missing $bin: build the release first" >&2; exit 2; }
done
for tool in Xvfb xev; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
room_pid=""
xev_pid=""
client_pid=""
stop() {
  if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}
cleanup() {
  stop "$client_pid"
  stop "$xev_pid"
  stop "$room_pid"
  stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 2; }
display=$(head -n1 "$work/display")
export DISPLAY=:$display
export QT_QPA_PLATFORM=xcb

"$room_bin" --dir "$work/room" >"$work/room.out" 2>&1 &
room_pid=$!
for _ in $(seq 1 300); do
  grep -q "localroom: ready" "$work/room.out" && break
  kill -0 "$room_pid" 2>/dev/null || { cat "$work/room.out" >&2; exit 1; }
  sleep 0.1
done
grep -q "localroom: ready" "$work/room.out" || { echo "the local room did not get ready" >&2; exit 1; }

home=$work/home
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_CONFIG_HOME=$home/config
export XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
bundle=$(dirname "$client_bin")/content
content=$XDG_CACHE_HOME/ZudUzivo/content
for dir in "$bundle" "$content"; do
  mkdir -p "$dir/certs"
  cp "$work/room/Client.ini" "$dir/Client.ini"
  cp "$work/room/ca.pem" "$dir/certs/ca.crt"
done

# Milliseconds from the start of one kavpoker process to the first top-level window mapped.
time_one_start() {
  local events=$work/events.$1
  rm -f "$events"
  mkfifo "$events"
  xev -root -event substructure >"$events" 2>/dev/null &
  xev_pid=$!
  exec 4<"$events"
  # xev prints nothing until it is listening; let it settle on its first line or a short wait.
  sleep 0.2
  local started shown line
  started=$(date +%s%N)
  "$client_bin" >"$work/client.$1.out" 2>&1 &
  client_pid=$!
  shown=""
  while IFS= read -r -t 30 line <&4; do
    if [[ $line == MapNotify* ]]; then
      shown=$(date +%s%N)
      break
    fi
  done
  exec 4<&-
  stop "$client_pid"
  client_pid=""
  stop "$xev_pid"
  xev_pid=""
  [ -n "$shown" ] || { echo "start $1: no window within 30 s" >&2; cat "$work/client.$1.out" >&2; return 1; }
  echo $(((shown - started) / 1000000))
}

first=$(time_one_start first)
echo "first start (new profile): $first ms"
times=()
for i in $(seq 1 "$starts"); do
  t=$(time_one_start "$i")
  echo "start $i: $t ms"
  times+=("$t")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }')
echo "median of $starts starts: $median ms"
