/*
 * Counts merges towards a target and raises the planet's level when the reward is taken. AddMerge
 * and Refresh test for a full target, which clears isRewardGotten; GetReward sets it again, moves
 * to the next target and announces the level. The target stored in the record is undiscounted, and
 * the merge-scale discount is applied each time it is read.
 */
#include "core/planets/PlanetLevelDataWrapper.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/PlayerDataState.h"
#include "core/planets/ImprovementsDB.h"
#include "core/planets/PlanetProgressDataWrapper.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"

PlanetLevelDataWrapper::PlanetLevelDataWrapper(std::shared_ptr<PlanetLevelData> record,
                                               PlanetProgressDataWrapper& progress)
    : planetLevelData(std::move(record)) {
  // The progress initializer makes the record; a wrapper built without it still starts at level 1.
  if (!planetLevelData) planetLevelData = std::make_shared<PlanetLevelData>();
  // Has to be set before the fullness check below, which needs the discount. The lookup adds a
  // merge-scale record if the planet has none.
  if (progress.PlanetImprovementsData)
    mergeScaleImprovement = progress.PlanetImprovementsData->GetImprovementData(TypeImprovement::MergeScale);
  // A planet saved with a full target starts with its reward waiting.
  CheckConditionsOfFullness();
}

bool PlanetLevelDataWrapper::IsMergeScaleBought() const {
  return mergeScaleImprovement && mergeScaleImprovement->IsBoughtForUsing();
}

int PlanetLevelDataWrapper::GetDecreasePercent() const {
  if (!IsMergeScaleBought()) return 0;
  const ImprovementLevelInfo* info =
      ImprovementsDB::Current().GetImprovementLevelInfo(TypeImprovement::MergeScale, mergeScaleImprovement->Level());
  return info ? static_cast<int>(info->Value) : 0;
}

int PlanetLevelDataWrapper::GetFullTarget() const {
  if (!IsMergeScaleBought()) return planetLevelData->Target;
  // Single precision, as the progress bar has always shown it: 20 % off 10 is 8, not 7.99… rounded up.
  const float factor = static_cast<float>(100 - GetDecreasePercent()) / 100.0f;
  // The cast drops the fraction: 15 % off 57 is 48.45, so 48 merges fill the target.
  return static_cast<int>(factor * static_cast<float>(planetLevelData->Target));
}

float PlanetLevelDataWrapper::GetProgress() const {
  const int full = GetFullTarget();
  // A target discounted to nothing is full at once.
  if (full <= 0) return 1.0f;
  // Merges beyond the target still show as a full bar: 12 of 10 gives 1.
  return std::clamp(static_cast<float>(planetLevelData->NumberOfMerges) / static_cast<float>(full), 0.0f, 1.0f);
}

float PlanetLevelDataWrapper::GetPlanetLevelBonusMultiply() const {
  return static_cast<float>(planetLevelData->Level - 1) / 100.0f + 1.0f;
}

void PlanetLevelDataWrapper::CheckConditionsOfFullness() {
  // Never sets the flag back to true, so a reward once earned keeps waiting until GetReward.
  if (planetLevelData->NumberOfMerges >= GetFullTarget()) isRewardGotten = false;
}

void PlanetLevelDataWrapper::AddMerge() {
  ++planetLevelData->NumberOfMerges;
  ProgresChangeEvent.invoke();
  // Merges keep counting while a reward waits.
  if (!isRewardGotten) return;
  CheckConditionsOfFullness();
  ProgresChangeEvent.invoke();
}

void PlanetLevelDataWrapper::Refresh() {
  CheckConditionsOfFullness();
  ProgresChangeEvent.invoke();
}

void PlanetLevelDataWrapper::GetReward() {
  PlanetLevelData& data = *planetLevelData;
  ++data.Level;
  // Surplus merges carry over into the next level.
  data.NumberOfMerges -= GetFullTarget();
  data.Target = GetTargetByLevel(data.Level, data.Target);
  isRewardGotten = true;
  // The surplus may already fill the new target, and then the next reward waits at once.
  CheckConditionsOfFullness();
  if (PlayerDataState::DataResources) PlayerDataState::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  LevelUpEvent.invoke(data.Level);
  ProgresChangeEvent.invoke();
}

int PlanetLevelDataWrapper::GetTargetByLevel(int level, int previousTarget) const {
  int addition = 0;
  // Takes the level just reached: level 6 adds 8, level 7 adds 7, and level 61 reads the first
  // table entry.
  if (level <= 60)
    addition = level % 5 == 1 ? 8 : 7;
  else if (level <= 74)
    addition = additionArray[static_cast<std::size_t>(level - 61)];
  else if (level <= 149)
    addition = 5;
  else if (level <= 250)
    addition = 11;
  else if (level <= 350)
    addition = 20;
  else if (level <= 449)
    addition = 31;
  else if (level <= 500)
    addition = 40;
  else if (level <= 750)
    addition = static_cast<int>(std::floor(static_cast<float>(level - 500) / 50.0f + 1.0f)) * 102;
  else
    addition = 612;
  return previousTarget + addition;
}

void PlanetLevelDataWrapper::Dispose() {
  LevelUpEvent.clear();
  ProgresChangeEvent.clear();
  // From here on the discount reads as 0.
  mergeScaleImprovement = nullptr;
}

int PlanetLevelDataWrapper::GetBonusPercent() const {
  // Rounded because the float factor can land just under a whole percent; level 8 gives 1.07 and
  // so 7.
  return static_cast<int>(std::lround((GetPlanetLevelBonusMultiply() - 1) * 100));
}
