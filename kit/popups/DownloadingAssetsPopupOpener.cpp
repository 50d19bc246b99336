/*
 * Starts a remote bundle download in its popup and passes the outcome to the caller's callbacks. A
 * bundle that arrives is checked first, and one that fails the check takes the failure path. The
 * popup handle is stored before tracking begins, so IsRunning can read the popup's done flag from
 * then on.
 */
#include "kit/popups/DownloadingAssetsPopupOpener.h"

#include "core/resources/RemoteBundlesManager.h"
#include "core/resources/ResourcesManager.h"
#include "engine/resources/AssetBundleCache.h"
#include "kit/popups/NoInternetPopup.h"
#include "kit/popups/PopupSystem.h"

bool DownloadingAssetsPopupOpener::Start(const std::string& link, const std::string& crc,
                                         std::function<void(std::shared_ptr<engine::AssetBundle>)> onSuccess,
                                         std::function<void()> onFail) {
  IPopupController* popups = PopupSystem::Instance();
  // Without a popup system neither callback runs; false is the caller's only answer.
  if (!popups) return false;
  DownloadingAssetsPopup::RegisterTemplate();
  auto* opened = popups->OpenPopup<DownloadingAssetsPopup>();
  popup = engine::Handle<DownloadingAssetsPopup>(opened);
  // Subscribed before tracking starts: a busy download manager answers at once.
  opened->OnFail.add([onFail] { onFail(); });
  // Both handlers need onFail, so it is copied into each, while onSuccess has one user and is
  // moved. Both are called without a check and must not be empty.
  opened->OnSuccess.add([link, onSuccess = std::move(onSuccess), onFail](std::shared_ptr<engine::AssetBundle> bundle) {
    if (ResourcesManager::CheckRemoteBundle(bundle)) {
      onSuccess(std::move(bundle));
      return;
    }
    // Art that came incomplete ends as a failed download does, and the next try fetches it anew.
    if (bundle) bundle->unload(true);
    engine::AssetBundleCache::clear_cached_versions(RemoteBundlesManager::BundleNameOf(link));
    if (IPopupController* controller = PopupSystem::Instance()) {
      NoInternetPopup::RegisterTemplate();
      controller->OpenPopup<NoInternetPopup>();
    }
    onFail();
  });
  opened->SetBundleToTrack(link, crc);
  return true;
}
