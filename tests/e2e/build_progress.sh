#!/usr/bin/env bash
# The real zuva under Xvfb in build mode: marks made and the editor ended by
# SIGTERM before the timed save are in the progress file; at the next start
# they come back, so new marks are added to them, not put in their place.
set -euo pipefail
zuva=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh --tests installs it)"; exit 1; }
done

work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
cp "$zuva" "$work/zuva"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/state"
mkdir -p "$HOME/Documents"
# 29 x 29: index 1 in the left 15 columns, index 2 in the right 14.
{
  echo "29,29,1,3"
  echo "ffffff,d02020,2040d0"
  for y in $(seq 29); do
    row=""
    for x in $(seq 29); do
      if [ "$x" -le 15 ]; then c=01; else c=02; fi
      row="$row${row:+,}$c"
    done
    echo "$row"
  done
} >"$work/board.csv"

export ZUVA_WAIT_FOR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/wait_for_window.sh"
cat >"$work/drive.sh" <<'DRIVE'
set -euo pipefail
work=$1
cd "$work"
. "$ZUVA_WAIT_FOR"
fail=0
check() { if ! eval "$1"; then echo "FAILED: $2"; fail=1; fi; }
# Beads marked in the progress files.
marked() { cat "$XDG_STATE_HOME"/zuva/progress/*.progress 2>/dev/null | awk 'NF == 2 && length($2) == 29 { n += gsub(/1/, "", $2) } END { print n + 0 }'; }
# Ctrl+click left or right of the board's middle (-1 or 1).
mark() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + (WIDTH - 260) / 2 + $1 * 60)) $((Y + HEIGHT / 2)) sleep 0.3 keydown ctrl click 1 keyup ctrl
  sleep 0.5
}
printf '[ZUVA]\r\nPINX=29\r\nPINY=29\r\nPINWIDTH=12\r\n' >zuva.ini

./zuva board.csv >>zuva.log 2>&1 &
pid=$!
main=$(wait_for '^ヌラモ - .*board\.csv$')
xdotool windowfocus --sync "$main" key ctrl+b
sleep 1
mark -1
kill -s TERM "$pid"
wait "$pid" || true
check '[ "$(marked)" = 435 ]' "the left color's 435 marks written on SIGTERM (found $(marked))"

./zuva board.csv >>zuva.log 2>&1 &
pid=$!
main=$(wait_for '^ヌラモ - .*board\.csv$')
xdotool windowfocus --sync "$main" key ctrl+b
sleep 1
mark 1
[ -n "${SHOTS:-}" ] && import -window root "$SHOTS/build-progress.png"
kill -s TERM "$pid"
wait "$pid" || true
check '[ "$(marked)" = 841 ]' "the marks came back and the right color's joined them (found $(marked))"
exit $fail
DRIVE
bash "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/own_display.sh" 1024x768x24 bash "$work/drive.sh" "$work" || { cat "$work/zuva.log"; exit 1; }
echo "build progress after signals: all checks passed"
