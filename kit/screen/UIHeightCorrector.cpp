/*
 * Turns the usable area into panel anchors, for the listed panels through Refresh or for a single
 * one through CorrectPanelSize. Both go through the shared handle to the corrector that woke last
 * and do nothing without one.
 */
#include "kit/screen/UIHeightCorrector.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"

UIHeightCorrector::Area UIHeightCorrector::UsableArea() {
  const engine::Vector2 screen = engine::Display::screen_size();
  return {0, 0, screen.x, screen.y};
}

void UIHeightCorrector::Fit(engine::RectTransform& panel, Area area, float w, float h) {
  if (w <= 0 || h <= 0) return;
  const float banner = 0;
  // Anchors are fractions of the screen: an area 1000 high on a screen 1000 high gives a lower
  // edge of 1 - 1 = 0.
  panel.set_anchor_min({0, 1 - (area.yMin + area.height) / h + banner / h});
  // An area within one unit of the screen's height zeroes the field itself, so the upper edge
  // lands on 1 and later fits go without the offset too.
  if (std::abs(area.height - h) <= 1) anchorOffsetMaxY = 0;
  panel.set_anchor_max({(area.xMin + area.width) / w, (area.yMin + area.height) / h + anchorOffsetMaxY});
}

void UIHeightCorrector::RefreshSizeOfPanelsArray() {
  const engine::Vector2 screen = engine::Display::screen_size();
  const Area area = UsableArea();
  for (auto& panel : panels)
    if (panel && panel->game_object()->active_in_hierarchy()) Fit(*panel, area, screen.x, screen.y);
}

void UIHeightCorrector::Refresh() {
  if (UIHeightCorrector* corrector = current.get()) {
    corrector->RefreshSizeOfPanelsArray();
    engine::RectTransform::force_update_canvases();
  }
}

void UIHeightCorrector::CorrectPanelSize(engine::RectTransform& panel) {
  UIHeightCorrector* corrector = current.get();
  if (!corrector) return;
  const engine::Vector2 screen = engine::Display::screen_size();
  corrector->Fit(panel, UsableArea(), screen.x, screen.y);
}
