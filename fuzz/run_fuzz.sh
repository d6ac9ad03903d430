#!/usr/bin/env bash
# Runs every fuzz driver built in BUILD/fuzz for SECONDS each and prints the
# executions per second and the total executions of each.
#   fuzz/run_fuzz.sh BUILD SECONDS
# The corpus each driver grows is kept in BUILD/corpus/NAME; the seeds come
# from fuzz/corpus/NAME, the example models and the test airfoils, all inside
# the repository. Inputs that break an invariant or crash are written to
# BUILD/findings/.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}
# Faster allocations: no fill of new blocks, short allocation stacks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:malloc_context_size=4}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# The airfoil driver takes a leading byte for the kind of file (0x80 "dat",
# 0x81 "koo", 0x82 "pro", each also run through the whole operation); the
# airfoil files are given it here.
prefixed_airfoils() {
  local out="$build/seeds/airfoil" f byte
  rm -rf "$out"
  mkdir -p "$out"
  for f in tests/data/airfoils/*; do
    [ -f "$f" ] || continue
    case $f in
      *.dat) byte='\200' ;;
      *.koo) byte='\201' ;;
      *.pro) byte='\202' ;;
      *) continue ;;
    esac
    { printf "$byte"; cat "$f"; } >"$out/$(basename "$f")"
  done
  printf '%s\n' "$out"
}

seeds() {
  local dirs=("fuzz/corpus/$1")
  case $1 in
    model_file) dirs+=(examples) ;;
    airfoil) dirs+=("$(prefixed_airfoils)") ;;
  esac
  for d in "${dirs[@]}"; do [ -d "$d" ] && printf '%s\n' "$d"; done
}

max_len() {
  case $1 in
    readings) echo 128 ;;
    model_file) echo 1024 ;;
    native_model_file) echo 16384 ;;
    lattice) echo 256 ;;
    *) echo 2048 ;;
  esac
}

mkdir -p "$build/findings"
status=0
summary=()
for driver in "$build"/fuzz/fuzz_*; do
  [ -x "$driver" ] || continue
  name=$(basename "$driver")
  name=${name#fuzz_}
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  log="$build/findings/$name.log"
  mapfile -t seed_dirs < <(seeds "$name")
  # A dictionary of the format's words, where the format has one.
  dict=()
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  echo "== $name: $seconds s"
  "$driver" -max_total_time="$seconds" -max_len="$(max_len "$name")" -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$build/findings/$name-" "$corpus" "${seed_dirs[@]}" >"$log" 2>&1
  rc=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if [ $rc -ne 0 ]; then
    status=1
    line="$name: FINDING after ${execs:-?} executions (see $log and $build/findings/)"
    grep -E 'invariant failed|ERROR: AddressSanitizer|runtime error|SUMMARY' "$log" | head -5
  else
    line="$name: ${execs:-?} executions, ${rate:-?} exec/s, no finding"
  fi
  echo "$line"
  summary+=("$line")
done
echo "== summary"
printf '%s\n' "${summary[@]}"
exit $status
