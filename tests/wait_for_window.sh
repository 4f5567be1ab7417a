# Sourced by the scripts that drive zuva under Xvfb.
# wait_for NAME: prints the id of a visible window whose name matches NAME,
# waiting up to 15 s for it.
wait_for() {
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window named $1" >&2
  return 1
}
