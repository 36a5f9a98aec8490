#!/usr/bin/env bash
# Runs the libFuzzer programs of build-fuzz/ for a while, one process per target, all at
# once (at most JOBS at a time), each on its working corpus build-fuzz/work/NAME seeded from
# fuzz/corpus/NAME. Inputs that fail land in build-fuzz/findings/NAME/; the executions of
# each run are in build-fuzz/findings/NAME.log.
#   fuzz/run_fuzzers.sh [SECONDS] [JOBS] [NAME...]     (default: 600 seconds, 6 jobs, every target)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
jobs=${2:-6}
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(cp932_codec comment_file comment_round_trip settings_file win_ini_extensions
                                     lha_header lha_extract dirkit_enumeration)
export ASAN_OPTIONS="detect_leaks=1:suppressions=$here/tools/asan.supp"
export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run() {
  local name=$1
  mkdir -p "$here/build-fuzz/work/$name" "$here/build-fuzz/findings/$name"
  "$here/build-fuzz/bin/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$here/build-fuzz/findings/$name/" \
      "$here/build-fuzz/work/$name" "$here/fuzz/corpus/$name" > "$here/build-fuzz/findings/$name.log" 2>&1 \
    && echo "$name: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$here/build-fuzz/findings/$name.log")" \
    || echo "$name: FAILED, see build-fuzz/findings/$name.log"
}
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run "$name" &
done
wait
