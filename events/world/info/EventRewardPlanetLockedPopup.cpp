/*
 * Shows which world a locked reward planet belongs to. Open registers the template, asks the popup
 * controller for the popup and passes the world to SetData, which swaps the template's placeholder
 * title and picture for that world's own.
 */
#include "events/world/info/EventRewardPlanetLockedPopup.h"

#include "engine/core/Templates.h"
#include "events/framework/WorldRows.h"
#include "events/world/popups/EventPopupParts.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"

void EventRewardPlanetLockedPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<EventRewardPlanetLockedPopup>(
      TemplatePath, {800, 760}, [](EventRewardPlanetLockedPopup& popup, engine::RectTransform& window) {
        popup.eventName = engine::Handle<engine::Text>(
            PopupTemplates::AddText(window, "RaptorsEvent.InfoEventPopup.Title", {0, 290}, {740, 110}, 48));
        popup.eventImage = engine::Handle<engine::ui::Image>(
            PopupTemplates::AddPicture(window, "Event", {0, 100}, {220, 220}, "planets/planet_7"));
        // Sprites are stored in the order of AllGameEvents and SetData reads them by the enum's
        // value, so that list must run in value order from zero.
        for (TypeGameEvent type : AllGameEvents)
          popup.eventSprites.push_back(ArtList::GetSprite(EventPopupParts::RewardPlanetArt(type)));
        PopupTemplates::AddText(window, "EventRewardPlanetLockedPopup.Message", {0, -90}, {740, 140}, 36);
        PopupTemplates::AddOk(popup, window, {0, -270});
      });
}

EventRewardPlanetLockedPopup* EventRewardPlanetLockedPopup::Open(TypeGameEvent type) {
  IPopupController* popups = PopupSystem::Instance();
  // Without a popup controller nothing is registered or opened, and the caller gets null.
  if (!popups) return nullptr;
  RegisterTemplate();
  auto* popup = popups->OpenPopup<EventRewardPlanetLockedPopup>();
  if (popup) popup->SetData(type);
  return popup;
}

void EventRewardPlanetLockedPopup::SetData(TypeGameEvent type) {
  const WorldTraits* traits = WorldRows::Of(type);
  if (!traits) return;
  const auto index = static_cast<std::size_t>(type);
  // The bounds check keeps the template's picture when the world has no entry in the list.
  if (eventImage && index < eventSprites.size()) eventImage->sprite = eventSprites[index];
  if (eventName) EventPopupParts::SetKey(*eventName, traits->LockedPlanetTitleKey);
}
