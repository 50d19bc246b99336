#!/usr/bin/env bash
# Builds the benchmark programs and runs every one in BUILD_DIR/bench/ (default build/bench/), one after another,
# printing their figures; a figure of the game ends with what it measured (the board, the saves written, the
# renderer). Each program is a process of its own, so no program's peak memory shows in another's. Arguments go to
# each program (say --benchmark_filter=Headless). A program that fails is named at the end and makes the script
# fail; the others still run.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-4}
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  gen=()
  command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)
  cmake -S . -B "$BUILD_DIR" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
fi
# Every program under bench/, whatever it is called: a new *_bench.cpp is picked up by the glob in CMake.
targets=$(cmake --build "$BUILD_DIR" --target help 2>/dev/null | sed -n 's/^\([A-Za-z0-9_]*_bench\)[: ].*/\1/p' | sort -u)
[ -n "$targets" ] || { echo "bench.sh: no benchmark programs in $BUILD_DIR" >&2; exit 1; }
# shellcheck disable=SC2086
nice cmake --build "$BUILD_DIR" -j "$JOBS" --target $targets || exit 1

# The window figures draw off-screen unless a display is asked for.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
failed=()
for program in "$BUILD_DIR"/bench/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" "$@" || failed+=("$(basename "$program")")
done
# The window's frames once more on a virtual X display, where the renderer is the machine's own GL (software GL
# without a graphics card) and every pixel filled costs; skipped without xvfb-run.
if command -v xvfb-run >/dev/null 2>&1 && [ -x "$BUILD_DIR/bench/window_bench" ]; then
  echo "== window_bench on a virtual X display"
  SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" "$BUILD_DIR/bench/window_bench" "$@" ||
    failed+=("window_bench on X")
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "bench.sh: failed: ${failed[*]}" >&2
  exit 1
fi
