/*
 * Applies a strip item's state: its sprite, a half-transparent black tint while unopened, and one
 * of two dividers by selection, skipping empty handles.
 */
#include "kit/widgets/CreatureScrollItem.h"

void CreatureScrollItem::SetNewItem(const std::optional<engine::Sprite>& icoRegion, bool isOpened, bool isSelected) {
  if (creatureImage) {
    creatureImage->sprite = icoRegion;
    creatureImage->color = isOpened ? engine::Color::white() : engine::Color{0, 0, 0, 0.5f};
  }
  if (shineDivide) shineDivide->set_active(isSelected);
  if (simpleDivide) simpleDivide->set_active(!isSelected);
  if (glow) glow->game_object()->set_active(isSelected);
}
