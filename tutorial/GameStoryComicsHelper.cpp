/*
 * Reads and sets two flags in the player statistics, one for each story page. InitializeComics has
 * to run before CanShowPage is asked, or a returning player could pass as new.
 */
#include "tutorial/GameStoryComicsHelper.h"

#include "core/PlayerData.h"

namespace {
PlayerStatisticData* Statistics() {
  return PlayerData::DataStatistic ? &PlayerData::DataStatistic->GetData() : nullptr;
}
}  // namespace

void GameStoryComicsHelper::InitializeComics() {
  PlayerStatisticData* statistics = Statistics();
  if (!statistics) return;
  if (statistics->Session > 0) statistics->ShownIntroComics = true;
  if (statistics->SpaceMapOpenedTimes > 0) statistics->ShownSecondComics = true;
}

bool GameStoryComicsHelper::CanShowPage(int page) {
  // Without statistics no page may show, as its showing could not be recorded.
  const PlayerStatisticData* statistics = Statistics();
  if (!statistics) return false;
  if (page == 0) return !statistics->ShownIntroComics;
  if (page == 1) return !statistics->ShownSecondComics;
  return false;
}

void GameStoryComicsHelper::SetPageAsShown(int page) {
  PlayerStatisticData* statistics = Statistics();
  if (!statistics) return;
  if (page == 0) statistics->ShownIntroComics = true;
  if (page == 1) statistics->ShownSecondComics = true;
}
