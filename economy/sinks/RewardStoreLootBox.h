#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/widgets/RewardItem.h"

struct TimerObject;

// The store's free chest: it opens once every four hours. The first opening
// gives six minutes of income, 2 diamonds (2 more into the safe) and a creature;
// each later one a single reward of the reward chest's roll, its diamonds into
// the safe too. The lock is the saved timer RewardStoreLootbox: no timer means
// never opened.
class RewardStoreLootBox : public engine::Component {
  ENGINE_COMPONENT(RewardStoreLootBox, "Experiments.RewardStoreLootBox")

 public:
  static constexpr double lockTime = 14400;
  static constexpr double FirstGiftIncomeSeconds = 360;
  static constexpr int FirstGiftDiamonds = 2;

  // The store's tile, named "LootBox", at `position` of `parent`.
  static RewardStoreLootBox* Build(engine::RectTransform& parent, engine::Vector2 position);

  engine::Handle<engine::GameObject> lockedButton;
  engine::Handle<engine::Text> timerText;
  std::optional<engine::Sprite> diamondSprite;
  std::shared_ptr<TimerObject> rewardStoreLootboxTimer;
  std::vector<RewardItem> rewardsList;

  // The lock as the store shows it, every frame while the store is open.
  void Refresh();
  // The chest's button: the first gift, a later reward, or nothing while
  // locked.
  void TakeChest();

  void update() override { Refresh(); }

 private:
  void GiveFirstGift();
  void GiveLaterReward();
  void StartLock();
};
