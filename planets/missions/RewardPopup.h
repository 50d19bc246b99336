#pragma once

#include <optional>
#include <vector>

#include "core/data/MissionRewardData.h"
#include "core/data/TypeRace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"
#include "planets/missions/RewardItem.h"

// A finished mission's rewards, one at a time and then all together. They are paid already: it only shows them.
class RewardPopup : public PlainPopup {
  ENGINE_COMPONENT(RewardPopup, "GUIScripts.Popups.Rewards.RewardPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/MissionRewardPopup";
  static void RegisterTemplate();
  static RewardPopup* Open();

  engine::Handle<engine::GameObject> rewardsGrid;
  engine::Handle<engine::GameObject> secondRewardsRow;
  std::vector<engine::Handle<Rewards::RewardItem>> finalRewardItems;
  // The one-at-a-time view and its next button.
  engine::Handle<engine::GameObject> singleView;
  engine::Handle<Rewards::RewardItem> rewardItem;
  engine::Handle<engine::GameObject> finishButton;
  engine::Handle<engine::Text> counterText;
  std::optional<engine::Sprite> coinSprite;
  std::optional<engine::Sprite> diamondSprite;

  // Right after opening; `boosted`: the coins and diamonds were paid twice over.
  void SetRewards(std::vector<MissionRewardData> shown, bool boosted);
  void ShowNext();
  int CurrentIndex() const { return currentIndex; }
  TypeRace ActualRace() const { return actualRace; }

  void OnCloseWindowComplete() override;
  void on_destroy() override;

 protected:
  void Disposing() override { StopWaiting(); }

 private:
  void ApplyDataToItem(engine::Handle<Rewards::RewardItem> item, const MissionRewardData& data);
  void ApplyCreature(Rewards::RewardItem& item);
  void ShowCounter();
  void StopWaiting();

  std::vector<MissionRewardData> rewards;
  bool boostedRewards = false;
  int currentIndex = 0;
  TypeRace actualRace = TypeRace::Simple;
  bool released = false;
};
