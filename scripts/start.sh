#!/usr/bin/env bash
# Installs what is missing, builds ZUVA and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -x build/bin/zuva ]; then
  exec build/bin/zuva "$@"
fi
# The editor window is not built yet: show what the command-line parts do.
echo "The ZUVA editor window is not part of this build yet; running the command-line exporter instead."
build/bin/zuvaexport --counts examples/heart.csv
build/bin/zuvaexport --legend examples/heart.csv build/heart.png
echo "Wrote build/heart.png"
