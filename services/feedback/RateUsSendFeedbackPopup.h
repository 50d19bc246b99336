#pragma once

#include "engine/core/Handle.h"
#include "kit/popups/BasePopup.h"
#include "kit/widgets/TextInputField.h"

// Asks what to improve: the player's text goes to the makers by mail with the last log lines and the save. The
// popup stays open after sending; its cross closes it.
class RateUsSendFeedbackPopup : public BasePopup {
  ENGINE_COMPONENT(RateUsSendFeedbackPopup, "GuiScripts.Popups.RateUsSendFeedbackPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/RateUsSendFeedbackPopup";
  static void RegisterTemplate();

  engine::Handle<TextInputField> message;

  // The send button: nothing for an empty text.
  void TryToSendFeedback();

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
};
