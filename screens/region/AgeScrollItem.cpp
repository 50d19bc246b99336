/*
 * Draws one age cell in its opened or closed look, with or without the selection. Both flags are
 * also stored, so that the state can be read back later.
 */
#include "screens/region/AgeScrollItem.h"

#include "board/CreaturesDB.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool value) {
  if (object) object->set_active(value);
}

}  // namespace

void AgeScrollItem::SetNewItem(const std::optional<engine::Sprite>& icoRegion, bool isOpened, bool isSelected) {
  opened = isOpened;
  isSelectedNow = isSelected;
  PlanetItemWrapper* planet = CurrentPlanet();
  // The creature's picture depends on the planet's current race, so it is only looked up for an
  // opened age with a planet at hand.
  if (isOpened && creatureImage && planet)
    creatureImage->sprite = CreaturesDB::GetSpriteOfCreature(idCreature, planet->PlanetProgressData->ActualRace());
  if (iconImage) {
    iconImage->sprite = icoRegion;
    // A closed age is tinted half-transparent black, which leaves only the icon's silhouette.
    iconImage->color = isOpened ? engine::Color::white() : engine::Color{0, 0, 0, 0.5f};
  }
  Show(shineDivide, isSelected);
  // Exactly one of the two dividers is on after this call.
  Show(simpleDivide, !isSelected);
  if (backImage) {
    backImage->color = isOpened ? engine::Color::white() : engine::Color{0, 0, 0, 0.4f};
    backImage->sprite = isSelected ? selected : unSelected;
  }
  Show(creatureSelected, isOpened);
  Show(creatureUnselected, !isOpened);
  Show(glow, isSelected);
}
