#!/usr/bin/env bash
# A private CUPS server for the print tests, so they never touch the
# machine's own printers: a cupsd of our own listening only on a socket in
# FOLDER, with one CUPS-PDF printer that is its default and writes its PDF
# files into FOLDER/out.
#
#   cups-test-server.sh start FOLDER [OWNER_PID]
#       Starts the server and prints two lines, CUPS_SERVER=<socket> and
#       PRINTER=<name>. Exits 77 (and says why on stderr) when it cannot be
#       had here: cupsd runs the CUPS-PDF backend only as root. With
#       OWNER_PID the server also stops by itself once that process is gone,
#       so a test that is killed leaves nothing running.
#   cups-test-server.sh stop FOLDER
#       Stops the cupsd that start started, by its process id, and removes
#       the printer's configuration file.
#
# CUPS-PDF reads its settings from /etc/cups only; a file of its own for this
# printer (cups-pdf-<instance>.conf) sets the output folder there, and stop
# removes it again. cupsd and the CUPS-PDF backend run from copies in FOLDER:
# where AppArmor confines the installed ones (Debian's profile lets CUPS-PDF
# read only cups-pdf.conf and write only into home folders and its spool),
# the copies are not bound by it, so the server behaves the same everywhere.
set -euo pipefail

action=${1:-}
dir=${2:-}
owner=${3:-}
[ -n "$action" ] && [ -n "$dir" ] || { echo "usage: $0 start|stop FOLDER" >&2; exit 2; }
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

# Running, and not a zombie waiting for a parent that never reaps it.
alive() { kill -0 "$1" 2>/dev/null && ! grep -q '^[0-9]* (.*) Z' "/proc/$1/stat" 2>/dev/null; }
stop() {
  if [ -f "$dir/watcher.pid" ]; then
    kill "$(cat "$dir/watcher.pid")" 2>/dev/null || true
    rm -f "$dir/watcher.pid"
  fi
  if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    if kill "$pid" 2>/dev/null; then
      for _ in $(seq 50); do alive "$pid" || break; sleep 0.1; done
      alive "$pid" && kill -KILL "$pid" 2>/dev/null
    fi
    rm -f "$dir/cupsd.pid"
  fi
  if [ -f "$dir/instance" ]; then
    rm -f "/etc/cups/cups-pdf-$(cat "$dir/instance").conf"
    rm -f "$dir/instance"
  fi
}
skip() { echo "cups-test-server: $*" >&2; exit 77; }

if [ "$action" = stop ]; then
  stop
  exit 0
fi
[ "$action" = start ] || { echo "usage: $0 start|stop FOLDER" >&2; exit 2; }

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || skip "cupsd is not installed (scripts/setup.sh --tests installs cups)"
[ -e /usr/lib/cups/backend/cups-pdf ] || skip "the CUPS-PDF backend is not installed (printer-driver-cups-pdf)"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || skip "the CUPS-PDF printer description $ppd is missing"
command -v lpadmin >/dev/null || skip "lpadmin is not installed (cups-client)"
[ "$(id -u)" -eq 0 ] || skip "cupsd runs the CUPS-PDF backend only as root"
[ -w /etc/cups ] || skip "/etc/cups cannot be written, so CUPS-PDF cannot be given an output folder"

# The filters run as the unprivileged user lp and must reach the spool.
chmod 0755 "$dir"
if command -v runuser >/dev/null && ! runuser -u lp -- test -x "$dir"; then
  echo "cups-test-server: $dir must be reachable by the user lp (every folder above it needs o+x)" >&2
  exit 2
fi
mkdir -p "$dir/etc" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/out"
chmod 0755 "$dir/out"
socket=$dir/cups.sock
instance=zuvatest$$
printer=ZUVA-PDF

# The programs: the installed filters and helpers, and copies of cupsd and
# the CUPS-PDF backend.
mkdir -p "$dir/bin/backend"
for sub in cgi-bin daemon driver filter monitor notifier; do
  [ -e "/usr/lib/cups/$sub" ] && ln -sfn "/usr/lib/cups/$sub" "$dir/bin/$sub"
done
install -m 0700 /usr/lib/cups/backend/cups-pdf "$dir/bin/backend/cups-pdf"
install -m 0755 "$cupsd" "$dir/bin/cupsd"

cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/spool/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin $dir/bin
DataDir /usr/share/cups
FileDevice No
SystemGroup root lpadmin
User lp
Group lp
EOF
cat >"$dir/etc/cupsd.conf" <<EOF
LogLevel warn
Listen $socket
Browsing No
WebInterface No
DefaultShared No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"/etc/cups/cups-pdf-$instance.conf" <<EOF
Out $dir/out
AnonDirName $dir/out
Label 0
Grp lp
EOF
echo "$instance" >"$dir/instance"

"$dir/bin/cupsd" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"
ready=
for _ in $(seq 100); do
  if ! alive "$(cat "$dir/cupsd.pid")"; then
    cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
    stop
    skip "cupsd could not be started"
  fi
  if lpstat -h "$socket" -r 2>/dev/null | grep -q "is running"; then
    ready=1
    break
  fi
  sleep 0.1
done
if [ -z "$ready" ]; then
  stop
  skip "cupsd did not answer"
fi

if ! lpadmin -h "$socket" -p "$printer" -E -v "cups-pdf:/$instance" -P "$ppd" 2>"$dir/log/lpadmin.err" ||
   ! lpadmin -h "$socket" -d "$printer" 2>>"$dir/log/lpadmin.err"; then
  cat "$dir/log/lpadmin.err" >&2
  stop
  skip "the PDF printer could not be added"
fi
if [ -n "$owner" ]; then
  # Stops the server when the owner is gone; stop kills this watcher first.
  (
    while alive "$owner" && [ -f "$dir/cupsd.pid" ]; do sleep 1; done
    if [ -f "$dir/cupsd.pid" ]; then
      rm -f "$dir/watcher.pid"
      stop
    fi
  ) </dev/null >/dev/null 2>&1 &
  echo $! >"$dir/watcher.pid"
fi
echo "CUPS_SERVER=$socket"
echo "PRINTER=$printer"
