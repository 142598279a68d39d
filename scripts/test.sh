#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Debug -DOB_SANITIZE=ON >/dev/null
cmake --build build/check -j"$(nproc)"
cd build/check
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$(nproc)"
bash ../../scripts/fuzz.sh
