#pragma once

#include <vector>

#include "core/data/TypeAdWarning.h"
#include "core/experiments/models/QuestData.h"
#include "economy/sinks/VideoOfferButtons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

// The current quest with its progress and reward, go-to or collect, and the six stars of the pack; while the next
// pack waits, its countdown and a video that skips it. The sixth collected quest opens a free reward chest.
class QuestPopup : public BasePopup {
  ENGINE_COMPONENT(QuestPopup, "GuiScripts.Popups.QuestPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/QuestPopup";
  static constexpr TypeAdWarning typeAdWarning = TypeAdWarning::SkipTimerQuests;
  static constexpr float SliderSeconds = 0.8f;
  static constexpr float RewardingSeconds = 1.8f;
  static constexpr const char* CoinSprite = "ui/currency/coin";
  static constexpr const char* DiamondSprite = "ui/currency/diamond";

  static void RegisterTemplate();
  static QuestPopup* Open();

  engine::Handle<engine::GameObject> questContainer;
  engine::Handle<engine::GameObject> packContainer;
  engine::Handle<engine::GameObject> timeContainer;
  engine::Handle<engine::Text> timerText;
  engine::Handle<engine::Text> questDescripton;
  engine::Handle<engine::ui::Image> questProgress;
  engine::Handle<engine::Text> questProgressText;
  engine::Handle<engine::GameObject> buttonGoTo;
  engine::Handle<engine::GameObject> buttonCollect;
  engine::Handle<engine::Text> questRewardText;
  engine::Handle<engine::ui::Image> questRewardImage;
  engine::Handle<engine::Text> packProgressText;
  std::vector<engine::Handle<engine::ui::Image>> starList;
  std::vector<engine::Handle<engine::ui::Image>> starGlowList;
  engine::Handle<engine::RawImage> rewardsBackground;
  // The panel's colour over the blurred still while it shows, so the reward stands on a frosted panel rather than on
  // what reads as a copy of the board.
  engine::Handle<engine::ui::Image> rewardsVeil;
  engine::Handle<engine::ui::Image> rewardImage;
  engine::Handle<engine::Text> rewardText;
  engine::Handle<engine::ui::Image> chestImage;
  VideoOfferButtons::Buttons videoAds;

  // The buttons.
  void CollectReward();
  void GoToQuest();
  void SkipTimerQuests();
  void Cancel();

  // The quest shown (a copy of the current one at the last refresh).
  const QuestData& ShownQuest() const { return data; }
  bool IsGettingReward() const { return isGettingReward; }

  void fixed_update() override;

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;

 private:
  void CheckAds();
  void RewardVideoClosed();
  void FinishRewarding();
  void GiveChest();
  void ShowReward(const QuestData& quest, engine::ui::Image* image, engine::Text* text) const;
  // The blurred picture of the screen behind the reward, or a plain ground where there is none.
  void ShowRewardGround(bool shown, float delay);

  QuestData data;
  bool giveChest = false;
  bool isGettingReward = false;
  bool waiting = false;
  float shownProgress = 0;
  std::vector<engine::Tween> tweens;
};
