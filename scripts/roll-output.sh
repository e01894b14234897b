#!/usr/bin/env bash
# Copies standard input line by line into FILE, readable by its owner only; when a line would take
# FILE past BYTES, FILE moves to FILE.1 (replacing it) and a new FILE begins: run.sh keeps the
# local room's output so, as the room rolls its conversation log. What FILE holds when the copy
# begins (the output of a room that was killed, say) moves to FILE.1 first, so it stays readable.
# usage: roll-output.sh FILE BYTES    copy standard input into FILE
#        roll-output.sh --begin FILE  only move an earlier FILE to FILE.1 and begin an empty FILE
set -euo pipefail
begin_only=0
if [ "${1:-}" = "--begin" ]; then
  begin_only=1
  shift
fi
if [ $# -ne $((2 - begin_only)) ]; then
  echo "usage: $0 FILE BYTES | $0 --begin FILE" >&2
  exit 2
fi
file=$1
umask 077
if [ -s "$file" ]; then
  mv -f "$file" "$file.1"
fi
if [ -e "$file.1" ]; then
  chmod 600 "$file.1"
fi
: >"$file"
chmod 600 "$file"
[ "$begin_only" = 1 ] && exit 0
bytes=$2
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
