/*
 * Small helpers for building the map's templates: a popup text line without a localizer, and a
 * scale equal in x and y.
 */
#include "planets/SpaceMapParts.h"

#include "engine/core/GameObject.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupTemplates.h"

namespace SpaceMapParts {

engine::Text* PopupValue(engine::RectTransform& window, engine::Vector2 position, engine::Vector2 size,
                         float fontSize) {
  engine::Text* text = PopupTemplates::AddText(window, "", position, size, fontSize);
  // The label must lose its LocalizeText, since its text comes from code and not from a key.
  if (auto* localize = text->game_object()->get_component<LocalizeText>())
    text->game_object()->remove_component(localize);
  return text;
}

void SetUniformScale(engine::Transform& transform, float scale) { transform.set_local_scale({scale, scale, 1}); }

}  // namespace SpaceMapParts
