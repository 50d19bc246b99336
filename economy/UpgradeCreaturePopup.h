#pragma once

#include <functional>

#include "economy/sinks/VideoOfferPopup.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class Cat;

// Offers to turn a new creature into the next one for a rewarded video. Watched to the end, the creature on the
// board becomes the next creature and the popup shows the old one shrinking away and the new one growing in a
// glow; closed early, the offer stays.
class UpgradeCreaturePopup : public VideoOfferPopup {
  ENGINE_COMPONENT(UpgradeCreaturePopup, "GuiScripts.Popups.UpgradeCreaturePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/UpgradeCreaturePopup";
  // From the video's end until the new creature has grown.
  static constexpr float RewardAnimationSeconds = 1.7f;
  static constexpr engine::Color bgRewardColor{1, 0.96f, 0.82f, 1};

  static void RegisterTemplate();
  // Opens it through the popup system for that creature; `onClosed` runs when it has closed.
  static UpgradeCreaturePopup* Open(Cat& creature, std::function<void()> onClosed);

  engine::Handle<engine::ui::Image> currentCreature;
  engine::Handle<engine::ui::Image> upgradedCreature;
  engine::Handle<engine::RectTransform> arrow;
  engine::Handle<engine::ui::Image> nextCreatureGlow;
  engine::Handle<engine::RectTransform> nextCreatureContainer;
  engine::Handle<engine::RectTransform> rewardGlow;
  engine::Handle<engine::ui::Image> backGround;

  void SetCreature(Cat& creature);
  // The result's close button: only once the creature has grown.
  void ClosePopup();
  bool IsFinished() const { return finished; }


 protected:
  TypeAdWarning Placement() const override { return TypeAdWarning::UpgradeNewCreature; }
  bool SavesToCloud() const override { return true; }
  void GivePrize() override { Upgrade(); }
  void Disposing() override;
  void OnCloseWindowComplete() override;

 private:
  void Upgrade();
  void StartOfferEffects();
  void StopOfferEffects();
  void PlayReward(int oldId, int newId);

  engine::Handle<Cat> creature;
  bool finished = false;
  engine::Tween arrowTween;
  engine::Tween glowTween;
  engine::Tween containerTween;
  engine::Sequence rewardAnimation;
  engine::Tween rewardPulse;
  engine::Tween rewardTurn;
};
