#pragma once

#include "engine/core/Handle.h"
#include "kit/popups/IPopupController.h"

class PopupController;

// The one way into the popup controller, from the loading scene on.
class PopupSystem {
 public:
  // Makes the kept "PopupSystem" object from its template; later calls only log.
  static void Init();
  // Null before Init.
  static IPopupController* Instance();
  static PopupController* Controller();
  // Popups open now; none before the controller is made.
  static int AmountActivePopups();

  // Path of the controller's template.
  static constexpr const char* TemplatePath = "PopupSystem";

 private:
  static engine::Handle<PopupController> popupController;
};
