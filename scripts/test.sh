#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# BUILD_DIR picks the build folder; extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh "$@"
BUILD_DIR=${BUILD_DIR:-build}
ctest --test-dir "$BUILD_DIR" --no-tests=error --output-on-failure -j "$(nproc)"
