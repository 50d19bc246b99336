/*
 * Brings a progress record up to date when the wrapper is built and then answers questions about
 * tutorials, narrative steps and collections straight from it. Nothing is cached here: the setters
 * write into the same record that the getters read. The constructor also consults the statistics
 * wrapper, whose session and merge counts tell an old player from a new one.
 */
#include "core/wrappers/PlayerProgressDataWrapper.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/PlayerDataState.h"
#include "core/wrappers/PlayerProgressDataWrapperInitializer.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"

PlayerProgressDataWrapper::PlayerProgressDataWrapper(PlayerProgressData& data) : playerProgressData(&data) {
  PlayerProgressDataWrapperInitializer(data).Initialize();
  creatureCollection = std::make_unique<CreatureCollectionWrapper>(data.CreatureCollectionList);

  // An empty list gets all 15 flags at once, with one value: true when the session count is not 0,
  // false for a new player or when there are no statistics.
  if (data.IsStepShown.empty()) {
    // Players who started before the narrative tutorial existed never see it.
    const bool playedBefore = PlayerDataState::DataStatistic && PlayerDataState::DataStatistic->GetNowSession() != 0;
    data.IsStepShown.assign(NarrativeStepCount, playedBefore);
  }
  // 15 hand merges change nothing, 16 set the flag.
  if (PlayerDataState::DataStatistic &&
      PlayerDataState::DataStatistic->PlayerStatisticData().ValueOfHandMerges > HandMergesToUnlockAchievements)
    data.HasUnlockedAchievements = true;
}

int32_t PlayerProgressDataWrapper::GetLevelUniversity() const {
  const auto& levels = playerProgressData->LevelsOfUniverses;
  return levels.empty() ? 0 : levels.front();
}

bool PlayerProgressDataWrapper::IsTypeTutorialScenarioPassed(TypeTutorialScenario scenario) const {
  const auto& passed = playerProgressData->PassedTutorialScenarios;
  return std::find(passed.begin(), passed.end(), scenario) != passed.end();
}

void PlayerProgressDataWrapper::SetTypeTutorialScenarioAsPass(TypeTutorialScenario scenario) {
  playerProgressData->PassedTutorialScenarios.push_back(scenario);
}

int32_t PlayerProgressDataWrapper::GetCountPassedTutorialScenarios() const {
  return static_cast<int32_t>(playerProgressData->PassedTutorialScenarios.size());
}

int32_t PlayerProgressDataWrapper::GetCollectionItemsSeenCount() const {
  return static_cast<int32_t>(playerProgressData->CreatureCollectionList.size());
}

bool PlayerProgressDataWrapper::HasSeenNarrativeStep(int32_t index) const {
  const auto& steps = playerProgressData->IsStepShown;
  if (index < 0 || index >= static_cast<int32_t>(steps.size()))
    throw std::logic_error("PlayerProgressDataWrapper: no narrative step " + std::to_string(index));
  return steps[index];
}

// An index out of range is ignored here, whereas HasSeenNarrativeStep throws for it.
void PlayerProgressDataWrapper::SetNarrativeStepSeen(int32_t index) {
  auto& steps = playerProgressData->IsStepShown;
  if (index >= 0 && index < static_cast<int32_t>(steps.size())) steps[index] = true;
}
