#!/usr/bin/env bash
# Configures and builds ZUVA into build/ (installs missing packages first):
# everything, or with target names only those (and what they need).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Ninja keeps every core busy across the levels (make finishes each library
# before starting the next); a build folder made before keeps its generator.
generator=()
[ -f build/CMakeCache.txt ] || generator=(-G Ninja)
# Optimized, with line tables for backtraces (-g1) rather than full debug
# information, which takes a fifth of a first build's time.
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
