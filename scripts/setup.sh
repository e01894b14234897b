#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  clang clang-14 libclang-rt-14-dev clang-format lld mold
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libssl-dev openssl zlib1g-dev libtinyxml-dev libzip-dev libcpp-httplib-dev
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qtdeclarative5-dev qtmultimedia5-dev
  qtquickcontrols2-5-dev qml-module-qtquick-controls2 qml-module-qtquick2
  qml-module-qtquick-templates2 qml-module-qtquick-window2 qml-module-qtwebengine
  qtwebengine5-dev libgl1-mesa-dri
  fonts-dejavu-core fonts-liberation xvfb xauth
  libqt5multimedia5-plugins gstreamer1.0-plugins-good
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
