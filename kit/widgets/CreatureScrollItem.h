#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// One creature of a region's strip: in colour once opened, a dark shape before; the new one glows, and the
// divider after it shines.
class CreatureScrollItem : public engine::Component {
  ENGINE_COMPONENT(CreatureScrollItem, "GuiScripts.CreatureScrollItem")

 public:
  engine::Handle<engine::ui::Image> glow;
  engine::Handle<engine::ui::Image> creatureImage;
  engine::Handle<engine::GameObject> simpleDivide;
  engine::Handle<engine::GameObject> shineDivide;

  void SetNewItem(const std::optional<engine::Sprite>& icoRegion, bool isOpened, bool isSelected);
};
