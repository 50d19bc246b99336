#pragma once

#include <array>
#include <string>

#include "core/data/TypeAdWarning.h"
#include "economy/sinks/VideoChestPopup.h"

// The reward chest's offer: one random reward (a few minutes of income, 1 to 3 diamonds or a creature) for a
// rewarded video. The quests use it as a free chest and pay at once with GiveReward.
class VAChestPopup : public VideoChestPopup {
  ENGINE_COMPONENT(VAChestPopup, "Experiments.VAChestPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/VAChestPopup";
  static constexpr TypeAdWarning typeAdWarning = TypeAdWarning::RewardChest;

  static void RegisterTemplate();
  static VAChestPopup* Open();

  // The offer's three lines for that income, highest id and opened count.
  static std::array<std::string, 3> OfferLines(double income, int maxId, int opened);

  void Show() override;
  // Rolls and pays one reward and shows it.
  void GiveReward();

 protected:
  TypeAdWarning Placement() const override { return typeAdWarning; }
  void GivePrize() override { GiveReward(); }
};
