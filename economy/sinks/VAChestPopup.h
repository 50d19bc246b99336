#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/data/TypeAdWarning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/WaitAdsButton.h"
#include "ui/popups/BasePopup.h"

// The reward chest's offer: one random reward (a few minutes of income, 1 to 3 diamonds or a creature) for a
// rewarded video. The quests use it as a free chest and pay at once with GiveReward.
class VAChestPopup : public BasePopup {
  ENGINE_COMPONENT(VAChestPopup, "Experiments.VAChestPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/VAChestPopup";
  static constexpr TypeAdWarning typeAdWarning = TypeAdWarning::RewardChest;

  static void RegisterTemplate();
  static VAChestPopup* Open();

  // The offer's three lines for that income, highest id and opened count.
  static std::array<std::string, 3> OfferLines(double income, int maxId, int opened);

  engine::Handle<engine::GameObject> mainRegion;
  std::vector<engine::Handle<engine::Text>> mainRewardsTexts;
  std::vector<engine::Handle<engine::ui::Image>> rewardsGlows;
  engine::Handle<engine::ui::Image> chestGlow;
  engine::Handle<engine::GameObject> videoButton;
  engine::Handle<WaitAdsButton> waitAdsButton;
  engine::Handle<engine::GameObject> rewardRegion;
  engine::Handle<engine::ui::Image> rewardImage;
  engine::Handle<engine::Text> rewardText;

  void Show() override;
  // The video button.
  void ShowVA();
  // The offer's close button.
  void Cancel();
  // Rolls and pays one reward and shows it.
  void GiveReward();
  bool IsRewarded() const { return rewarded; }

  void start() override;

 protected:
  void Initializing() override { VideoCheck(); }
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;

 private:
  void VideoCheck();
  void VideoClosed();
  void StartEffects();

  bool rewarded = false;
  engine::Sequence animationEffects;
  engine::Tween chestGlowTween;
};
