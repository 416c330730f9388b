#!/usr/bin/env bash
# Starts the window; without a display, says so and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
app=build/default/src/app/vorlaks
cli=build/default/src/cli/vorlaks-decode
if [[ ! -x $app ]]; then
  # The window is not built yet: show the command-line decoder on an example report.
  "$cli" "METAR UUEE 151230Z 24005MPS 200V280 9999 -SHRA BKN020CB 05/M02 Q1013 NOSIG"
  exit 0
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: the window needs X11 or Wayland (try: xvfb-run make run)." >&2
  exit 1
fi
exec "$app" "$@"
