#!/usr/bin/env bash
# Runs every benchmark of the Release build.
set -euo pipefail
cd "$(dirname "$0")/.."
for b in build/default/bench/*_bench; do
  [[ -x $b ]] && "$b" --benchmark_counters_tabular=true
done
