#!/usr/bin/env bash
# The content lists run.sh points at the local room: a file the program's bundle gains between two
# starts is named by every list after the second (the updater deletes what the server's list does
# not name), each name once, the server's Loader.ini first and its checksums as they were.
set -euo pipefail
src=${1:?source folder}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$src/scripts/room-content.sh"

room=$tmp/room bundle=$tmp/bundle content=$tmp/content www=$tmp/www
mkdir -p "$room" "$bundle/skins" "$content" "$www/update/content"
printf '[Server]\nHost=127.0.0.1\n' >"$room/Client.ini"
printf 'CA\n' >"$room/ca.pem"
printf 'skin\n' >"$bundle/skins/res.xml"
printf '[Content]\nnews/revision.txt=1\n[Content-Checksums]\nnews/revision.txt=11:ab\n' \
  >"$www/update/content/Loader.ini"

point_content_at_room "$room" 4443 "$bundle" "$content" "$www"
printf 'png\n' >"$bundle/skins/new.png"
point_content_at_room "$room" 4443 "$bundle" "$content" "$www"

fail=0
check() {
  if ! eval "$2"; then
    echo "FAIL: $1" >&2
    fail=1
  fi
}
content_section() { awk '/^\[/ { s = $0; next } s == "[Content]"' "$1"; }
for list in "$bundle/Loader.ini" "$content/Loader.ini" "$www/update/content/Loader.ini"; do
  check "$list names the bundle's new file" "content_section '$list' | grep -qx 'skins/new.png=1'"
  check "$list names the first file" "content_section '$list' | grep -qx 'skins/res.xml=1'"
  check "$list names each file once" "[ -z \"\$(content_section '$list' | cut -d= -f1 | sort | uniq -d)\" ]"
  check "$list names the room's update server" "grep -qx 'URL=https://127.0.0.1:4443/update/' '$list'"
done
server=$www/update/content/Loader.ini
check "the server's list names Loader.ini first" "[ \"\$(content_section '$server' | head -n 1)\" = Loader.ini=1 ]"
check "the server's list keeps its revision" "content_section '$server' | grep -qx 'news/revision.txt=1'"
check "the server's checksums stay" \
  "[ \"\$(awk '/^\\[/ { s = \$0; next } s == \"[Content-Checksums]\"' '$server')\" = news/revision.txt=11:ab ]"
exit $fail
