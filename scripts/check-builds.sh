#!/usr/bin/env bash
# Builds and tests the project the ways a user may build it without the presets:
#   scripts/check-builds.sh no-qt   cmake's default generator, no Qt: the libraries, the
#                                   command line and their tests only
#   scripts/check-builds.sh plain   cmake -S . -B build && cmake --build build && ctest, as
#                                   most CMake users type it (the window included)
# Each build has a folder of its own under build/; it is kept, so a second run is quick.
set -euo pipefail
cd "$(dirname "$0")/.."

kind="${1:?usage: scripts/check-builds.sh no-qt|plain}"
case "$kind" in
  no-qt) options=(-DVORLAKS_BUILD_APP=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON) ;;
  plain) options=() ;;
  *) echo "check-builds: unknown build '$kind' (no-qt or plain)" >&2; exit 2 ;;
esac

dir="build/$kind"
# No CMAKE_GENERATOR from the environment either: the default generator is the point.
env -u CMAKE_GENERATOR cmake -S . -B "$dir" "${options[@]}"
cmake --build "$dir" -j2
ctest --test-dir "$dir" -j2 --output-on-failure
