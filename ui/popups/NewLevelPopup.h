#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "ui/popups/BasePopup.h"
#include "ui/share/ShareCardPart.h"

// Tells the player that the planet reached a new level, and offers the planet's share card.
class NewLevelPopup : public BasePopup {
  ENGINE_COMPONENT(NewLevelPopup, "GuiScripts.Popups.NewLevelPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NewLevelPopup";

  engine::Handle<engine::Text> levelText;
  ShareCardPart share;

  // Stores the level, shows the window's first part and refreshes it; the current planet's card is asked for.
  void SetValues(int planetLevel);
  int GetLevel() const { return level; }
  // The card with the level and the store links, paid with a minute of income; the statistics count it.
  void PressConfirmShare();

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override { share.StopWaiting(); }

 private:
  int level = 0;
};
