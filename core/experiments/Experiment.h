/*
 * Holds one compile-time spelling per experiment, so that code asking for an experiment and the
 * stored lists of active ones meet on the same text. ExperimentsState::IsExperimentActive compares
 * the whole name with the active names of the stored version entry, and GetExperimentData hands it
 * on to find the model. A changed letter therefore makes an experiment already stored as active
 * read as inactive.
 */
#pragma once

// The experiment names: the key of an experiment in the catalogue, the version history, the data-model lookup
// and the analytics.
class Experiment {
 public:
  static constexpr const char* Dummy = "Dummy";
  static constexpr const char* ImprovementsBubbleAndAutoCollect = "ImprovementsBubbleAndAutoCollect";
  static constexpr const char* LimitlessUpgrades = "LimitlessUpgrades";
  static constexpr const char* EpicMergeScale = "EpicMergeScale";
  static constexpr const char* NewSales = "NewSales";
  // The text has capitals the identifier lacks: "DnaButton" would not match.
  static constexpr const char* DnaButton = "DNAButton";
  static constexpr const char* x2Clicker = "x2Clicker";
  static constexpr const char* ImprovedGameCycle = "ImprovedGameCycle";
  static constexpr const char* RemoteSettings = "RemoteSettings";
  static constexpr const char* RedesignedUpgrades = "RedesignedUpgrades";
  static constexpr const char* BetterGoals = "BetterGoals";
  static constexpr const char* BoostFlask = "BoostFlask";
  static constexpr const char* LessVideoAds = "LessVideoAds";
  static constexpr const char* BetterBoostFlask = "BetterBoostFlask";
  static constexpr const char* BlockSession = "BlockSession";
  static constexpr const char* AsteroidMinigame = "AsteroidMinigame";
  static constexpr const char* NebulaMergeGame = "NebulaMergeGame";
  static constexpr const char* NewBubbleAndShop = "NewBubbleAndShop";
  static constexpr const char* GameStoryComics = "GameStoryComics";
  static constexpr const char* NarrativeTutorial = "NarrativeTutorial";
  // SpaceAndDiamondBubbles finds its model under this name.
  static constexpr const char* SpaceAndDiamond = "SpaceAndDiamond";
  static constexpr const char* UnlimitedAds = "UnlimitedAds";
  static constexpr const char* RewardAds = "RewardAds";
  static constexpr const char* NewCurrencySinks = "NewCurrencySinks";
  static constexpr const char* Quests = "Quests";
};
