#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene2d/SpriteRenderer.h"

// One alpha and one sorting for a set of sprites: the active sprites of its object and its children.
class SpriteGroup : public engine::Component {
  ENGINE_COMPONENT(SpriteGroup, "GuiScripts.SpriteGroup")

 public:
  std::vector<engine::Handle<engine::SpriteRenderer>> sprites;

  void awake() override { Collect(); }
  // Gathers the sprites again (the set changed) and applies the alpha to them.
  void Collect();

  float Alpha() const { return alpha; }
  // Clamped to [0, 1].
  void SetAlpha(float value);
  void SetOrderLayerId(const std::string& layer);
  void SetOrder(std::int32_t order, bool isAddOrder);

 private:
  float alpha = 1;
};
