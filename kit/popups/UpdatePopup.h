#pragma once

#include "kit/popups/PlainPopup.h"

// The one-time news of what this version brings, for players who saved before it. Once closed it never comes
// again.
class UpdatePopup : public PlainPopup {
  ENGINE_COMPONENT(UpdatePopup, "GuiScripts.Popups.UpdatePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/UpdatePopup";
  static void RegisterTemplate();

 protected:
  void OnCloseWindowComplete() override;
};
