#pragma once

#include <memory>
#include <vector>

#include "core/data/TimerObject.h"
#include "economy/StrangeChestRewardItem.h"
#include "engine/core/ProcessState.h"

// The bought strange chest: 100 diamonds, an hour of income and 20 creatures of the current planet at once, and
// the coin income doubled on normal planets for 48 hours a chest (one saved timer, lengthened by each chest).
// The contents of the last chest of this run are kept for its reward popup.
class StrangeChestController {
 public:
  static constexpr int DiamondsReward = 100;
  static constexpr int CreaturesReward = 20;
  static constexpr double IncomeSeconds = 3600;
  // Above the highest creature of any race: the strange chest's own cap.
  static constexpr int CreatureCap = 23;

  // Holds the saved timer of kind StrangeChest, or none; the board calls it once when it starts.
  static void LoadTimer();
  // A done timer is destroyed and forgotten on the first ask after it ended.
  static bool IsActiveX2Coins();
  static double GetTimeX2CoinsLeft();
  // New in the store: never seen there, the first planet has more than 3 regions open, not in the first session.
  static bool IsChestFirstAppearedInStore();
  // One chest: pays its contents and starts or lengthens the double income.
  static void GetStrangeChest();
  // 48 more hours of double income.
  static void ActivateX2Coins();
  // The contents of the last chest, one by one; nothing opens when no chest was granted in this run.
  static void OpenStrangeChestPopup();
  // The creature id of the index-th creature of a chest on a planet with that many opened creatures.
  static int DrawCreature(int openedCreatures, int raceMaxCreature, int index);

  static const std::vector<StrangeChestRewardItem>& GetRewardList() { return rewardList; }
  static double GetCoinsReward() { return coinsReward; }
  static void Reset();

 private:
  static void GenerateCreatures();
  static void AddCreatureRow(int idCreature);

  static inline std::shared_ptr<TimerObject> timerX2Coins;
  static inline double coinsReward = 0;
  static inline int diamondsReward = 0;
  static inline std::vector<StrangeChestRewardItem> rewardList;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("StrangeChestController", &StrangeChestController::Reset);
};
