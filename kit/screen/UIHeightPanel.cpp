/*
 * Looks up its RectTransform when it has none, then has the corrector fit it at each enabling.
 */
#include "kit/screen/UIHeightPanel.h"

#include "engine/core/GameObject.h"
#include "kit/screen/UIHeightCorrector.h"

void UIHeightPanel::on_enable() {
  if (!rect) rect = engine::Handle<engine::RectTransform>(game_object()->get_component<engine::RectTransform>());
  if (rect) UIHeightCorrector::CorrectPanelSize(*rect);
}
