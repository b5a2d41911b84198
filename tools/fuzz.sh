#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer into build-fuzz/ and runs each
# for a bounded time (TARNOVEX_FUZZ_SECONDS, default 30), starting from the
# sample episode's files and the kept findings. A crash, a sanitizer report,
# a time-out or an allocation past the limit fails the run; its input is left
# in build-fuzz/findings/NAME/. To keep one: minimise it with
#   build-fuzz/fuzz/fuzz_NAME -minimize_crash=1 -runs=100000 FILE
# and copy the result into tests/fuzz/regressions/NAME/ (replayed by every build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${TARNOVEX_FUZZ_DIR:-$root/build-fuzz}
seconds=${TARNOVEX_FUZZ_SECONDS:-30}
"$root/tools/build.sh" "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTARNOVEX_FUZZ=ON

export TARNOVEX_HEADLESS=1 TARNOVEX_FUZZ_DATA="$dir"
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_one() {
  local name=$1 seeds options
  local corpus=$dir/corpus/$name findings=$dir/findings/$name log=$dir/findings/$name.log
  rm -rf "$corpus" "$findings"
  mkdir -p "$corpus" "$findings" "$root/tests/fuzz/regressions/$name"
  seeds=$(awk -v n="$name" '$1 == n { for (i = 2; i <= NF; i++) print $i }' "$root/tests/fuzz/seeds.txt")
  options=$(awk -v n="$name" '$1 == n { for (i = 2; i <= NF; i++) print $i }' "$root/tests/fuzz/options.txt")
  for s in $seeds; do
    if [ -d "$dir/Data/$s" ]; then find "$dir/Data/$s" -type f -exec cp {} "$corpus/" \; ; else cp "$dir/Data/$s" "$corpus/"; fi
  done
  # shellcheck disable=SC2086 # one option a word
  if "$dir/fuzz/fuzz_$name" $options -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=2048 -timeout=10 \
       -seed=1 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$root/tests/fuzz/regressions/$name" >"$log" 2>&1; then
    awk -v n="$name" '/stat::number_of_executed_units/ { runs = $2 } /stat::average_exec_per_sec/ { rate = $2 }
      END { printf "fuzz %-14s %10d runs %8d exec/s  ok\n", n, runs, rate }' "$log"
  else
    echo "fuzz $name FAILED: $(grep -m1 -E 'ERROR|SUMMARY|Timeout|out-of-memory|deadly signal' "$log" || echo 'see log')"
    echo "  input kept in $findings/, log $log"
    return 1
  fi
}
export -f run_one
export root dir seconds

# A demo recorded by one compiler replays the same with the other: the shipped
# demos' end states, checked by the default build's tests, hold in this build.
demos=0
if (cd "$dir" && TARNOVEX_TEST_BIN="$dir" ASAN_OPTIONS=abort_on_error=1:detect_leaks=0 \
      "$dir/fuzz/demo_replay_tests" >"$dir/demo-replay.log" 2>&1); then
  echo "demos: the shipped demos end as written with clang"
else
  echo "demos FAILED with clang: see $dir/demo-replay.log"; demos=1
fi

names=$(ls "$dir/fuzz" | sed -n 's/^fuzz_//p' | sort)
jobs=$(( $(nproc) > 2 ? $(nproc) / 2 : 1 ))
summary=$dir/findings/summary.txt
mkdir -p "$dir/findings"
printf '%s\n' $names | xargs -P "$jobs" -I{} bash -c 'run_one {}' | tee "$summary" || true
passed=$(grep -c ' ok$' "$summary" || true)
failed=$(grep -c 'FAILED' "$summary" || true)
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ] && [ "$demos" -eq 0 ]
