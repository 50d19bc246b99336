#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Builders of the space map's templates: parts centred on their parent, pictures and labels.
namespace SpaceMapParts {

engine::RectTransform* Part(const char* name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size);
// A picture keeping its aspect; `art` names its sprite (none: set later).
engine::ui::Image* Picture(engine::RectTransform& rect, const char* art, bool takesTouches);
// One line of centred text that is not translated.
engine::Text* Label(engine::RectTransform& rect, float fontSize, engine::Color color);
// A popup's text line set from code: the popup templates' text without its translation.
engine::Text* PopupValue(engine::RectTransform& window, engine::Vector2 position, engine::Vector2 size,
                         float fontSize);
void SetUniformScale(engine::Transform& transform, float scale);

}  // namespace SpaceMapParts
