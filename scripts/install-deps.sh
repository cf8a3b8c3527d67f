#!/usr/bin/env bash
# Installs what building, running and testing ForkGauge needs on Debian 12.
# Safe to run again: only missing packages are fetched.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang clang-format libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev
  libglib2.0-dev libcairo2-dev libpango1.0-dev libgdk-pixbuf-2.0-dev libjpeg-dev libdeflate-dev librsvg2-dev librsvg2-bin
  libsqlite3-dev sqlite3
  libcurl4-openssl-dev libssl-dev
  libnotify-dev libnotify-bin systemd fontconfig
  nlohmann-json3-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdg-utils
  fonts-noto-color-emoji fonts-comfortaa fonts-quicksand fonts-dancingscript fonts-league-spartan fonts-dejavu-core
  ffmpeg python3 locales
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
