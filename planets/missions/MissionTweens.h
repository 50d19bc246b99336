#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

// Tweens of the missions' widgets that the engine has no helper for; each dies with its widget and is keyed by
// the widget's transform, so killing the transform's tweens stops them too.
namespace MissionTweens {

engine::Tween AnchoredY(engine::RectTransform& rect, float y, float duration);
engine::Tween Colour(engine::Graphic& graphic, engine::Color end, float duration);
engine::Tween Alpha(engine::Graphic& graphic, float alpha, float duration);

}  // namespace MissionTweens
