#!/usr/bin/env bash
# Regenerates the window pictures under docs/images: owlhost runs each scenario in examples/ that
# takes a screenshot (`gui screenshot WINDOW FILE`), and the scenario writes its own pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DOB_TESTS=OFF -DOB_BENCH=OFF >/dev/null
cmake --build build/release -j"${JOBS:-$(nproc)}" --target owlhost
mkdir -p docs/images
for scenario in examples/*.scenario; do
  grep -q '^gui screenshot ' "$scenario" || continue
  echo "$scenario"
  ./build/release/owlhost run "$scenario" >/dev/null
done
