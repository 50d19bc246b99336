#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// What the space map's templates add to the widget kit's parts, pictures and labels (kit/helpers/PlainWidgets).
namespace SpaceMapParts {

// A popup's text line set from code: the popup templates' text without its translation.
engine::Text* PopupValue(engine::RectTransform& window, engine::Vector2 position, engine::Vector2 size, float fontSize);
void SetUniformScale(engine::Transform& transform, float scale);

}  // namespace SpaceMapParts
