#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/data/TypeRace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

// The trading ship's offer: 5 diamonds for a random reward (coins worth four or six minutes of income, a creature
// in a store box, or a creature chest of 3 or 5), the first trade free and always six minutes of income. One
// trade per opening: the popup closes once the reward has been shown.
class SpaceStoreShipPopup : public BasePopup {
  ENGINE_COMPONENT(SpaceStoreShipPopup, "Experiments.NewCurrencySinks.SpaceStoreShipPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/SpaceStoreShipPopup";
  static constexpr int Sectors = 5;
  static constexpr double Price = 5;
  // The free first trade pays this slot: sector 4, six minutes of income.
  static constexpr int FreeSlot = 1;
  static constexpr float ShowRewardSeconds = 1.8f;
  static constexpr std::array<float, Sectors> probabilities{0.10f, 0.20f, 0.25f, 0.30f, 0.15f};
  static constexpr engine::Color RewardBackgroundColor{0.05f, 0, 0.1f, 0.85f};

  static void RegisterTemplate();
  // Opens it through the popup system and counts the opening.
  static SpaceStoreShipPopup* Open();

  static int Roll(float x);
  static int SectorOfSlot(int slot) { return (Sectors - slot % Sectors) % Sectors; }
  // The creature of sector 2 for that many opened creatures and that highest id (clamped to the database).
  static int CreatureIdFor(int opened, int maxId, int creaturesInDatabase);

  engine::Handle<engine::GameObject> buyButton;
  engine::Handle<engine::GameObject> freeButton;
  engine::Handle<engine::Text> priceText;
  engine::Handle<engine::ui::Image> rewardBackground;
  engine::Handle<engine::ui::Image> rewardImage;
  engine::Handle<engine::Text> rewardText;
  std::vector<std::optional<engine::Sprite>> rewardSprites;
  TypeRace actualRace{};

  // The free button: the first trade.
  void TakeFree();
  // The buy button: 5 diamonds.
  void Buy();
  bool IsTrading() const { return trading; }
  int LastSector() const { return lastSector; }

  void OnCloseWindowComplete() override;

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;

 private:
  void Payout(int slot);
  void GiveCreatures(std::function<void()> give);
  void FinishDisplay();

  bool trading = false;
  // The planet's art was loaded for a creature reward and is released on close.
  bool loadedArt = false;
  int lastSector = -1;
  engine::Sequence rewardShow;
};
