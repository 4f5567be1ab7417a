#!/usr/bin/env bash
# Installs what is missing, builds the editor and the tools (not the tests
# and benchmarks, which scripts/test.sh builds) and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh zuva_programs
exec build/bin/zuva "$@"
