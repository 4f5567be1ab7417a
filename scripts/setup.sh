#!/usr/bin/env bash
# Installs every Debian package ZUVA needs to build, run, test and benchmark.
# Idempotent and quiet: it only calls apt-get for packages that are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config dpkg-dev desktop-file-utils
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  libpng-dev zlib1g-dev
  liblcms2-dev qt6-image-formats-plugins
  fonts-ipafont-gothic fonts-dejavu-core
  xvfb xauth xdotool x11-utils openbox imagemagick poppler-utils
  cups cups-client cups-bsd printer-driver-cups-pdf libcups2-dev
  lintian
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  tiled
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
