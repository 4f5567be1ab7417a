#!/usr/bin/env bash
# Starts a copy of zuva (with its own settings file beside it) under Xvfb
# with the openbox window manager, checks that the palette window's frame
# sits against the main window's frame, paints two cells with the mouse, saves with Ctrl+S through the file dialog,
# quits through the File menu, and checks what it left behind.
set -euo pipefail
zuva=$1
for tool in Xvfb xdotool xprop xwininfo openbox; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh --tests installs it)"; exit 1; }
done

work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
cp "$zuva" "$work/zuva"
cp "$(dirname "$zuva")/libRUVUVUD.so" "$work/" 2>/dev/null || true
printf '[ZUVA]\r\nPINX=32\r\nPINY=16\r\nPINWIDTH=12\r\nLEFT=300\r\nTOP=100\r\nRIGHT=700\r\nBOTTOM=500\r\n' >"$work/zuva.ini"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME/Documents"

export ZUVA_WAIT_FOR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/wait_for_window.sh"
cat >"$work/drive.sh" <<'DRIVE'
set -euo pipefail
work=$1
cd "$work"
openbox >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
./zuva >"$work/zuva.log" 2>&1 &
pid=$!
. "$ZUVA_WAIT_FOR"
main=$(wait_for '^ヌラモ - \(no title\)$')
palette=$(wait_for '^色指定$')
# The outer frame of a window as "left top right bottom" (right and bottom
# just outside), from its inside and the frame the window manager reports.
frame_of() {
  local info ext x y w h
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
  [ -n "$ext" ] || ext="0 0 0 0"
  set -- $ext
  echo "$((x - $1)) $((y - $3)) $((x + w + $2)) $((y + h + $4))"
}
# The palette's outer right edge on the main window's outer left edge, tops
# level, once the window manager has put its frames around both.
placed=no
for _ in $(seq 50); do
  read -r ml mt mr mb <<<"$(frame_of "$main")"
  read -r pl pt pr pb <<<"$(frame_of "$palette")"
  if [ "$pr" = "$ml" ] && [ "$pt" = "$mt" ] && [ "$ml" = 300 ] && [ "$mt" = 100 ]; then placed=yes; break; fi
  sleep 0.1
done
echo "main frame $ml $mt $mr $mb, palette frame $pl $pt $pr $pb" >"$work/frames.txt"
[ -n "${SHOTS:-}" ] && import -window root "$SHOTS/editor-openbox.png"
[ "$placed" = yes ] || { echo "palette window not beside the main window: $(cat "$work/frames.txt")"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$main")"
# The view starts below the menu bar and the toolbar; cells are 13 px apart.
viewTop=$((Y + 70))
xdotool mousemove $((X + 6)) $((viewTop + 6)) click 1
xdotool mousemove $((X + 6 + 13 * 3)) $((viewTop + 6)) mousedown 1 mousemove $((X + 6 + 13 * 4)) $((viewTop + 6)) mouseup 1
wait_for '^ヌラモ - \(no title\) \*$' >/dev/null
xdotool windowfocus --sync "$main" key ctrl+s
dialog=$(wait_for '^名前を付けて保存')
sleep 0.3
xdotool type --delay 20 "$work/saved.csv"
xdotool key Return
wait_for "^ヌラモ - $work/saved.csv\$" >/dev/null
xdotool windowfocus --sync "$main" key alt+f
sleep 0.3
xdotool key x
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "zuva did not quit"; kill "$pid"; exit 1
fi
wait "$pid"
kill "$wm" 2>/dev/null || true
DRIVE
bash "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/own_display.sh" 1024x768x24 bash "$work/drive.sh" "$work" || { cat "$work/zuva.log"; exit 1; }

fail=0
check() { if ! eval "$1"; then echo "FAILED: $2"; fail=1; fi; }
saved=$work/saved.csv
check '[ -f "$saved" ]' "the design was saved"
# Header: 32 across, 16 down, current color 1, 17 colors; one row holds the three painted cells.
check 'head -c 20 "$saved" | grep -q "^32,16,1,17"' "the saved header"
check '[ "$(grep -c "^01,00,00,01,01,00," "$saved")" = 1 ]' "one row with the three painted cells"
ini=$work/zuva.ini
for key in LEFT TOP RIGHT BOTTOM PINX PINY PINWIDTH; do
  check 'grep -q "^$key=" "$ini"' "$key in the settings file"
done
check 'grep -q "^LEFT=300" "$ini" && grep -q "^TOP=100" "$ini"' "the window rectangle kept"
check 'grep -q "^PINX=32" "$ini"' "the board size kept"
[ $fail -eq 0 ] && echo "editor session: all checks passed"
exit $fail
