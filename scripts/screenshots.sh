#!/usr/bin/env bash
# Redraws the README's screenshots (docs/screenshots/) from the screenshot tests, which play the real game headless
# and draw its frames as a --screenshot run does: the board's, and the later screens' (the space map, a later
# planet's board, an event world, a reward planet's board).
# BUILD_DIR picks the build folder; extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh "$@"
BUILD_DIR=${BUILD_DIR:-build}
GLIMMORA_SHOTS_DIR="$PWD/docs/screenshots" "$BUILD_DIR/tests/test_board" --gtest_filter='BoardScreenshots.*'
late=$(mktemp -d)
trap 'rm -rf "$late"' EXIT
GLIMMORA_SHOTS_DIR="$late" "$BUILD_DIR/tests/test_planets" \
  --gtest_filter='LateScreens.EveryPlanetAndControlOfTheSpaceMapComesIntoViewWhole:LateScreens.TheBoardsOfLaterPlanetsShowTheirPanelsWhole'
GLIMMORA_SHOTS_DIR="$late" "$BUILD_DIR/tests/test_events_world" \
  --gtest_filter='WorldGround.*:Windows/RewardPlanetArt.TheBoardShowsOnceItsArtIsInWithEveryPictureDrawable/540x960'
cp "$late/late-map-top.png" docs/screenshots/space-map.png
cp "$late/late-board-planet-3.png" docs/screenshots/board-planet-3.png
cp "$late/world-ground-ocean.png" docs/screenshots/event-world.png
cp "$late/reward-planet-board-540.png" docs/screenshots/reward-planet.png
