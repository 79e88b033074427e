#!/usr/bin/env bash
# Starts the game in a window, or, with no display, plays one dungeon run headless (the
# first stage of the first mode, in the automatic mode, on the stored record) and prints its
# line (--verbose adds the developers' log).
set -u
bin="$1"
shift || true
data_dir="${EMBERHUNT_DATA_DIR:-}"
args=()
[ -n "$data_dir" ] && args+=(--data-dir "$data_dir")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display found: playing one dungeon run headless (mode 1, stage 1)"
  exec "$bin" --headless --play 1 1 "${args[@]}" "$@"
fi
exec "$bin" "${args[@]}" "$@"
