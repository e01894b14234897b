#!/usr/bin/env bash
# Writes the seed corpora of the catalogue fuzzers anew: fuzz_catalogue gets one message of each
# catalogue type; fuzz_datamodel_dispatch gets one message of each type the data model handles
# per dispatcher and one reply per request type with a reply handler; fuzz_datamodel_sequence
# gets the same in sequences of eight messages; fuzz_room_handlers gets one
# message of each type the room's lobby, application and game handlers serve; fuzz_room_webinput
# gets web API calls (release notes, purchases, phone and nickname checks, rates). Run after adding a
# message type or a handler, and commit the result.
#   scripts/fuzz-seeds.sh [build folder, default build/test]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
cmake --build "$build" --target fuzz_catalogue fuzz_datamodel_dispatch fuzz_datamodel_sequence fuzz_room_handlers fuzz_room_webinput
for target in catalogue/fuzz_catalogue cdm/fuzz_datamodel_dispatch cdm/fuzz_datamodel_sequence room/fuzz_room_handlers room/fuzz_room_webinput; do
  corpus=tests/${target%/*}/corpus/${target#*/}
  # Only the generated seeds are replaced; kept findings (other names) stay.
  mkdir -p "$corpus"
  find "$corpus" -type f \( -name 'type_*' -o -name 'lobby_*' -o -name 'app_*' -o -name 'game_*' -o -name 'seq_*' -o -name 'seed_*' \) -delete
  ASAN_OPTIONS=detect_leaks=0 KAV_FUZZ_WRITE_SEEDS="$PWD/$corpus" "$build/tests/$target" > /dev/null 2>&1
  echo "$(ls "$corpus" | wc -l) seeds in $corpus"
done
