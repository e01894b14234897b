#!/usr/bin/env bash
# Installs what is missing, builds a release and runs the program against the
# local room. Until the program exists it runs the local room alone.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

build=${KAV_RUN_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAV_BUILD_TESTS=OFF
cmake --build "$build"

workdir=${KAV_RUN_DIR:-$PWD/build/run}
mkdir -p "$workdir"
if [ -x "$build/localroom/localroom" ] && [ -x "$build/client_cpp/main/kavpoker" ]; then
  "$build/localroom/localroom" --dir "$workdir" &
  room=$!
  trap 'kill $room 2>/dev/null || true' EXIT
  "$build/client_cpp/main/kavpoker" "$@"
elif [ -x "$build/localroom/localroom" ]; then
  # Until the program exists: the local room alone, in the foreground (Ctrl-C stops it).
  echo "== local room in $workdir: Client.ini holds its lobby address and port, ca.pem its authority;"
  echo "   the conversation is logged to conversation.log there (run with --help for the options)"
  exec "$build/localroom/localroom" --dir "$workdir" "$@"
else
  for b in $(find "$build/bench" -type f -executable -name 'bench_*' 2>/dev/null | sort); do
    echo "== $b"
    "$b" --benchmark_min_time=0.05
  done
fi
