#!/usr/bin/env bash
# Takes docs/screenshot.png: the window on a virtual X screen, used as a user uses it: a
# bulletin loaded from the command line, then the station typed into its box and "Найти"
# and "Сводка" clicked.
#
#   scripts/screenshot.sh [BUILD_DIR]     (default build/default; only the window is built)
#
# BULLETIN and STATION choose another file and station; FULL=0 leaves the full-decoding mode
# off (F2 turns it on before "Сводка"; the window runs with settings of its own, so the
# user's stay as they are). CHART=1 takes docs/chart.png instead: F3 after "Найти", and the
# chart window with the mouse at HOVER per cent of the charts' width (default 5), for a real
# day of Singapore Changi unless BULLETIN and STATION say otherwise.
# Needs Debian's xvfb, imagemagick, x11-utils and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
chart=${CHART:-0}
if [[ $chart == 1 ]]; then
  bulletin=${BULLETIN:-data/bulletins/assembled_wsss_day.txt}
  station=${STATION:-WSSS}
  out=docs/chart.png
  screen=1280x1024  # the chart window is 900 x 800
else
  bulletin=${BULLETIN:-data/bulletins/assembled_russia_cis_cp1251_crlf.txt}
  station=${STATION:-UHHH}
  out=docs/screenshot.png
  screen=1024x768
fi
full=${FULL:-1}
hover=${HOVER:-5}

for tool in xvfb-run import xwininfo xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "screenshot.sh: $tool is missing (Debian packages xvfb, imagemagick, x11-utils and xdotool)" >&2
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
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT

# The window has the X screen to itself (no window manager, so no frame); keys go to the
# window under the pointer.
xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24 -dpi 96" \
  bash -c '
    set -euo pipefail
    app=$1 bulletin=$2 station=$3 out=$4 full=$5 settings=$6 chart=$7 hover=$8
    XDG_CONFIG_HOME=$settings "$app" "$bulletin" &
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
    # Where the window stands: WxH+X+Y. Controls are placed from its top left corner.
    IFS="x+" read -r _ _ left top <<<"$geometry"
    click() { xdotool mousemove --sync $((left + $1)) $((top + $2)) click 1; }
    sleep 1  # until the bulletin is in the file box
    click 44 82     # the station-code box
    xdotool type --delay 20 "$station"
    click 45 108    # "Найти"
    if [[ $chart == 1 ]]; then
      xdotool key F3  # "График"
      # The chart window, titled after the station; wait until it is mapped.
      geometry=
      for _ in $(seq 50); do
        geometry=$(xwininfo -root -tree | grep -F "\"График $station" | grep -v " 1x1+" | head -n 1 | awk '\''{print $(NF-1)}'\'' || true)
        [[ -n $geometry ]] && break
        sleep 0.2
      done
      [[ -n $geometry ]] || { echo "screenshot.sh: the chart window did not appear" >&2; exit 1; }
      IFS="x+" read -r width height left top <<<"$geometry"
      sleep 1  # until the charts are drawn
      # Over the top chart, at HOVER of its width, so that the line below tells a report.
      xdotool mousemove --sync $((left + 60 + (width - 120) * hover / 100)) $((top + 120))
    else
      [[ $full == 1 ]] && xdotool key F2  # "Полная расшифровка"
      click 45 172    # "Сводка"
      xdotool mousemove 0 0
    fi
    sleep 1  # until the window is drawn
    timeout 30 import -window root -crop "$geometry" +repage "$out"
  ' screenshot "$app" "$bulletin" "$station" "$out" "$full" "$settings" "$chart" "$hover"

echo "Wrote $out"
