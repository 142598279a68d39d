#!/usr/bin/env bash
# Regenerates the reference pages of docs/ from the registry and the menus of a freshly started
# headless host: actions.md and options-menu.md.
#   scripts/gen-docs.sh [OWLHOST [DIR]]
# Without OWLHOST it builds owlhost in build/release first; DIR (docs/ by default) is where the pages
# are written, so a test can compare a fresh generation with the pages kept.
set -euo pipefail
cd "$(dirname "$0")/.."
owlhost=${1:-}
out=${2:-docs}
if [ -z "$owlhost" ]; then
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DOB_TESTS=OFF -DOB_BENCH=OFF >/dev/null
    cmake --build build/release -j"$(nproc)" --target owlhost >/dev/null
    owlhost=build/release/owlhost
fi
# The owner's login, so that the reference lists the commands registered for that login only too
# (marked as such) and does not depend on who generates it.
owner=hpelmore
"$owlhost" --login "$owner" actions --markdown >"$out/actions.md.new"
"$owlhost" --login "$owner" menu --markdown >"$out/options-menu.md.new"
mv "$out/actions.md.new" "$out/actions.md"
mv "$out/options-menu.md.new" "$out/options-menu.md"
echo "$out/actions.md and $out/options-menu.md generated with $owlhost"
