#!/usr/bin/env bash
# Runs each fuzz target in turn, one process at a time, for SECONDS seconds each:
#   scripts/fuzz.sh SECONDS [TARGET ...]
# The targets are built by the fuzz preset (make fuzz / make fuzz-smoke). Each target
# keeps its growing corpus in build/fuzz/corpus/TARGET, starts from the seeds that
# scripts/fuzz-seeds.sh makes, and leaves any crashing input in build/fuzz/artifacts.
# Prints executions, coverage and corpus size per target; exits non-zero on the first
# target that finds a crash or a broken invariant.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:?usage: scripts/fuzz.sh SECONDS [TARGET ...]}"
shift
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  targets=(pass_utf8_fuzz pass_code_points_fuzz pass_unrecognised_fuzz conversions_fuzz
           report_text_fuzz station_search_fuzz bulletin_split_fuzz stations_tables_fuzz
           fetch_inputs_fuzz)
fi

bin=build/fuzz/fuzz
[[ -d build/fuzz/seeds ]] || bash scripts/fuzz-seeds.sh
mkdir -p build/fuzz/logs build/fuzz/artifacts

for t in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$t"
  log="build/fuzz/logs/$t.log"
  mkdir -p "$corpus"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="build/fuzz/artifacts/$t-")
  [[ $t == pass_* ]] && options+=(-dict=fuzz/metar.dict)
  echo "fuzz: $t for ${seconds}s"
  status=0
  "$bin/$t" "${options[@]}" "$corpus" "build/fuzz/seeds/$t" >"$log" 2>&1 || status=$?
  if [[ $status -ne 0 ]]; then
    tail -n 60 "$log"
    echo "fuzz: $t FAILED (status $status); inputs in build/fuzz/artifacts, log in $log"
    exit 1
  fi
  done_line="$(grep -aE '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)"
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  cov="$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$done_line")"
  ft="$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$done_line")"
  corp="$(sed -nE 's/.* corp: ([0-9]+\/[0-9]+[a-zA-Z]*).*/\1/p' <<<"$done_line")"
  echo "fuzz: $t ok: executions $execs, cov $cov, ft $ft, corpus $corp"
done
