#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// One age of the new-age popup's strip: its icon on a back, the creature that stands for it once opened, and
// the divider after it (shining after the age just reached).
class AgeScrollItem : public engine::Component {
  ENGINE_COMPONENT(AgeScrollItem, "GuiScripts.AgeScrollItem")

 public:
  int idCreature = 0;
  engine::Handle<engine::GameObject> glow;
  engine::Handle<engine::ui::Image> iconImage;
  engine::Handle<engine::ui::Image> backImage;
  engine::Handle<engine::ui::Image> creatureImage;
  std::optional<engine::Sprite> selected;
  std::optional<engine::Sprite> unSelected;
  engine::Handle<engine::GameObject> simpleDivide;
  engine::Handle<engine::GameObject> shineDivide;
  // The opened and the closed look of the creature.
  engine::Handle<engine::GameObject> creatureSelected;
  engine::Handle<engine::GameObject> creatureUnselected;

  void SetNewItem(const std::optional<engine::Sprite>& icoRegion, bool isOpened, bool isSelected);
  bool IsOpened() const { return opened; }
  bool IsSelected() const { return isSelectedNow; }

 private:
  bool opened = false;
  bool isSelectedNow = false;
};
