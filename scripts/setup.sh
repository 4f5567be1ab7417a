#!/usr/bin/env bash
# setup.sh [--tests]
# Installs the Debian packages ZUVA needs: those to build and run the editor
# and the tools, and with --tests also those the tests, the benchmarks, the
# fuzz targets and the package checks need beyond them.
# Idempotent and quiet: it only calls apt-get for packages that are missing.
set -euo pipefail

# Building and running the editor, zuvaexport and zuvaimport.
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  qt6-l10n-tools
  libpng-dev zlib1g-dev
  liblcms2-dev qt6-image-formats-plugins
  fonts-ipafont-gothic fonts-dejavu-core
  libcups2-dev
  liblemon-dev
)
# The tests and benchmarks: an X server and a window manager to drive the
# editor in, a private CUPS with a PDF printer, Google Benchmark, clang for
# the sanitizers and fuzzing, Tiled to compare start-up with, and the checks
# of the Debian package (lintian, its manual pages, its AppStream metadata
# and desktop entry).
test_packages=(
  xvfb xauth xdotool x11-utils openbox imagemagick poppler-utils
  cups cups-client cups-bsd printer-driver-cups-pdf
  libbenchmark-dev
  clang libclang-rt-14-dev
  tiled
  dpkg-dev lintian man-db groff-base appstream desktop-file-utils
)

case "${1:-}" in
  "") ;;
  --tests) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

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
