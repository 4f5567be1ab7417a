#!/usr/bin/env bash
# The print switches end to end: the real zuva under Xvfb, a private CUPS
# server whose default printer is CUPS-PDF, the page setup confirmed (or
# cancelled) with xdotool. /p and /pt each leave a one-page PDF showing the
# design at the top-left corner; a cancelled page setup, a printer that does
# not exist, no printer at all and a design that cannot be read each end
# the program with a nonzero status and print nothing. A CUPS server that
# accepts connections and never answers is told within seconds.
# Exits 77 (skipped) when no CUPS server can be started here, unless
# ZUVA_REQUIRE_CUPS=1 (CI), where that is a failure.
set -euo pipefail
zuva=$1
source_dir=$2
for tool in Xvfb xdotool pdftoppm pdfinfo convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh --tests installs it)"; exit 1; }
done

work=$(mktemp -d)
chmod 0755 "$work"  # the CUPS filters run as lp and read the spool inside it
cups=$work/cups
silent_pid=
cleanup() {
  [ -z "$silent_pid" ] || kill "$silent_pid" 2>/dev/null || true
  bash "$source_dir/scripts/cups-test-server.sh" stop "$cups" || true
  [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
set +e
server=$(bash "$source_dir/scripts/cups-test-server.sh" start "$cups" $$)
status=$?
set -e
if [ $status -ne 0 ]; then
  if [ "${ZUVA_REQUIRE_CUPS:-}" = 1 ]; then
    echo "FAILED: no CUPS server could be started, and ZUVA_REQUIRE_CUPS=1"
    exit 1
  fi
  echo "skipped: no CUPS server could be started here"
  exit 77
fi
eval "$server"
export CUPS_SERVER

# A print system that never answers: a socket that listens and never accepts.
perl -MIO::Socket::UNIX -e 'my $s = IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0], Listen => 64) or die "$!\n"; sleep 3600' \
  "$work/silent.sock" &
silent_pid=$!

cp "$zuva" "$work/zuva"
cp "$source_dir/examples/heart.csv" "$work/heart.csv"
printf '[ZUVA]\r\nPINX=16\r\nPINY=16\r\nPINWIDTH=12\r\n' >"$work/zuva.ini"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"

export ZUVA_WAIT_FOR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/wait_for_window.sh"
cat >"$work/drive.sh" <<'DRIVE'
set -uo pipefail
work=$1 printer=$2
cd "$work"
. "$ZUVA_WAIT_FOR"
# run NAME KEY ARGS...: starts zuva with ARGS, answers the window NAME with
# KEY, and prints zuva's exit status.
run() {
  local name=$1 key=$2
  shift 2
  ./zuva "$@" >>"$work/zuva.log" 2>&1 &
  local pid=$!
  if id=$(wait_for "$name"); then
    # A key sent while the dialog is still settling can be lost on a busy
    # machine: send it again until the dialog is gone or zuva has ended.
    for _ in $(seq 20); do
      sleep 0.3
      kill -0 "$pid" 2>/dev/null && xdotool getwindowname "$id" >/dev/null 2>&1 || break
      xdotool windowfocus --sync "$id" key "$key" 2>/dev/null || true
      sleep 0.7
    done
  fi
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "zuva $* did not end" >&2
    kill "$pid"
  fi
  wait "$pid"
  echo $?
}
setup='^(ページ設定|Page Setup)$'
message='^ヌラモ$'
echo "p=$(run "$setup" Return /p heart.csv)"
echo "pt=$(run "$setup" Return /pt heart.csv "$printer" driver port)"
echo "cancel=$(run "$setup" Escape /p heart.csv)"
echo "missing_printer=$(run "$message" Return /pt heart.csv NoSuchPrinter driver port)"
echo "missing_file=$(run "$message" Return /p nothing-here.csv)"
echo "no_cups=$(CUPS_SERVER=$work/no-such.sock run "$message" Return /p heart.csv)"
echo "silent_cups=$(CUPS_SERVER=$work/silent.sock run "$message" Return /p heart.csv)"
lpadmin -x "$printer"
echo "no_printer=$(run "$message" Return /p heart.csv)"
DRIVE
bash "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/own_display.sh" 1024x768x24 bash "$work/drive.sh" "$work" "$PRINTER" >"$work/results" 2>"$work/drive.err" ||
  { cat "$work/drive.err" "$work/zuva.log"; exit 1; }

fail=0
check() { if ! eval "$1"; then echo "FAILED: $2"; fail=1; fi; }
result() { sed -n "s/^$1=//p" "$work/results"; }
check '[ "$(result p)" = 0 ]' "/p ends with status 0"
check '[ "$(result pt)" = 0 ]' "/pt ends with status 0"
for case in cancel missing_printer missing_file no_cups silent_cups no_printer; do
  check '[ -n "$(result $case)" ] && [ "$(result $case)" != 0 ]' "$case ends with a nonzero status"
done
# Its own failure, not killed by the driver: the message came within the 15 s
# the driver waits for it (silent CUPS queries otherwise hold zuva for two minutes).
check '[ "$(result silent_cups)" = 1 ]' "a silent CUPS server is told within seconds (status $(result silent_cups))"

# The two prints, and nothing else, reach the PDF printer.
for _ in $(seq 300); do
  [ "$(find "$cups/out" -name '*.pdf' | wc -l)" -ge 2 ] && break
  sleep 0.2
done
sleep 1
mapfile -t pdfs < <(find "$cups/out" -name '*.pdf' | sort)
check '[ ${#pdfs[@]} = 2 ]' "two PDF files from /p and /pt (found ${#pdfs[@]})"
# At 150 dots per inch the logical page spans the A4 width: 1240 / 800 pixels a unit.
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
near() {  # near R,G,B R,G,B
  local IFS=,
  read -r r1 g1 b1 <<<"$1"
  read -r r2 g2 b2 <<<"$2"
  local d=$(( (r1-r2)*(r1-r2) + (g1-g2)*(g1-g2) + (b1-b2)*(b1-b2) ))
  [ $d -le 300 ]
}
for pdf in "${pdfs[@]}"; do
  check '[ "$(pdfinfo "$pdf" | sed -n "s/^Pages: *//p")" = 1 ]' "$(basename "$pdf") has one page"
  pdftoppm -r 150 -singlefile -png "$pdf" "$work/page" 2>/dev/null
  png=$work/page.png
  # heart.csv: cell (3, 3) holds color 2 (COLORREF 2814dc, red), cell (0, 0)
  # is empty (its hole mark), and legend entry 1 is black.
  check 'near "$(pixel "$png" 70 70)" 220,20,40' "$(basename "$pdf"): the design's red at cell (3, 3)"
  check 'near "$(pixel "$png" 9 9)" 160,160,160' "$(basename "$pdf"): the hole mark of cell (0, 0) at the corner"
  check 'near "$(pixel "$png" 46 348)" 0,0,0' "$(basename "$pdf"): legend entry 1 under the design"
  check 'near "$(pixel "$png" 400 150)" 255,255,255' "$(basename "$pdf"): paper right of the design"
done
[ $fail -eq 0 ] && echo "print session: all checks passed"
exit $fail
