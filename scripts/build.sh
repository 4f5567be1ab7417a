#!/usr/bin/env bash
# Configures and builds ZUVA into build/ (installs missing packages first):
# everything, or with target names only those (and what they need).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Optimized, with line tables for backtraces (-g1) rather than full debug
# information, which takes a fifth of a first build's time.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
