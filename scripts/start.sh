#!/usr/bin/env bash
# Installs what is missing, builds the editor and its PNG module (not the
# command-line tools, the tests and the benchmarks, which scripts/build.sh
# and scripts/test.sh build) and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh zuva_editor
exec build/bin/zuva "$@"
