#!/usr/bin/env bash
# Copies standard input line by line into FILE, readable by its owner only; when a line would take
# FILE past BYTES, FILE moves to FILE.1 (replacing it) and a new FILE begins: run.sh keeps the
# local room's output so, as the room rolls its conversation log.
# usage: roll-output.sh FILE BYTES
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 FILE BYTES" >&2
  exit 2
fi
file=$1 bytes=$2
umask 077
: >"$file"
chmod 600 "$file"
size=0
while IFS= read -r line; do
  if [ $((size + ${#line} + 1)) -gt "$bytes" ]; then
    mv -f "$file" "$file.1"
    : >"$file"
    size=0
  fi
  printf '%s\n' "$line" >>"$file"
  size=$((size + ${#line} + 1))
done
