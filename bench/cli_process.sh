#!/usr/bin/env bash
# Wall time of whole trimmora-cli processes: start, load, calculate, print.
# Usage: bench/cli_process.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-200}
cli="$build/cli/trimmora-cli"
model="$(dirname "$0")/../examples/thermik4.dam"
# The cost of starting any process here, for comparison.
start=$(date +%s%N)
for ((i = 0; i < runs; i++)); do /bin/true; done
end=$(date +%s%N)
awk -v t=$((end - start)) -v n="$runs" 'BEGIN { printf "/bin/true                 mean wall time over %d runs: %.2f ms\n", n, t / n / 1e6 }'
for mode in "calc" "calc --json"; do
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$cli" $mode "$model" >/dev/null; done
  end=$(date +%s%N)
  awk -v t=$((end - start)) -v n="$runs" -v m="$mode" \
    'BEGIN { printf "trimmora-cli %-12s mean wall time over %d runs: %.2f ms\n", m, n, t / n / 1e6 }'
done
