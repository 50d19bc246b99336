#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"
#include "kit/share/ShareCardPart.h"

// Tells the player that the planet reached a new level: the planet, the level, the income bonus before and
// after, and a share page with the planet's card, reached by a cross-fade once the card has been drawn.
class NewLevelPopup : public BasePopup {
  ENGINE_COMPONENT(NewLevelPopup, "GuiScripts.Popups.NewLevelPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NewLevelPopup";
  static void RegisterTemplate();

  ShareCardPart share;
  engine::Handle<engine::ui::Image> planetImage;
  engine::Handle<engine::Text> planetNameText;
  engine::Handle<engine::Text> textPercentBefore;
  engine::Handle<engine::Text> textPercentAfter;
  engine::Handle<engine::Text> textlevel;
  engine::Handle<engine::Text> textDescription;
  engine::Handle<engine::GameObject> coinRewardObject;
  engine::Handle<engine::GameObject> diamondRewardObject;
  engine::Handle<engine::GameObject> coinRewardObjectConfirm;
  engine::Handle<engine::GameObject> diamondRewardObjectConfirm;

  // Stores the level, shows the level-up part and refreshes it.
  void SetValues(int planetLevel);
  int GetLevel() const { return level; }
  // Asks for the planet's card again; the share button comes with it.
  void Refresh();
  // The share page's Share: the card goes out with the level and the store links, paid with a minute of income.
  void PressConfirmShare();
  void PressOkButton() { PressYes(); }
  bool IsShareButtonShown() const { return share.shareButton && share.shareButton->active_self(); }
  // 0: the level-up page; 1: the share page.
  float GetPart() const { return share.GetPartOfWindow(); }

  // The window of the popup's template.
  static void BuildTemplate(NewLevelPopup& popup, engine::RectTransform& window);

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override { share.StopWaiting(); }

 private:
  int level = 0;
};
