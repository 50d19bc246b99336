#pragma once

#include <functional>

#include "kit/popups/BasePopup.h"

// Warns, the first time a placement is used, that a video will be shown.
class AdsWarningPopup : public BasePopup {
  ENGINE_COMPONENT(AdsWarningPopup, "GuiScripts.Popups.AdsWarningPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/AdsWarningPopup";
  static void RegisterTemplate();

  void SetCallbacks(std::function<void()> confirm, std::function<void()> cancel);
  // The watch button: confirm, then close.
  void WatchAds();
  // The cancel button: cancel, then close.
  void Cancel();

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  // The back key's way out cancels too.
  void OnPressNo() override;
  void Disposing() override {}

 private:
  std::function<void()> confirmCallback;
  std::function<void()> cancelCallback;
  bool answered = false;
};
