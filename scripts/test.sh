#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, then
# says how many tests were skipped and why.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Debug -DOB_SANITIZE=ON >/dev/null
cmake --build build/check -j"$(nproc)"
cd build/check

# The tests ctest reports as skipped, each with the reason its output gives: GoogleTest's
# "FILE:LINE: Skipped" followed by the message, or a script's "skipped: REASON".
report_skipped() {
    local names
    names=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$1")
    if [ -z "$names" ]; then
        echo "No test was skipped."
        return
    fi
    echo "$(printf '%s\n' "$names" | wc -l) tests were skipped:"
    awk -v names="$names" '
        BEGIN { split(names, list, "\n"); for (i in list) wanted[list[i]] = 1 }
        /^[0-9]+\/[0-9]+ Test: / { name = $3; reason = ""; next }
        /: Skipped$/ { if ((getline line) > 0 && line !~ /^\[/) reason = line; next }
        /^skipped: / { reason = substr($0, 10); next }
        /^Skip regular expression found in output/ {
            if (name in wanted) printf "  %s: %s\n", name, (reason == "" ? "no reason given" : reason)
        }
    ' Testing/Temporary/LastTest.log | sort
}

status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$(nproc)" |
    tee ctest-output.txt || status=$?
echo
report_skipped ctest-output.txt
[ "$status" -eq 0 ] || exit "$status"

# The fuzz targets, each for a bounded time (OB_FUZZ_SECONDS), in a clang build of their own.
bash ../../scripts/fuzz.sh
