#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"
#include "kit/widgets/RewardItem.h"

// Shows a list of rewards one after the other: its next button changes the picture and the amount with a short
// shrink and fade, and closes the popup after the last one.
class TakeRewardsPopup : public PlainPopup {
  ENGINE_COMPONENT(TakeRewardsPopup, "GuiScripts.Popups.TakeRewardsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/TakeRewardsPopup";
  static constexpr float ChangeSeconds = 0.3f;
  static void RegisterTemplate();
  // Opens it with the list through the popup system (nothing without one).
  static TakeRewardsPopup* Open(std::vector<RewardItem> rewards);

  engine::Handle<engine::ui::Image> rewardImage;
  engine::Handle<engine::Text> rewardText;

  void Init(std::vector<RewardItem> rewards);
  // The next button: ignored while a change runs.
  void NextReward();
  int CurrentIndex() const { return currentIndex; }
  bool IsChanging() const { return animationSequence.is_active(); }

  void on_destroy() override;

 private:
  void ShowReward(int index);
  void SetTextAlpha(float alpha);

  std::vector<RewardItem> rewardsList;
  int currentIndex = 0;
  engine::Sequence animationSequence;
};
