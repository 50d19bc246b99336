#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

// The root of a stand-in's screen over the game's canvases (an ad, a consent question): kept across scenes, on the
// 1080 x 1920 reference, with a backdrop that takes every touch the overlay's own controls do not.
engine::RectTransform* OpenOverlayCanvas(const char* name, int sortingOrder, engine::Color backdrop);

// A centred white label that lets touches through.
engine::Text* AddOverlayText(engine::Transform* parent, const char* name, const std::string& text,
                             engine::Vector2 position, engine::Vector2 size, float fontSize);

// A flat button of one colour with a centred label; the caller joins its click.
engine::Button* AddOverlayButton(engine::Transform* parent, const char* name, const std::string& label,
                                 engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                 engine::Color labelColor = engine::Color::white());

}  // namespace platform
