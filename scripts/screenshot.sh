#!/usr/bin/env bash
# Takes docs/screenshot.png: the window on a virtual X screen, with a bulletin loaded from
# the command line, a station's report found and decoded.
#
#   scripts/screenshot.sh [BUILD_DIR]     (default build/default; only the window is built)
#
# BULLETIN and STATION choose another file and station. Needs Debian's xvfb, imagemagick and x11-utils.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
bulletin=${BULLETIN:-data/bulletins/assembled_russia_cis_cp1251_crlf.txt}
station=${STATION:-UHHH}
out=docs/screenshot.png

for tool in xvfb-run import xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "screenshot.sh: $tool is missing (Debian packages xvfb, imagemagick and x11-utils)" >&2
    exit 1
  fi
done
if [[ ! -r $bulletin ]]; then
  echo "screenshot.sh: cannot read the bulletin $bulletin" >&2
  exit 1
fi

cmake --build "$build" --target vorlaks
app=$build/src/app/vorlaks
mkdir -p "$(dirname "$out")"

# The window has the X screen to itself (no window manager, so no frame). The program reads
# VORLAKS_DEMO_STATION only for this: it types the station, then presses "Найти" and "Сводка".
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96" \
  bash -c '
    set -euo pipefail
    app=$1 bulletin=$2 station=$3 out=$4
    VORLAKS_DEMO_STATION=$station "$app" "$bulletin" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    # The window is the one of class "Vorlaks" larger than a pixel; wait until it is mapped.
    geometry=
    for _ in $(seq 50); do
      geometry=$(xwininfo -root -tree | awk '\''/\("vorlaks" "Vorlaks"\)/ && $0 !~ / 1x1\+/ {print $(NF-1); exit}'\'')
      [[ -n $geometry ]] && break
      sleep 0.2
    done
    [[ -n $geometry ]] || { echo "screenshot.sh: the window did not appear" >&2; exit 1; }
    sleep 2  # until it has loaded, searched, decoded and drawn
    timeout 30 import -window root -crop "$geometry" +repage "$out"
  ' screenshot "$app" "$bulletin" "$station" "$out"

echo "Wrote $out"
