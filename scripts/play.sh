#!/usr/bin/env bash
# Installs what is missing, builds the game (not its tests) and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD_TARGET=glimmora scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
exec "$BUILD_DIR/glimmora" "$@"
