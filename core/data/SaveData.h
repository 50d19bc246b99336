#pragma once

#include <cstdint>
#include <memory>

#include "core/data/ExperimentData.h"
#include "core/data/PlayerAchievementData.h"
#include "core/data/PlayerEventsData.h"
#include "core/data/PlayerGraphicSettings.h"
#include "core/data/PlayerPlanetsData.h"
#include "core/data/PlayerProgressData.h"
#include "core/data/PlayerResourcesData.h"
#include "core/data/PlayerStatisticData.h"
#include "core/data/PlayerTimersData.h"
#include "core/data/PlayerVideoAdsData.h"
#include "engine/json/Record.h"
#include "engine/json/TextWriter.h"

// The root of the player save, written whole under "Data".
struct SaveData {
  static constexpr int32_t CurrentVersion = 6;

  int32_t version = CurrentVersion;   // below 6: upgraded on load
  double FirstSaveSynchronized = -1;  // <= 0 until the first save
  double LastSaveSynchronized = -1;
  uint32_t SaveCount = 0;  // 0: a new player
  PlayerResourcesData ResourcesData;
  PlayerProgressData ProgressData;
  PlayerStatisticData StatisticData;
  PlayerTimersData TimersData;
  PlayerPlanetsData PlanetsData;
  PlayerAchievementData AchievementData;
  PlayerVideoAdsData VideoAdsData;
  // Legacy, read only by the migrations. The old LastSave date is neither read nor written.
  std::shared_ptr<PlayerEventsData> EventsData;
  std::shared_ptr<::ExperimentData> ExperimentData;
  std::shared_ptr<PlayerGraphicSettings> GraphicSettings;
  bool NoAds = false;
  float MusicVolume = 0;
  float SoundVolume = 0;
};
ENGINE_RECORD(SaveData, version, FirstSaveSynchronized, LastSaveSynchronized, SaveCount, ResourcesData, ProgressData,
              StatisticData, TimersData, PlanetsData, AchievementData, VideoAdsData, EventsData, ExperimentData,
              GraphicSettings, NoAds, MusicVolume, SoundVolume)
ENGINE_RECORD_EXTERN(SaveData)
