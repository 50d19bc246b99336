/*
 * Clamps one alpha value, remembers it and writes it to the icon and the label, skipping an absent
 * one.
 */
#include "board/CoinObjectInfoAlpha.h"

#include <algorithm>

#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextMesh.h"

void CoinObjectInfoAlpha::SetAlpha(float value) {
  alpha = std::clamp(value, 0.f, 1.f);
  if (engine::SpriteRenderer* icon = coinIco.get()) icon->set_alpha(alpha);
  if (engine::TextMesh* label = text.get()) label->set_alpha(alpha);
}
