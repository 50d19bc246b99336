/*
 * Introduces a reward planet and marks it seen once the introduction is over. Introduce tries the
 * plugged-in introduction first, then this popup, then no window at all. All three ways lead to
 * MarkSeen, which sets the planet's flag and recounts the income.
 */
#include "planets/FirstSeenNewPlanetPopup.h"

#include <string>

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/wrappers/CoinsPerSecond.h"
#include "engine/core/Templates.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "planets/SpaceMapParts.h"
#include "planets/SpaceMapServices.h"

namespace {

void MarkSeen(int idPlanet) {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(idPlanet) : nullptr;
  // A planet the player's data does not hold changes nothing, and the income is not recounted.
  if (!planet) return;
  // Set before the recount below, so that the new sum can include this planet.
  planet->PlanetProgressData->SetFirstSeenPlanet(true);
  if (PlayerData::DataResources) PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
}

}  // namespace

void FirstSeenNewPlanetPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<FirstSeenNewPlanetPopup>(
      TemplatePath, {820, 760}, [](FirstSeenNewPlanetPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "rewardPlanetTitle", {0, 270}, {760, 100}, 50);
        popup.planetImage =
            engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(window, "Planet", {0, 70}, {280, 280}));
        popup.planetNameText =
            engine::Handle<engine::Text>(SpaceMapParts::PopupValue(window, {0, -110}, {760, 70}, 46));
        PopupTemplates::AddText(window, "rewardPlanetText", {0, -190}, {760, 90}, 36);
        PopupTemplates::AddOk(popup, window, {0, -300});
      });
}

void FirstSeenNewPlanetPopup::SetPlanet(int idPlanet) {
  const PlanetData* data = PlanetsDB::Current().GetPlanet(idPlanet);
  // A planet missing from the database keeps the template's picture but still gets its name.
  if (planetImage && data) planetImage->sprite = ArtList::GetSprite(data->PlanetSprite);
  // Ids start at 0 and name keys at 1: planet 0 reads "planet_name_1".
  if (planetNameText) planetNameText->set_text(Localizator::Translate("planet_name_" + std::to_string(idPlanet + 1)));
}

void FirstSeenNewPlanetPopup::Introduce(int idPlanet) {
  // The plugged-in introduction gets the marking as a callback and answers whether it took the
  // planet on; on false this popup opens instead.
  if (const auto& own = SpaceMapServices::Get().OpenRewardPlanetIntroduction)
    if (own(idPlanet, [idPlanet] { MarkSeen(idPlanet); })) return;
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) {
    // With no popup there is no closing to wait for, and the planet would otherwise stay unseen.
    MarkSeen(idPlanet);
    return;
  }
  RegisterTemplate();
  auto* popup = popups->OpenPopup<FirstSeenNewPlanetPopup>();
  popup->SetPlanet(idPlanet);
  // Tied to closing rather than opening; the id is captured by value, so the popup's own fields
  // are not needed then.
  popup->ClosedEvent.add([idPlanet](BasePopup*) { MarkSeen(idPlanet); });
}
