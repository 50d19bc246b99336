#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/resources/IRemoteBundleDownload.h"
#include "engine/core/Handle.h"
#include "kit/popups/DownloadingAssetsPopup.h"

// The resources manager's remote downloads, shown in the download popup: loading while the popup tracks. A popup
// that goes away untold stops counting, so the start-up and the saver never wait for it for ever.
class DownloadingAssetsPopupOpener : public IRemoteBundleDownload {
 public:
  bool Start(const std::string& link, const std::string& crc,
             std::function<void(std::shared_ptr<engine::AssetBundle>)> onSuccess,
             std::function<void()> onFail) override;
  bool IsRunning() const override { return popup && !popup->done; }
  void Forget() override { popup = {}; }

 private:
  engine::Handle<DownloadingAssetsPopup> popup;
};
