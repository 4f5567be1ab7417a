#!/usr/bin/env bash
# Installs what is missing (the packages of the tests too), builds
# everything and runs every test: the full suite, then the design core once
# more under AddressSanitizer and UndefinedBehaviorSanitizer (with the fuzz
# targets replaying their corpus).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
bash scripts/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)")

sanitize_args=(-DZUVA_DESIGN_ONLY=ON -DZUVA_SANITIZE=ON -DZUVA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
if command -v clang++ >/dev/null 2>&1; then
  sanitize_args+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZUVA_BUILD_FUZZ=ON)
fi
cmake -S . -B build-sanitize "${sanitize_args[@]}" >/dev/null
cmake --build build-sanitize -j"$(nproc)"
(cd build-sanitize && ctest --output-on-failure -j"$(nproc)")
