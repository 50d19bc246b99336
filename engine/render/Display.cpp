/*
 * Holds one process-wide set of screen size, font metrics and renderer that the static accessors
 * share. Setting a different size or metrics, or resetting, reports a change everywhere; setting
 * the renderer does not.
 */
#include "engine/render/Display.h"

#include "engine/core/TreeChanges.h"
#include "engine/render/NullFontMetrics.h"

namespace engine {
namespace {

struct DisplayState {
  Vector2 screen_size{540, 960};
  // Not owned: whoever sets it must keep it alive until it is replaced or reset.
  const IFontMetrics* font_metrics = nullptr;
  IRenderer* renderer = nullptr;
};

DisplayState& state() {
  static DisplayState s;
  return s;
}

const NullFontMetrics& null_metrics() {
  static NullFontMetrics metrics;
  return metrics;
}

}  // namespace

Vector2 Display::screen_size() { return state().screen_size; }
void Display::set_screen_size(Vector2 size) {
  // An equal size returns early, so setting it repeatedly reports no change.
  if (size == state().screen_size) return;
  state().screen_size = size;
  TreeChanges::changed_everywhere();
}

const IFontMetrics& Display::font_metrics() {
  return state().font_metrics ? *state().font_metrics : null_metrics();
}
void Display::set_font_metrics(const IFontMetrics* metrics) {
  if (metrics == state().font_metrics) return;
  state().font_metrics = metrics;
  TreeChanges::changed_everywhere();
}

IRenderer* Display::renderer() { return state().renderer; }
void Display::set_renderer(IRenderer* renderer) { state().renderer = renderer; }


void Display::reset() {
  state() = DisplayState{};
  TreeChanges::changed_everywhere();
}

}  // namespace engine
