#!/usr/bin/env bash
# Installs what is missing, builds ZUVA and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/bin/zuva "$@"
