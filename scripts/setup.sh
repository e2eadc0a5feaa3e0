#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the run need.
set -euo pipefail
pkgs=(cmake ninja-build g++ make pkg-config
      qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-httpserver-dev qt6-websockets-dev libxkbcommon-dev
      libqt6svg6 libqt6httpserver6 libqt6test6 qt6-qpa-plugins libgl1-mesa-dev
      libssl-dev fonts-wine xvfb xauth)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
