#!/usr/bin/env bash
# The real zuva under Xvfb, ended by SIGTERM, SIGHUP and SIGINT, with and
# without unsaved changes: it keeps a recovery copy exactly when there were
# changes, writes its settings (window rectangle, board size) as a close
# does, ends as the signal ends a program, and at the next start offers the
# copy back.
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

export ZUVA_WAIT_FOR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/wait_for_window.sh"
cat >"$work/drive.sh" <<'DRIVE'
set -euo pipefail
# Job control: background jobs keep SIGINT as a terminal's program would.
set -m
work=$1
cd "$work"
. "$ZUVA_WAIT_FOR"
fail=0
check() { if ! eval "$1"; then echo "FAILED ($case): $2"; fail=1; fi; }
copies() { find "$XDG_STATE_HOME/zuva/recovery" -name '*.csv' ! -name '*.damaged.csv' 2>/dev/null | wc -l; }

for sig in TERM HUP INT; do
  for changes in 0 1; do
    case="SIG$sig, changes $changes"
    rm -rf "$XDG_STATE_HOME"
    # No rectangle yet: only a run that writes its settings puts one there.
    printf '[ZUVA]\r\nPINX=32\r\nPINY=16\r\nPINWIDTH=12\r\n' >zuva.ini
    ./zuva >>zuva.log 2>&1 &
    pid=$!
    main=$(wait_for '^ヌラモ - \(no title\)$')
    if [ "$changes" = 1 ]; then
      eval "$(xdotool getwindowgeometry --shell "$main")"
      xdotool mousemove $((X + 6 + 13 * 2)) $((Y + 76)) click 1
      wait_for '^ヌラモ - \(no title\) \*$' >/dev/null
    fi
    kill -s "$sig" "$pid"
    status=0
    wait "$pid" || status=$?
    check '[ "$status" = $((128 + $(kill -l "$sig"))) ]' "ended by the signal (status $status)"
    check '[ "$(copies)" = "$changes" ]' "recovery copies: $(copies)"
    check 'grep -q "^LEFT=" zuva.ini && grep -q "^BOTTOM=" zuva.ini' "the window rectangle written"
    check 'grep -q "^PINX=32" zuva.ini' "the board size written"
    check '[ -z "$(find . -name ".*.tmp*")" ]' "no temporary files left"
    check '[ -z "$(find "$XDG_STATE_HOME" -name "*.lock")" ]' "no lock left behind"
    [ "$changes" = 1 ] || continue

    # The next start asks; Yes (the default button) takes the design back.
    ./zuva >>zuva.log 2>&1 &
    pid=$!
    wait_for '^ヌラモ - \(no title\)$' >/dev/null
    box=$(wait_for '^ヌラモ$')
    [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/recovery-question-$sig.png"
    xdotool windowfocus --sync "$box" key Return
    wait_for '^ヌラモ - \(no title\) \*$' >/dev/null
    [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/recovery-restored-$sig.png"
    check '[ "$(copies)" = 1 ]' "the restored design keeps its copy"
    kill -s TERM "$pid"
    wait "$pid" || true
  done
done
exit $fail
DRIVE
bash "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/own_display.sh" 1024x768x24 bash "$work/drive.sh" "$work" || { cat "$work/zuva.log"; exit 1; }
echo "recovery after signals: all checks passed"
