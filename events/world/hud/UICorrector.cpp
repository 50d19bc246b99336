#include "events/world/hud/UICorrector.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"

engine::Rect UICorrector::GetSafeArea() {
  const engine::Vector2 screen = engine::Display::screen_size();
  return {0, 0, screen.x, screen.y};
}

void UICorrector::Refresh() {
  UICorrector* corrector = current.get();
  if (!corrector) return;
  corrector->RefreshSizeOfPanelsArray();
  engine::RectTransform::force_update_canvases();
}

void UICorrector::CorrectPanelSize(engine::RectTransform& panel) {
  if (UICorrector* corrector = current.get()) corrector->SetNewValuesForPanel(GetSafeArea(), panel, 0);
}

void UICorrector::RefreshSizeOfPanelsArray() {
  const engine::Rect area = GetSafeArea();
  for (const engine::Handle<engine::RectTransform>& panel : panels)
    if (panel && panel->game_object()->active_in_hierarchy()) SetNewValuesForPanel(area, *panel, 0);
}

void UICorrector::SetNewValuesForPanel(engine::Rect area, engine::RectTransform& panel, float sizeBanner) {
  const engine::Vector2 screen = engine::Display::screen_size();
  if (screen.x <= 0 || screen.y <= 0) return;
  const float right = area.x + area.width;
  const float top = area.y + area.height;
  const engine::Vector2 anchorMin{0, 1 - top / screen.y + sizeBanner / screen.y};
  // A safe area as tall as the screen needs no offset, from then on.
  if (std::fabs(area.height - screen.y) < 1) anchorOffsetMaxY = 0;
  const engine::Vector2 anchorMax{right / screen.x, top / screen.y + anchorOffsetMaxY};
  panel.set_anchors(anchorMin, anchorMax);
}
