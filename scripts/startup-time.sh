#!/usr/bin/env bash
# Start-up time of the program against the local room, on an X server of its own: from the start
# of a new kavpoker process to the first window it shows (the loader window, which comes first)
# and to the login dialog (its window titled "Login" or "Anmeldung"), which opens over the lobby
# at the lobby server's first "Ready". Prints every start and the medians of both.
#
# usage: scripts/startup-time.sh [build-folder] [starts]   (defaults: build/release, 5)
#
# Each timed start is a new process on a profile that one untimed start has already set up (the
# content installed), as a player's every start after the first; the first start is printed on
# its own. Windows are seen through the X server's map notifications (xev on the root window),
# so nothing is polled; each mapped window's title is read once (xprop), a few milliseconds that
# the login figure includes. Pin it with taskset to measure on chosen cores.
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

# The room serves a copy of its pages with a content revision of its own under update/, which the
# loader checks at every start (and downloads at the first).
www=$work/www
cp -r "$(dirname "$room_bin")/data/www" "$www"
rm -rf "$www/update/content"
"$room_bin" --dir "$work/room" --http-root "$www" --make-update >"$work/room.out" 2>&1 &
room_pid=$!
for _ in $(seq 1 300); do
  grep -qs "localroom: ready" "$work/room.out" && break
  kill -0 "$room_pid" 2>/dev/null || { cat "$work/room.out" >&2; exit 1; }
  sleep 0.1
done
grep -q "localroom: ready" "$work/room.out" || { echo "the local room did not get ready" >&2; exit 1; }
https_port=$(sed -n 's/^localroom: https 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/room.out" | head -n 1)
[ -n "$https_port" ] || { echo "the local room printed no HTTPS port" >&2; cat "$work/room.out" >&2; exit 1; }

home=$work/home
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_CONFIG_HOME=$home/config
export XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
. ./scripts/room-content.sh
point_content_at_room "$work/room" "$https_port" "$(dirname "$client_bin")/content" \
  "$XDG_CACHE_HOME/ZudUzivo/content" "$www"

# Milliseconds from the start of one kavpoker process to its first mapped top-level window and
# to the login dialog's window: "<first> <login>".
time_one_start() {
  local events=$work/events.$1
  rm -f "$events"
  mkfifo "$events"
  xev -root -event substructure >"$events" 2>/dev/null &
  xev_pid=$!
  exec 4<"$events"
  # xev prints nothing until it is listening; let it settle on its first line or a short wait.
  sleep 0.2
  local started first login line window title
  started=$(date +%s%N)
  "$client_bin" >"$work/client.$1.out" 2>&1 &
  client_pid=$!
  first=""
  login=""
  # A map notification takes two lines; the mapped window is named on the second.
  while IFS= read -r -t 60 line <&4; do
    [[ $line == MapNotify* ]] || continue
    [ -n "$first" ] || first=$(date +%s%N)
    IFS= read -r -t 5 line <&4 || break
    window=$(grep -o 'window 0x[0-9a-f]*, override' <<<"$line" | awk '{ print $2 }' | tr -d ,) || true
    [ -n "$window" ] || continue
    title=$(xprop -id "$window" WM_NAME 2>/dev/null) || true
    if [[ $title == *'"Login"'* || $title == *'"Anmeldung"'* ]]; then
      login=$(date +%s%N)
      break
    fi
  done
  exec 4<&-
  stop "$client_pid"
  client_pid=""
  stop "$xev_pid"
  xev_pid=""
  [ -n "$first" ] || { echo "start $1: no window within 60 s" >&2; cat "$work/client.$1.out" >&2; return 1; }
  if [ -z "$login" ]; then
    echo "start $1: no login dialog within 60 s" >&2
    tail -20 "$work/client.$1.out" "$XDG_DATA_HOME/Kav Poker/logs/"* >&2 2>/dev/null || true
    return 1
  fi
  echo "$(((first - started) / 1000000)) $(((login - started) / 1000000))"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

result=$(time_one_start first)
read -r first login <<<"$result"
echo "first start (new profile): loader window $first ms, login dialog $login ms"
loaders=()
logins=()
for i in $(seq 1 "$starts"); do
  result=$(time_one_start "$i")
  read -r first login <<<"$result"
  echo "start $i: loader window $first ms, login dialog $login ms"
  loaders+=("$first")
  logins+=("$login")
done
echo "median of $starts starts: loader window $(printf '%s\n' "${loaders[@]}" | median) ms," \
  "login dialog $(printf '%s\n' "${logins[@]}" | median) ms"
