#!/usr/bin/env bash
# Runs a command in a real X display of its own: starts Xvfb on a free display
# (-displayfd: the server picks the number and reports it), runs the command with
# DISPLAY and QT_QPA_PLATFORM=xcb, stops the server, and exits with the command's code.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 <command> [args...]" >&2
  exit 2
fi
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed (scripts/setup.sh installs it)" >&2
  exit 2
fi

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!

# The server writes its display number once it accepts clients.
for _ in $(seq 1 200); do
  if [ -s "$work/display" ]; then
    break
  fi
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb ended before it reported a display:" >&2
    cat "$work/xvfb.log" >&2
    exit 2
  fi
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb reported no display in time" >&2
  exit 2
fi
display=$(head -n 1 "$work/display" | tr -d '[:space:]')

# libxkbcommon copies X atom names with strndup from buffers that are bounded but not
# NUL-terminated: legal, yet flagged by ASan's strict string checks, so those are off here.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

set +e
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
rc=$?
set -e
exit $rc
