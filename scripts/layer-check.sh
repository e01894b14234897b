#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer than its own.
# The layers and their folders come from the layer table of docs/architecture.md, lowest first: a
# folder's target is the one of the longest listed folder that holds it, and a target ranks where
# it first appears. Rows without a target (tests, benchmarks) are not checked. Every folder under
# client_cpp/ must have a row.
# Usage: scripts/layer-check.sh [source root]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

table=docs/architecture.md
# "folder target rank" lines from the table under "## Layers", up to the blank line after it.
layers=$(awk '
  /^## Layers/ { inside = 1; next }
  inside && /^\| `/ {
    n = split($0, cell, "|")
    folders = cell[2]; target = cell[3]
    # A row without a target (tools, tests, benchmarks) is listed as "-": not checked.
    if (match(target, /`[^`]+`/)) {
      t = substr(target, RSTART + 1, RLENGTH - 2)
      if (!(t in rank)) rank[t] = ++count
    } else
      t = "-"
    while (match(folders, /`[^`]+`/)) {
      f = substr(folders, RSTART + 1, RLENGTH - 2)
      sub(/\/$/, "", f)
      print f, t, rank[t]
      folders = substr(folders, RSTART + RLENGTH)
    }
    next
  }
  inside && /^$/ && count { exit }
' "$table")
if [ -z "$layers" ]; then
  echo "layer-check: no layer table in $table" >&2
  exit 2
fi

# Every folder under client_cpp/ has a row of its own.
listed=$(awk '{ print $1 }' <<<"$layers")
unlisted=0
for dir in client_cpp/*/; do
  dir=${dir%/}
  if ! grep -qx "$dir" <<<"$listed"; then
    echo "layer-check: $dir has no row in the layer table of $table" >&2
    unlisted=1
  fi
done
[ "$unlisted" -eq 0 ] || exit 1

folders=$(awk '$2 != "-" { print $1 }' <<<"$layers" | sort -u)
# shellcheck disable=SC2086
files=$(find $folders -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) 2>/dev/null | sort -u)

# Include roots in the order the compilers search them.
{
  echo "#layers"
  echo "$layers"
  echo "#files"
  echo "$files"
  echo "#includes"
  # shellcheck disable=SC2086
  grep -H -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' $files || true
} | awk '
  function owner(path,   best, len, f) {
    best = ""; len = 0
    for (f in target)
      if ((path == f || index(path, f "/") == 1) && length(f) > len) { best = f; len = length(f) }
    return best
  }
  function dirname(p) { sub(/\/[^\/]*$/, "", p); return p }
  /^#layers$/ { part = 1; next }
  /^#files$/ { part = 2; next }
  /^#includes$/ { part = 3; next }
  part == 1 { target[$1] = $2; rank[$1] = $3; next }
  part == 2 { exists[$0] = 1; next }
  part == 3 {
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    inc = rest; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    resolved = ""
    n = split(dirname(file) "/" inc "|client_cpp/" inc "|server/common/include/" inc "|server/external/" inc, cand, "|")
    for (i = 1; i <= n; ++i) if (cand[i] in exists) { resolved = cand[i]; break }
    if (resolved == "") next
    if (!(file in fowner)) fowner[file] = owner(file)
    if (!(resolved in fowner)) fowner[resolved] = owner(resolved)
    from = fowner[file]; to = fowner[resolved]
    if (from == "" || to == "" || target[from] == "-" || target[to] == "-") next
    if (rank[to] > rank[from]) {
      printf "%s:%s: layer %s includes \"%s\" of the higher layer %s\n", file, line, target[from], inc, target[to]
      bad++
    }
    checked++
  }
  END {
    if (bad) { printf "layer-check: %d includes of a higher layer\n", bad; exit 1 }
    printf "layer-check: %d includes checked, all downward\n", checked
  }'
