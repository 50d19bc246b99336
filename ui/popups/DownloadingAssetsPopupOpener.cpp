/*
 * Opens the asset download popup and ties its outcome to the caller's two callbacks. Without a
 * popup controller Start returns false, and neither callback is called.
 */
#include "ui/popups/DownloadingAssetsPopupOpener.h"

#include "ui/popups/PopupSystem.h"

bool DownloadingAssetsPopupOpener::Start(const std::string& link, const std::string& crc,
                                         std::function<void(std::shared_ptr<engine::AssetBundle>)> onSuccess,
                                         std::function<void()> onFail) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return false;
  DownloadingAssetsPopup::RegisterTemplate();
  auto* opened = popups->OpenPopup<DownloadingAssetsPopup>();
  popup = engine::Handle<DownloadingAssetsPopup>(opened);
  // Subscribed before tracking starts: a busy download manager answers at once.
  opened->OnFail.add([onFail = std::move(onFail)] { onFail(); });
  opened->OnSuccess.add([onSuccess = std::move(onSuccess)](std::shared_ptr<engine::AssetBundle> bundle) {
    onSuccess(std::move(bundle));
  });
  opened->SetBundleToTrack(link, crc);
  // True means that tracking was started, not that the bundle arrived; a callback may already have
  // run by now.
  return true;
}
