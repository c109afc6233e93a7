#!/usr/bin/env bash
# Runs the benchmarks on this display, or without one on a virtual screen: run.sh build/kolvane-bench [ROW...]
set -euo pipefail

[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && exec "$@"
exec xvfb-run --auto-servernum --server-args="-screen 0 ${SCREEN:-1920x1080}x24 -noreset" "$@"
