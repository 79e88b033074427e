#!/usr/bin/env bash
# Builds one target of a configured build tree and shows only what is news: nothing when the
# target is up to date, the files being compiled while it builds, everything when it fails.
#   build-quietly.sh BUILD_DIR TARGET [JOBS]
set -u
build="$1"
target="$2"
jobs="${3:-$(nproc)}"
cmake --build "$build" -j "$jobs" --target "$target" 2>&1 |
  grep --line-buffered -v -E '^\[ *[0-9]+%\] Built target |^g?make(\[[0-9]+\])?: (Entering|Leaving) directory|^Consolidate compiler generated dependencies|^ninja: no work to do'
exit "${PIPESTATUS[0]}"
