#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/resources/AssetBundleLoadingRequest.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

// The modal popup of a remote bundle download: it starts the download, shows its progress in
// megabytes and tells the caller the bundle (OnSuccess) or the failure (OnFail). The back key
// does not close it.
class DownloadingAssetsPopup : public BasePopup {
  ENGINE_COMPONENT(DownloadingAssetsPopup, "GuiScripts.Popups.DownloadingAssetsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/DownloadingAssetsPopup";
  // Registers the template once per engine run (the engine forgets templates on teardown).
  static void RegisterTemplate();

  engine::Handle<engine::Text> progressText;
  engine::Handle<engine::ui::Image> progressImage;

  engine::Event<std::shared_ptr<engine::AssetBundle>> OnSuccess;
  // Also raised when another download kept the manager busy.
  engine::Event<> OnFail;

  std::shared_ptr<AssetBundleLoadingRequest> loadingRequest;
  std::string fullSize;
  bool done = false;
  std::string name;

  // Subscribe to OnSuccess and OnFail first.
  void SetBundleToTrack(const std::string& link, const std::string& crc);

  // "{0:0.0}Mb" of a byte count.
  static std::string Megabytes(std::uint64_t bytes);

  void OnOpenWindowComplete() override;
  void fixed_update() override;

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  // Closed from outside (the controller's close-all) before the download ended: the caller hears of it.
  void OnPressNo() override;
  void Disposing() override {}

 private:
  void Finish();
};
