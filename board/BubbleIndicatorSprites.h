#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Image;
}

// The region-bubble indicator's pictures of regions 1 to 3 (element region - 1 of each list).
class BubbleIndicatorSprites : public engine::Component {
  ENGINE_COMPONENT(BubbleIndicatorSprites, "BubbleIndicatorSprites")

 public:
  std::vector<std::optional<engine::Sprite>> timerSprites;
  std::vector<std::optional<engine::Sprite>> backgroundSprites;
  std::vector<std::optional<engine::Sprite>> bubbleSprites;
  std::vector<std::optional<engine::Sprite>> badgeSprites;
  engine::Handle<engine::ui::Image> timerImage;
  engine::Handle<engine::ui::Image> backgroundImage;
  engine::Handle<engine::ui::Image> bubbleImage;
  engine::Handle<engine::ui::Image> badgeImage;

  // Regions 0 and 4 have no bubbles; the region already shown changes nothing.
  void SetRegion(int regionIndex);
  int LastRegion() const { return lastRegion; }

 private:
  // The scene shows region 1's pictures first.
  int lastRegion = 0;
};
