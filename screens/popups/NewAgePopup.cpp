/*
 * Fills the popup for a newly reached region and picks which pieces of its art are visible.
 * SetAgeInfo is the entry: it marks the region as shown, refreshes strip and name, loads the
 * planet's data and then hands over to ShowArt. ShowArt relies on that order, since it reads the
 * stored planet data and shows the background whose sprite was set just before.
 */
#include "screens/popups/NewAgePopup.h"

#include "board/CreaturesDB.h"
#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/sound/SoundController.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/widgets/RegionName.h"

namespace {

// A picture that has nothing to show stays hidden.
void ShowPicture(const engine::Handle<engine::ui::Image>& image, const std::optional<engine::Sprite>& sprite) {
  // Setting the sprite and the visibility together means an image reused for another age never
  // keeps an old picture on show.
  if (!image) return;
  image->sprite = sprite;
  image->game_object()->set_active(sprite.has_value());
}

}  // namespace

void NewAgePopup::SetAgeInfo(int idRegion) {
  actualIdRegion = idRegion;
  SoundController::Play2D(OpenNewAgeSound);
  PlanetItemWrapper* planet = CurrentPlanet();
  if (planet) planet->PlanetProgressData->SetRegionStatusAsShowed(idRegion);
  PlainWidgets::SetShown(moneyImage.get(), true);
  if (ageScrollManager) ageScrollManager->RefreshCreatureScroll(idRegion + 1);
  const TypeRace race = planet ? planet->PlanetProgressData->ActualRace() : TypeRace::Simple;
  if (nameOfAge) nameOfAge->set_text(RegionName::Translate(idRegion, race));
  // Without a planet the sound, strip and name still work, with Simple as the race. ShowArt uses
  // the current planet unchecked, so this return must stay ahead of it.
  if (!planet) return;
  if (const PlanetData* data = PlanetsDB::Current().GetPlanet(planet->GetIdPlanet())) planetData = *data;
  if (bakgroundImage) bakgroundImage->sprite = PlanetArt::RegionBackground(planet->GetIdPlanet(), idRegion);
  ShowArt(idRegion);
}

void NewAgePopup::ShowArt(int idRegion) {
  // Every piece of art starts hidden; the age shows its own.
  PlainWidgets::SetShown(bakgroundImage ? bakgroundImage->game_object() : nullptr, false);
  // The creature and planet pictures of ages 2 and 4 are absent here because they are children of
  // the age2 and age4 groups and vanish with them.
  for (engine::GameObject* piece :
       {age2.get(), age4.get(), bakgroundImageAge2 ? bakgroundImageAge2->game_object() : nullptr,
        creatureAge5 ? creatureAge5->game_object() : nullptr})
    PlainWidgets::SetShown(piece, false);
  PlanetItemWrapper* planet = CurrentPlanet();
  const TypeRace race = planet->PlanetProgressData->ActualRace();
  const int idPlanet = planet->GetIdPlanet();
  const bool rewardPlanet = planetData && planetData->IsEventRewardPlanet;
  engine::GameObject* background = bakgroundImage ? bakgroundImage->game_object() : nullptr;
  // Regions 2, 3 and 4 use creatures 12, 18 and 24, the first of their age at six creatures per
  // age; region 1 uses 8.
  switch (idRegion) {
    case 1:
      PlainWidgets::SetShown(background, true);
      ShowPicture(creatureAge2, CreaturesDB::GetSpriteOfCreature(8, race));
      PlainWidgets::SetShown(age2.get(), true);
      break;
    case 2:
      // An event reward planet borrows the creatureAge5 picture over the background; other planets
      // show a single preview picture instead.
      if (rewardPlanet) {
        PlainWidgets::SetShown(background, true);
        ShowPicture(creatureAge5, CreaturesDB::GetSpriteOfCreature(12, race));
      } else {
        ShowPicture(bakgroundImageAge2, PlanetArt::RegionPreview(idPlanet, idRegion));
      }
      break;
    case 3:
      PlainWidgets::SetShown(age4.get(), true);
      PlainWidgets::SetShown(background, true);
      ShowPicture(planetAge4, planetData ? ArtList::GetSprite(planetData->PlanetSprite) : std::nullopt);
      ShowPicture(creatureAge4, CreaturesDB::GetSpriteOfCreature(18, race));
      break;
    case 4:
      PlainWidgets::SetShown(background, true);
      ShowPicture(creatureAge5, CreaturesDB::GetSpriteOfCreature(24, race));
      break;
    // Region 0 and unknown regions keep all the pieces hidden.
    default:
      break;
  }
}
