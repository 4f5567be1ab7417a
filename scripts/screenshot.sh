#!/usr/bin/env bash
# Takes the README's screenshot of the editor: a copy of build/bin/zuva with
# its own settings opens examples/heart.csv under Xvfb, shows the Edit menu
# with a prompt in the status bar, and the screen is cut to the two windows.
# Usage: bash scripts/screenshot.sh [OUT.png]   (default docs/zuva-editor.png)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/zuva-editor.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp build/bin/zuva "$work/"
printf '[ZUVA]\nPINWIDTH=14\nLEFT=200\nTOP=40\nRIGHT=560\nBOTTOM=400\n' >"$work/zuva.ini"
cat >"$work/shoot.sh" <<'SHOOT'
set -euo pipefail
work=$1 design=$2 out=$3
HOME=$work XDG_CONFIG_HOME=$work/.config "$work/zuva" "$design" &
pid=$!
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^ヌラモ - ' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 0.5
main=$(xdotool search --onlyvisible --name '^ヌラモ - ' | head -1)
xdotool windowfocus --sync "$main" key alt+e
sleep 0.3
xdotool key Down Down Down
sleep 0.5
import -window root -crop 520x390+40+30 "$out"
kill "$pid"
SHOOT
xvfb-run -a -s '-screen 0 800x600x24' bash "$work/shoot.sh" "$work" "$PWD/examples/heart.csv" "$PWD/$out"
echo "wrote $out"
