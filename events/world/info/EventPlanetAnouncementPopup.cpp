#include "events/world/info/EventPlanetAnouncementPopup.h"

#include <fmt/format.h>

#include "economy/Balance.h"
#include "engine/core/Templates.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/ISeasonManager.h"
#include "events/framework/WorldRows.h"
#include "events/world/popups/EventPopupParts.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/FormatText.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

namespace {

template <class T>
T* OpenFor(TypeGameEvent type) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  T::RegisterTemplate();
  T* popup = popups->OpenPopup<T>();
  if (popup) popup->SetData(type);
  return popup;
}

std::string PlanetTitle(const WorldTraits& traits) {
  return Localizator::Translate(traits.AnnouncementPlanetNameKey) + "!";
}

void ShowPlanet(engine::ui::Image* image, TypeGameEvent type) {
  if (image) image->sprite = ArtList::GetSprite(EventPopupParts::RewardPlanetArt(type));
}

}  // namespace

void EventPlanetAnouncementPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<EventPlanetAnouncementPopup>(
      TemplatePath, {800, 700}, [](EventPlanetAnouncementPopup& popup, engine::RectTransform& window) {
        popup.title =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(window, "Title", {0, 250}, {740, 100}, 54));
        popup.planetImage = engine::Handle<engine::ui::Image>(
            PopupTemplates::AddPicture(window, "Planet", {0, 110}, {160, 160}, "planets/planet_7"));
        // Room for a message of three lines between the planet and the buttons.
        popup.message =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(window, "Message", {0, -65}, {740, 170}, 36));
        popup.message->wrap = true;
        PopupTemplates::AddYesNo(popup, window, "EventPlanetAnouncementPopup.Go", "close", -220);
      });
}

EventPlanetAnouncementPopup* EventPlanetAnouncementPopup::Open(TypeGameEvent type) {
  return OpenFor<EventPlanetAnouncementPopup>(type);
}

double EventPlanetAnouncementPopup::RewardScore(TypeGameEvent type) {
  double threshold = static_cast<double>(Balance::GetEventFullRewardScore());
  const WorldTraits* traits = WorldRows::Of(type);
  const ISeasonManager* manager = GameEventSystem::GetSeasonManager(type);
  const SeasonInfo* season = manager ? manager->GetActualSeason() : nullptr;
  if (traits && season && traits->ShortSeasonStart != 0 && season->StartDate == traits->ShortSeasonStart)
    threshold = traits->ShortSeasonRewardScore;
  return threshold;
}

void EventPlanetAnouncementPopup::SetData(TypeGameEvent type) {
  const WorldTraits* traits = WorldRows::Of(type);
  if (!traits) return;
  if (title) title->set_text(PlanetTitle(*traits));
  ShowPlanet(planetImage.get(), type);
  if (message)
    message->set_text(
        FormatText(Localizator::Translate(traits->AnnouncementMessageKey),
                   {fmt::format("{}", RewardScore(type)), Localizator::Translate(traits->AnnouncementTitleKey)}));
}

void EventPlanetAnouncementWithTimerPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<EventPlanetAnouncementWithTimerPopup>(
      TemplatePath, {800, 680}, [](EventPlanetAnouncementWithTimerPopup& popup, engine::RectTransform& window) {
        popup.title =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(window, "Title", {0, 240}, {740, 100}, 54));
        popup.title->set_text(Localizator::Translate(TemplateTitleKey));
        popup.planetImage = engine::Handle<engine::ui::Image>(
            PopupTemplates::AddPicture(window, "Planet", {0, 90}, {160, 160}, "planets/planet_7"));
        PopupTemplates::AddText(window, "EventPlanetAnouncementWithTimerPopup.Message", {0, -75}, {740, 150}, 36);
        PopupTemplates::AddYesNo(popup, window, "EventPlanetAnouncementPopup.Go", "close", -230);
      });
}

EventPlanetAnouncementWithTimerPopup* EventPlanetAnouncementWithTimerPopup::Open(TypeGameEvent type) {
  return OpenFor<EventPlanetAnouncementWithTimerPopup>(type);
}

void EventPlanetAnouncementWithTimerPopup::SetData(TypeGameEvent type) {
  const WorldTraits* traits = WorldRows::Of(type);
  if (!traits) return;
  if (title && !traits->TimerAnnouncementKeepsTemplateTitle) title->set_text(PlanetTitle(*traits));
  ShowPlanet(planetImage.get(), type);
}
