#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  clang clang-14 libclang-rt-14-dev clang-format lld mold
  libgtest-dev libgmock-dev googletest libbenchmark-dev libprotobuf-dev protobuf-compiler
  libssl-dev openssl zlib1g-dev libtinyxml-dev libzip-dev libcpp-httplib-dev libsqlite3-dev nlohmann-json3-dev
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qtdeclarative5-dev qtmultimedia5-dev
  qtquickcontrols2-5-dev qml-module-qtquick-controls2 qml-module-qtquick2
  qml-module-qtquick-templates2 qml-module-qtquick-window2 qml-module-qtwebengine
  qtwebengine5-dev libgl1-mesa-dri
  fonts-dejavu-core fonts-liberation xvfb xauth libxtst6 xdotool
  libqt5multimedia5-plugins gstreamer1.0-plugins-good qttranslations5-l10n
  gdb
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The locks of the package manager: another one (a fresh machine's automatic updates, a second
# set-up started beside this one) holds them while it runs.
apt_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)
# How long to wait for them, in seconds (KAV_APT_LOCK_WAIT, default 10 minutes).
lock_wait=${KAV_APT_LOCK_WAIT:-600}

# The processes holding one of the locks, as "pid (command) on <lock>" lines; none when free. Read
# from /proc/locks (both kinds of lock, no rights needed), by the lock files' device and inode.
lock_holders() {
  local lock dev inode pid
  for lock in "${apt_locks[@]}"; do
    [ -e "$lock" ] || continue
    dev=$(stat -c '%d' "$lock") inode=$(stat -c '%i' "$lock")
    # /proc/locks names the device as major:minor in hexadecimal.
    local id
    id=$(printf '%02x:%02x:%d' $((dev >> 8)) $((dev & 255)) "$inode")
    while read -r pid; do
      echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo gone)) on $lock"
    done < <(awk -v id="$id" '$2 == "->" { next } { for (i = 1; i <= NF; ++i) if ($i == id) print $(i - 1) }' /proc/locks | sort -u)
  done
}

# Waits until no other package manager holds the locks, saying what it waits for; fails with a
# clear message after lock_wait seconds.
wait_for_package_locks() {
  local start=$SECONDS holders said=""
  while holders=$(lock_holders) && [ -n "$holders" ]; do
    if [ $((SECONDS - start)) -ge "$lock_wait" ]; then
      echo "setup: another package manager still holds the package locks after ${lock_wait} s:" >&2
      echo "$holders" | sed 's/^/  /' >&2
      echo "setup: let it finish (a fresh machine's automatic updates, another apt-get or set-up), then run this again; KAV_APT_LOCK_WAIT sets the wait in seconds" >&2
      return 1
    fi
    if [ "$holders" != "$said" ]; then
      echo "setup: waiting up to ${lock_wait} s for the package locks, held by:"
      echo "$holders" | sed 's/^/  /'
      said=$holders
    fi
    sleep 2
  done
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  # apt-get waits for the lock as well (DPkg::Lock::Timeout), for one taken between the check and it.
  wait_for_package_locks
  $SUDO apt-get -o DPkg::Lock::Timeout="$lock_wait" update -qq
  wait_for_package_locks
  $SUDO apt-get -o DPkg::Lock::Timeout="$lock_wait" install -y -qq --no-install-recommends "${missing[@]}"
fi
