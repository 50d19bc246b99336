/*
 * Gathers the models of the experiments into one record, which SaveManager loads, saves and
 * replaces as a whole. Each model is a direct member, so a single object owns them and they live
 * exactly as long as it does. Code that knows only an experiment's name goes through
 * SaveManager::GetModel, whose table ties names to these members; the member names often differ
 * from the experiment names.
 */
#pragma once

#include "core/experiments/models/AsteroidMinigameModel.h"
#include "core/experiments/models/BetterBoostFlaskModel.h"
#include "core/experiments/models/BetterGoalsModel.h"
#include "core/experiments/models/BlockSessionModel.h"
#include "core/experiments/models/BoostFlaskModel.h"
#include "core/experiments/models/DiscordInviteModel.h"
#include "core/experiments/models/DnaButtonModel.h"
#include "core/experiments/models/DummyDataModelModel.h"
#include "core/experiments/models/GameStoryComicsModel.h"
#include "core/experiments/models/ImprovedGameCycleModel.h"
#include "core/experiments/models/ImprovementsBubbleAndAutoCollectDataModelModel.h"
#include "core/experiments/models/LessVideoAdsModel.h"
#include "core/experiments/models/LimitlessUpgradesDataModel.h"
#include "core/experiments/models/NarrativeTutorialModel.h"
#include "core/experiments/models/NebulaMergeGameModel.h"
#include "core/experiments/models/NewBubbleAndShopModel.h"
#include "core/experiments/models/NewCurrencySinksModel.h"
#include "core/experiments/models/NewSalesModel.h"
#include "core/experiments/models/QuestsModel.h"
#include "core/experiments/models/RedesignedUpgradesModel.h"
#include "core/experiments/models/RemoteSettingsModel.h"
#include "core/experiments/models/RewardAdsModel.h"
#include "core/experiments/models/SpaceAndDiamondModel.h"
#include "core/experiments/models/UnlimitedAdsModel.h"
#include "core/experiments/models/x2ClickerModel.h"
#include "engine/json/Record.h"

namespace ExperimentsSystemScripts::Save::SaveModels {

// The experiments save, written whole under "ExperimnetDataSaveKey": every experiment's model, active or not.
// (Not the legacy flag record of the player save, ::ExperimentData.)
struct ExperimentData {
  // The models are held by value, so their addresses stay fixed while the record lives.
  // SaveManager hands out and remembers pointers to them, which would break if a model were moved
  // behind a replaceable pointer.
  DummyDataModelModel DummyData;
  ImprovementsBubbleAndAutoCollectDataModelModel ImprovementsData;
  LimitlessUpgradesDataModel UpgradesData;
  NewSalesModel NewSalesData;
  DnaButtonModel DnaButtonData;
  ::x2ClickerModel x2ClickerData;
  ImprovedGameCycleModel ImprovedGameCycleData;
  RemoteSettingsModel RemoteSettingsData;
  // SaveManager's name table has no entry for this model, so it can be reached through the record
  // but not through GetModel.
  DiscordInviteModel DiscordInviteData;
  RedesignedUpgradesModel RedesignedUpgradesData;
  BetterGoalsModel BetterGoalsData;
  BoostFlaskModel BoostFlaskData;
  LessVideoAdsModel LessVideoAdsData;
  // Separate from BoostFlaskData above: the two experiments have their own names and models, and a
  // change in one does not show in the other.
  BetterBoostFlaskModel BetterBoostFlasksData;
  BlockSessionModel BlockSessionData;
  ::AsteroidMinigameModel AsteroidMinigameModel;
  ::NebulaMergeGameModel NebulaMergeGameModel;
  ::NewBubbleAndShopModel NewBubbleAndShopModel;
  ::GameStoryComicsModel GameStoryComicsModel;
  ::NarrativeTutorialModel NarrativeTutorialModel;
  ::SpaceAndDiamondModel SpaceAndDiamondModel;
  ::UnlimitedAdsModel UnlimitedAdsModel;
  ::RewardAdsModel RewardAdsModel;
  ::NewCurrencySinksModel NewCurrencySinksModel;
  ::QuestsModel QuestsModel;
};
// A new model needs three steps: a member above, its name in this list so that it is saved, and an
// entry in SaveManager's table if it is to be found by experiment name.
ENGINE_RECORD(ExperimentData, DummyData, ImprovementsData, UpgradesData, NewSalesData, DnaButtonData, x2ClickerData,
              ImprovedGameCycleData, RemoteSettingsData, DiscordInviteData, RedesignedUpgradesData, BetterGoalsData,
              BoostFlaskData, LessVideoAdsData, BetterBoostFlasksData, BlockSessionData, AsteroidMinigameModel,
              NebulaMergeGameModel, NewBubbleAndShopModel, GameStoryComicsModel, NarrativeTutorialModel,
              SpaceAndDiamondModel, UnlimitedAdsModel, RewardAdsModel, NewCurrencySinksModel, QuestsModel)

}  // namespace ExperimentsSystemScripts::Save::SaveModels
