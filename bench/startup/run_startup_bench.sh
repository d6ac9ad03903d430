#!/bin/sh
# Start-up time of trimmora against a minimal Qt Widgets window: exec to the
# mapped top-level window on a private Xvfb, runs alternating, medians and
# their ratio.
#
# Usage: bench/startup/run_startup_bench.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-30}
timer=$build/bench/startup/map_timer
for program in "$timer" "$build/bench/startup/minimal_window" "$build/app/trimmora"; do
  [ -x "$program" ] || { echo "$program fehlt: erst bauen (make build)" >&2; exit 1; }
done

# A display number nobody uses, and an Xvfb that goes away with this script.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT INT TERM
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

# The window programs on the X server, whatever the test environment says.
DISPLAY=":$display" env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
  "$timer" "$runs" "$(realpath "$build/bench/startup/minimal_window")" "$(realpath "$build/app/trimmora")"
