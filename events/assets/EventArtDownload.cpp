#include "events/assets/EventArtDownload.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventDB.h"
#include "kit/popups/DownloadingAssetsPopup.h"
#include "kit/popups/NoInternetPopup.h"
#include "kit/popups/PopupSystem.h"

bool EventArtDownload::Start(TypeGameEvent type, std::function<void()> loaded) {
  IPopupController* popups = PopupSystem::Instance();
  const GameEventDBItem* row = GameEventDB::Current().GetGameEvent(type);
  if (!popups || !row || row->GetAssetBundleLink().empty()) {
    engine::Log::error("EVENTS: no bundle to fetch the art of world " + std::to_string(static_cast<int>(type)) +
                       " from");
    return false;
  }
  DownloadingAssetsPopup::RegisterTemplate();
  auto* popup = popups->OpenPopup<DownloadingAssetsPopup>();
  if (!popup) return false;
  popup->OnSuccess.add([loaded = std::move(loaded)](std::shared_ptr<engine::AssetBundle> bundle) {
    // The set keeps its pictures; the bundle goes when its last holder lets go.
    if (bundle && EventAssetsDB::InitializeFromBundle(*bundle)) {
      if (loaded) loaded();
      return;
    }
    // Art that came incomplete ends as a failed download does: the world is not shown without its pictures.
    if (IPopupController* popups = PopupSystem::Instance()) {
      NoInternetPopup::RegisterTemplate();
      popups->OpenPopup<NoInternetPopup>();
    }
  });
  popup->SetBundleToTrack(row->GetAssetBundleLink(), "");
  return true;
}
