# Sourced by run.sh and startup-time.sh: points the program's content at a running local room.
#
# point_content_at_room ROOM_DIR HTTPS_PORT BUNDLE CONTENT WWW
#   ROOM_DIR   the room's --dir (its Client.ini and ca.pem)
#   HTTPS_PORT the room's HTTPS port ("localroom: https 127.0.0.1:<port>")
#   BUNDLE     the content folder beside the program (installed at start after a new build)
#   CONTENT    the installed content folder ($XDG_CACHE_HOME/ZudUzivo/content)
#   WWW        the room's --http-root, whose update/content/Loader.ini is the server's list
#
# The room's address and authority go into both content folders, and the loader's update server
# (the "update/" folder of the room's HTTPS side) into their Loader.ini and the server's list; the
# file lists they hold stay. Without it the loader asks the bundle's placeholder server and stops
# with "The update did not succeed".

# Replaces the platform's update section of an ini file with one naming URL.
set_update_url() {
  local file=$1 url=$2 rest=""
  if [ -f "$file" ]; then
    rest=$(awk '/^\[/ { skip = ($0 == "[Update-MacOSX]") } !skip' "$file")
  fi
  { if [ -n "$rest" ]; then printf '%s\n' "$rest"; fi
    printf '[Update-MacOSX]\nURL=%s\n' "$url"; } >"$file.new"
  mv "$file.new" "$file"
}

# Adds to a file list's [Content] section (made when missing) each line of the listing ("name=1")
# whose name it does not list yet, at the section's end, so that files the bundle gained since the
# last start are kept by the next update too; with FIRST, that name goes first unless it is listed
# (a section made here gets the listing alone).
add_listing() {
  local file=$1 first=$2 listing=$3
  if grep -qx '\[Content\]' "$file" 2>/dev/null; then
    awk -v first="$first" -v lines="$listing" '
      function add_missing(   i, name) {
        for (i = 1; i <= n; i++) {
          name = wanted[i]; sub(/=.*/, "", name)
          if (name != "" && !(name in listed)) { print wanted[i]; listed[name] = 1 }
        }
      }
      BEGIN { n = split(lines, wanted, "\n") }
      FNR == NR {
        if ($0 ~ /^\[/) section = $0
        else if (section == "[Content]") { name = $0; sub(/=.*/, "", name); listed[name] = 1 }
        next
      }
      /^\[/ { if (section == "[Content]") add_missing(); section = $0 }
      { print }
      $0 == "[Content]" && first != "" && !(first in listed) { print first "=1"; listed[first] = 1 }
      END { if (section == "[Content]") add_missing() }' "$file" "$file" >"$file.new"
    mv "$file.new" "$file"
  else
    printf '[Content]\n%s\n' "$listing" >>"$file"
  fi
}

point_content_at_room() {
  local room_dir=$1 https_port=$2 bundle=$3 content=$4 www=$5 listing dir
  # The updater removes every content file a server's list does not name: both lists name the
  # program's own files (as version 1), so an update adds the room's files and keeps the rest.
  listing=$(cd "$bundle" && find . -type f ! -name Client.ini ! -name Loader.ini ! -path './certs/*' |
    sed 's|^\./||; s|$|=1|' | LC_ALL=C sort)
  for dir in "$bundle" "$content"; do
    mkdir -p "$dir/certs"
    cp "$room_dir/Client.ini" "$dir/Client.ini"
    cp "$room_dir/ca.pem" "$dir/certs/ca.crt"
    set_update_url "$dir/Loader.ini" "https://127.0.0.1:$https_port/update/"
    add_listing "$dir/Loader.ini" "" "$listing"
  done
  # An update installs the server's list as the installed one, so the server's list names the
  # update server too: else the next start has none.
  set_update_url "$www/update/content/Loader.ini" "https://127.0.0.1:$https_port/update/"
  add_listing "$www/update/content/Loader.ini" Loader.ini "$listing"
}
