#include "events/world/info/EventInfoEventPopup.h"

#include "core/PlayerData.h"
#include "core/links/LinkList.h"
#include "engine/core/Templates.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/WorldRows.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/popups/EventPopupParts.h"
#include "kit/Localizator.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

void EventInfoEventPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<EventInfoEventPopup>(
      TemplatePath, {800, 860}, [](EventInfoEventPopup& popup, engine::RectTransform& window) {
        engine::Handle<EventInfoEventPopup> self(&popup);
        popup.shareImagePreview = engine::Handle<engine::ui::Image>(
            EventPopupParts::AddSharePreview(popup, window, "RaptorsEvent.InfoEventPopup.Title", [self] {
              if (self) self->PressConfirmShare();
            }));
      });
}

EventInfoEventPopup* EventInfoEventPopup::Open(TypeGameEvent type) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  auto* popup = popups->OpenPopup<EventInfoEventPopup>();
  if (!popup) return nullptr;
  popup->typeGameEvent = type;
  // The picture of the world opened last, when there is one.
  if (std::shared_ptr<EventAssetsDB> art = EventAssetsDB::Current())
    if (auto share = art->GetAssetByName("Share"); share && popup->shareImagePreview)
      popup->shareImagePreview->sprite = share;
  return popup;
}

std::string EventInfoEventPopup::ShareMessage() const {
  const WorldTraits* traits = WorldRows::Of(typeGameEvent);
  const LinkList& links = LinkList::Instance();
  return Localizator::Translate(traits ? traits->InfoShareMessageKey : "") + "\n" +
         links.GetLink(TypeLink::ShareLink, LinkList::Platform::GooglePlay) + "\n" +
         links.GetLink(TypeLink::ShareLink, LinkList::Platform::AppStore);
}

void EventInfoEventPopup::PressConfirmShare() {
  if (!shareImagePreview || !shareImagePreview->sprite) return;
  const TypeGameEvent type = typeGameEvent;
  EventPopupParts::SharePicture(shareImagePreview->sprite, ShareMessage(), [type] {
    if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing;
    if (auto* world = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type))
      world->GetStatiscticDataSetter()->AddDwEventShareCount();
  });
}
