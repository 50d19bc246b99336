#!/usr/bin/env bash
# Redraws the README's screenshots (docs/screenshots/) from the board's screenshot tests, which play the real
# game headless and draw its frames as a --screenshot run does.
# BUILD_DIR picks the build folder; extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh "$@"
BUILD_DIR=${BUILD_DIR:-build}
GLIMMORA_SHOTS_DIR="$PWD/docs/screenshots" "$BUILD_DIR/tests/test_board" --gtest_filter='BoardScreenshots.*'
