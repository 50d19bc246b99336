#!/usr/bin/env bash
# Regenerates the game's art and sounds with our own generators (tools/artgen, tools/soundgen):
# builds them into build-tools/ and draws into assets/, with contact sheets in docs/art/.
#   scripts/gen-assets.sh          regenerate in place
#   scripts/gen-assets.sh --check  regenerate into a temporary folder and fail if anything differs
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD_DIR=${TOOLS_BUILD_DIR:-build-tools}
gen=()
command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" "${gen[@]}" -DGLIMMORA_TOOLS=ON -DGLIMMORA_BENCH=OFF >/dev/null
else
  cmake -S . -B "$BUILD_DIR" -DGLIMMORA_TOOLS=ON >/dev/null
fi
cmake --build "$BUILD_DIR" --target artgen soundgen -j "$(nproc)"

if [ "${1:-}" = "--check" ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  # The generators write pictures, clips and their lists; the data files beside them are copied as they are.
  cp -r assets "$out/assets"
  cp -r docs/art "$out/sheets"
  "$BUILD_DIR/tools/artgen" "$out/assets" "$out/sheets"
  "$BUILD_DIR/tools/soundgen" "$out/assets"
  diff -r assets "$out/assets"
  diff -r docs/art "$out/sheets"
  echo "gen-assets: assets/ and docs/art/ are what the generators draw"
else
  "$BUILD_DIR/tools/artgen" assets docs/art
  "$BUILD_DIR/tools/soundgen" assets
fi
