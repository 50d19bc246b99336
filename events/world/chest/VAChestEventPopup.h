#pragma once

#include <optional>
#include <vector>

#include "core/data/TypeAdWarning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/world/TypeGameEvent.h"
#include "services/ads/WaitAdsButton.h"
#include "ui/popups/PlainPopup.h"

class EventDataWrapper;

// The event chest's offer: a random prize for a rewarded video, some minutes of the world's amber, a few
// diamonds or an egg on the board.
class VAChestEventPopup : public PlainPopup {
  ENGINE_COMPONENT(VAChestEventPopup, "GameEventSystem.VAChestEventPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/VAChestEventPopup";
  enum class Prize { Amber, Diamonds, Egg };
  // The draw is 0..100: up to 74 amber, 75 to 94 diamonds, from 95 an egg.
  static constexpr int LastAmberRoll = 74;
  static constexpr int LastDiamondsRoll = 94;
  // Minutes of income the amber prize is worth, and the diamonds, both ends included.
  static constexpr int MinAmberMinutes = 4, MaxAmberMinutes = 8;
  static constexpr int MinDiamonds = 1, MaxDiamonds = 3;

  static void RegisterTemplate();
  static VAChestEventPopup* Open(TypeGameEvent type);
  static Prize PrizeFor(int roll);

  engine::Handle<engine::GameObject> mainRegion;
  engine::Handle<engine::GameObject> rewardRegion;
  std::vector<engine::Handle<engine::Text>> mainRewardsTexts;
  engine::Handle<engine::ui::Image> rewardImage;
  engine::Handle<engine::Text> rewardText;
  // [0] amber, [1] diamonds.
  std::vector<std::optional<engine::Sprite>> rewardSprites;
  engine::Handle<engine::GameObject> videoAdsButton;
  engine::Handle<WaitAdsButton> waitAdsButton;
  std::vector<engine::Handle<engine::ui::Image>> rewardsGlows;
  engine::Handle<engine::ui::Image> chestGlow;
  engine::Handle<engine::RectTransform> rewardGlow;
  engine::Handle<engine::ui::Image> backGround;
  engine::Color bgRewardColor{0.98f, 0.93f, 0.75f, 1};
  TypeAdWarning typeAdWarning = TypeAdWarning::EventRewardChest;
  TypeGameEvent typeGameEvent = TypeGameEvent::WorldOfRaptors;

  void SetData(TypeGameEvent type) { typeGameEvent = type; }
  void Show() override;
  // The video button.
  void ShowVA();
  // The close button.
  void Cancel();
  // The prize, as after a watched video.
  void Reward();
  std::optional<Prize> GetPrize() const { return prize; }

  void start() override;

 protected:
  void Disposing() override;

 private:
  void CheckAds();
  void RewardVideoClosed();
  EventDataWrapper* Data() const;

  std::optional<Prize> prize;
  engine::Sequence animationEffects;
  engine::Tween chestGlowTween;
  engine::Tween rewardGlowTurn;
  engine::Tween rewardGlowScale;
};
