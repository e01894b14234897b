#!/usr/bin/env bash
# Installs what is missing, builds a release and runs the program against the local room.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

build=${KAV_RUN_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAV_BUILD_TESTS=OFF -DKAV_BUILD_BENCH=OFF
# Only what runs: the program (with its content folder) and the local room.
cmake --build "$build" --target kavpoker localroom

workdir=${KAV_RUN_DIR:-$PWD/build/run}
room_dir=$workdir/room
home=$workdir/home
mkdir -p "$room_dir" "$home"
# The run's folder holds the room's accounts, money, conversation and output: the owner's only.
chmod 700 "$workdir"
room_bin=$build/localroom/localroom
client_bin=$build/client_cpp/main/kavpoker

# The test account the room made at its first start (its password is kept hashed in the room).
show_test_account() {
  if [ -f "$room_dir/test-account.txt" ]; then
    echo "== test account ($room_dir/test-account.txt):"
    sed 's/^/   /' "$room_dir/test-account.txt"
  else
    echo "== no test-account.txt in $room_dir: remove the folder to let the room make a new test account"
  fi
}

if [ ! -x "$client_bin" ]; then
  # Without the program: the local room alone, in the foreground (Ctrl-C stops it).
  echo "== local room in $room_dir: Client.ini holds its lobby address and port, ca.pem its authority"
  if [ -f "$room_dir/room.db" ]; then show_test_account; fi
  exec "$room_bin" --dir "$room_dir" --http-root "$(dirname "$room_bin")/data/www" "$@"
fi

# The program's folders live under the run folder, not in the user's own.
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_CONFIG_HOME=$home/config
export XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The program's documents (the saved hand histories) stay under the run's home too.
if [ ! -f "$XDG_CONFIG_HOME/user-dirs.dirs" ]; then
  mkdir -p "$home/documents"
  printf 'XDG_DOCUMENTS_DIR="%s"\n' "$home/documents" >"$XDG_CONFIG_HOME/user-dirs.dirs"
fi

room_log=$workdir/room.out
# The room's output goes to an owner-only file that moves to room.out.1 (replacing it) when it
# would pass the conversation log's size, 16 MiB, and at the next start.
room_log_bytes=$((16 * 1024 * 1024))
# The room's pages, upload services, web API and update files, copied beside it with its data.
www=$(dirname "$room_bin")/data/www
# The update server gets a content revision at the first start: the loader downloads it once.
make_update=()
if [ ! -f "$www/update/content/Loader.ini" ]; then
  make_update=(--make-update)
fi
# The output of the room's last start (of a room that was killed, say) moves to room.out.1 now,
# before the wait below reads room.out.
./scripts/roll-output.sh --begin "$room_log"
"$room_bin" --dir "$room_dir" --http-root "$www" "${make_update[@]}" \
  > >(./scripts/roll-output.sh "$room_log" "$room_log_bytes") 2>&1 &
room=$!
trap 'kill $room 2>/dev/null || true; wait $room 2>/dev/null || true' EXIT
for _ in $(seq 1 300); do
  if grep -q "localroom: ready" "$room_log"; then
    break
  fi
  if ! kill -0 "$room" 2>/dev/null; then
    echo "the local room ended before it was ready:" >&2
    cat "$room_log" >&2
    exit 1
  fi
  sleep 0.1
done
grep -q "localroom: ready" "$room_log" || { echo "the local room did not get ready" >&2; exit 1; }
grep "localroom:" "$room_log"
https_port=$(sed -n 's/^localroom: https 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$room_log" | head -n 1)
echo "== the room's web pages and services: https://127.0.0.1:$https_port/ (files of $www)"
show_test_account

# The room's address, authority and update server go into the content the program installs at
# start (a new build clears the installed content folder first), and into the installed folder.
. ./scripts/room-content.sh
point_content_at_room "$room_dir" "$https_port" "$(dirname "$client_bin")/content" \
  "$XDG_CACHE_HOME/ZudUzivo/content" "$www"

echo "== kavpoker: logs in $XDG_DATA_HOME/Kav Poker/logs"
set +e
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "$client_bin" "$@"
else
  ./scripts/run-under-xvfb.sh "$client_bin" "$@"
fi
rc=$?
set -e
exit $rc
