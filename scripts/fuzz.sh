#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ in build/fuzz and runs each for a bounded time.
#   OB_FUZZ_SECONDS  seconds per target at most (default 60)
#   OB_FUZZ_SEED     libFuzzer's seed (default 1, repeatable; 0 for a random one)
#   OB_FUZZ_RUNS     inputs per target (default 40000; -1 for as many as the time allows)
#   OB_FUZZ_TARGETS  the targets to run (default: all)
#   OB_FUZZ_ARGS     more libFuzzer options, e.g. "-fork=4" or "-runs=10000000"
# Each target starts from its seeds in fuzz/seeds/; the sample projects of ../shared/rpp-samples
# are added to the chunk and project-file targets when present. What a target learns stays in
# build/fuzz/corpus/; an input that breaks a property is kept as build/fuzz/findings/<target>/crash-*
# and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/install-deps.sh

seconds=${OB_FUZZ_SECONDS:-60}
# A fixed seed and a bounded number of runs make a run repeatable: the test command's run finds what
# this machine's run found, no more. OB_FUZZ_SEED=0 explores with a random seed; OB_FUZZ_RUNS=-1 runs
# until the time is up.
seed=${OB_FUZZ_SEED:-1}
runs=${OB_FUZZ_RUNS:-40000}
targets=${OB_FUZZ_TARGETS:-"razor_text vis_flags stored_values project_file"}
build=build/fuzz

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOB_FUZZ=ON -DOB_TESTS=OFF -DOB_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target $(printf 'fuzz_%s ' $targets)

samples=""
if [ -d ../shared/rpp-samples ]; then
  samples="$root/$build/samples"
  rm -rf "$samples" && mkdir -p "$samples"
  find ../shared/rpp-samples -name '*.rpp' -exec cp {} "$samples/" \;
fi

# The store target writes its ini file under TMPDIR: memory is much faster than disk. libFuzzer ends
# without running destructors, so the folder goes here.
scratch=$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/owl-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

failed=()
for target in $targets; do
  corpus="$root/$build/corpus/$target"
  findings="$root/$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  extra=()
  case "$target" in
    vis_flags | project_file) [ -n "$samples" ] && extra+=("$samples") ;;
  esac
  echo "== fuzz_$target for ${seconds}s"
  # shellcheck disable=SC2086
  if ! (cd "$findings" && "$root/$build/fuzz/fuzz_$target" "$corpus" "$root/fuzz/seeds/$target" "${extra[@]}" \
        -max_len=4096 -timeout=10 -rss_limit_mb=2048 -max_total_time="$seconds" -seed="$seed" -runs="$runs" \
        -print_final_stats=1 \
        ${OB_FUZZ_ARGS:-} 2>"$findings/log"); then
    failed+=("$target")
    tail -n 40 "$findings/log" >&2
  else
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$findings/log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found a fault in: ${failed[*]} (inputs in $build/findings/)" >&2
  exit 1
fi
echo "fuzzing: no finding in ${targets// /, }"
