#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/BasePopup.h"

// Tells the player that the planet reached a new level: the planet, the level, the income bonus before and
// after, and a share part with the planet's card, reached by a cross-fade once the card has been drawn.
class NewLevelPopup : public BasePopup {
  ENGINE_COMPONENT(NewLevelPopup, "GuiScripts.Popups.NewLevelPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NewLevelPopup";
  static constexpr float CrossFadeSeconds = 0.4f;
  // OK takes no touch in the middle of the cross-fade.
  static constexpr float OkUsableFrom = 0.9f;

  engine::Handle<engine::CanvasGroup> levelUpContainer;
  engine::Handle<engine::CanvasGroup> shareIntoContainer;
  engine::Handle<engine::ui::Image> planetImage;
  engine::Handle<engine::Text> planetNameText;
  engine::Handle<engine::ui::Image> smallSharePreview;
  engine::Handle<engine::ui::Image> bigSharePreview;
  engine::Handle<engine::GameObject> shareButton;
  engine::Handle<engine::Button> okButton;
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
  // 0: the level-up part; 1: the share part.
  void ChangePartOfWindow(float value);
  void Refresh();
  void OnGeneratedCard(const engine::Sprite& sprite);
  void PressShare();
  void PressCloseShareWindow();
  void PressConfirmShare();
  void PressOkButton() { PressYes(); }
  bool IsShareButtonShown() const { return shareButton && shareButton->active_self(); }
  float GetPart() const { return part; }

  // The window of the popup's template.
  static void BuildTemplate(NewLevelPopup& popup, engine::RectTransform& window);

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;

 private:
  void CrossFade(float from, float to, engine::CanvasGroup* show, engine::CanvasGroup* hide);
  void ShowCard(const std::optional<engine::Sprite>& card);

  int level = 0;
  float part = 0;
};
