#pragma once

#include <array>
#include <cstdint>

#include "core/data/TypeImprovement.h"
#include "engine/core/Component.h"

class PlanetItemWrapper;
class ImprovementDataItemWrapper;

// Unlocks a planet's improvements as its creatures are discovered and merged, and tells the upgrades shop whether
// it has something new to show. A component of the main scene.
class ImprovementsController : public engine::Component {
  ENGINE_COMPONENT(ImprovementsController, "ImprovementsController")

 public:
  // Opened creatures on the planet that unlock a kind; -1 for a kind never unlocked here (only old saves hold
  // them).
  static int GetThreshold(TypeImprovement type);

  // Null while no main scene holds one.
  static ImprovementsController* instance() { return current; }

  void awake() override;
  void on_destroy() override;

  void CheckUpgrades(PlanetItemWrapper& planet);
  // The unlock test of one kind against its threshold of opened creatures.
  static void TrySetDataOfImprovementAsAccessible(PlanetItemWrapper& planet,
                                                  ImprovementDataItemWrapper& dataOfImprovement,
                                                  int idCatWhichLetsToOpenImprovement);
  void TryAddMerge(PlanetItemWrapper& planet);

  // CheckUpgrades of the current planet.
  static void Refresh();
  // Some improvement of the planet checked last is shown in the shop but has not been seen there yet.
  static bool HasNewImprovements();
  // After the refund that follows a cloud restore: every unlocked kind of every planet is shown at once.
  static void ShowAfterRestore();

  static constexpr std::array<TypeImprovement, 10> improvements = {TypeImprovement::CreatingCapsuleTime,
                                                                   TypeImprovement::AutoCollectCoins,
                                                                   TypeImprovement::StartCatLevel,
                                                                   TypeImprovement::MergeScale,
                                                                   TypeImprovement::Magnet,
                                                                   TypeImprovement::AutoBurstBubble,
                                                                   TypeImprovement::Mutagen,
                                                                   TypeImprovement::CapsuleRegion2,
                                                                   TypeImprovement::CapsuleRegion3,
                                                                   TypeImprovement::CapsuleRegion4};

 private:
  // The rules of one pass, also run by ShowAfterRestore when no controller exists; answers the attention flag.
  static bool CheckPlanet(PlanetItemWrapper& planet);

  // ProcessState: the live object sets it and clears it when destroyed.
  static inline ImprovementsController* current = nullptr;

  bool willShowAttention = false;
};
