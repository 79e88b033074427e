#!/usr/bin/env bash
# Starts the game in a window, or, with no display, plays headless for a bounded time and
# prints the scenes it passes through and its summary (--verbose adds the developers' log).
set -u
bin="$1"
shift || true
data_dir="${EMBERHUNT_DATA_DIR:-}"
args=()
[ -n "$data_dir" ] && args+=(--data-dir "$data_dir")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display found: playing headless for 1800 frames (30 s of game time)"
  exec "$bin" --headless --frames 1800 "${args[@]}" "$@"
fi
exec "$bin" "${args[@]}" "$@"
