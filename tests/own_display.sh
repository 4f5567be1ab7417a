#!/usr/bin/env bash
# own_display.sh SCREEN COMMAND...: runs COMMAND under an Xvfb of its own
# with a SCREEN such as 1024x768x24. The server picks a free display number
# itself and tells it once it is ready (-displayfd), so X servers started at
# the same moment by other tests never race for one number. -noreset: by
# default the server starts over whenever its last client leaves, and a
# program started during that restart (the next editor after the last one
# ended) cannot connect; on a busy machine that window is wide enough to hit.
set -euo pipefail
screen=$1
shift
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 300); do
  [ -s "$dir/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start:"; cat "$dir/xvfb.log"; exit 1; }
  sleep 0.1
done
[ -s "$dir/display" ] || { echo "Xvfb gave no display number in 30 s"; exit 1; }
DISPLAY=:$(head -n 1 "$dir/display")
export DISPLAY
"$@"
