#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Math.h"

class Cat;

// What the creatures on the board ask of the layers above them; app/ plugs the answers in at start-up
// (app::ConnectGameLayers). With nothing plugged in each answers its neutral value, so the board's own tests need
// no higher layer.
class CatServices {
 public:
  struct Answers {
    // Neutral: the map is closed (the board is on screen).
    std::function<bool()> IsSpaceMapClosed;
    // The mega tap runs: tap coins are worth ten. Neutral: no.
    std::function<bool()> IsMegaTapActive;
    // A creature's coins per second on that planet, after the planet's own scaling. Neutral: unchanged.
    std::function<double(int planetId, double coinPerSecond)> ScaleCreatureIncome;
    // World position of a region's button, where a creature of that region flies. Neutral: none (it fades where
    // it is).
    std::function<std::optional<engine::Vector3>(int region)> RegionButtonPosition;
    // Merge sparks fly to the merge bar only while it may be shown, to its world position. Neutral: no bar.
    std::function<bool()> CanMergeScaleBeShowed;
    std::function<std::optional<engine::Vector3>()> MergeBarPosition;
    // Creatures 11 and 17 merge only after the player chose the race's way of evolution; the choice merges the
    // pair itself. Neutral: the request is dropped.
    std::function<void(Cat& first, Cat& second)> ChooseWayOfEvolution;
    // A creature offered for a video upgrade was tapped; onClosed runs when its popup closes. Neutral: nothing.
    std::function<void(Cat& creature, std::function<void()> onClosed)> OpenUpgradeCreaturePopup;
  };

  static void Set(Answers plugged) { answers = std::move(plugged); }

  static bool IsSpaceMapClosed() { return !answers.IsSpaceMapClosed || answers.IsSpaceMapClosed(); }
  static bool IsMegaTapActive() { return answers.IsMegaTapActive && answers.IsMegaTapActive(); }
  static double ScaleCreatureIncome(int planetId, double coinPerSecond) {
    return answers.ScaleCreatureIncome ? answers.ScaleCreatureIncome(planetId, coinPerSecond) : coinPerSecond;
  }
  static std::optional<engine::Vector3> RegionButtonPosition(int region) {
    return answers.RegionButtonPosition ? answers.RegionButtonPosition(region) : std::nullopt;
  }
  static bool CanMergeScaleBeShowed() { return answers.CanMergeScaleBeShowed && answers.CanMergeScaleBeShowed(); }
  static std::optional<engine::Vector3> MergeBarPosition() {
    return answers.MergeBarPosition ? answers.MergeBarPosition() : std::nullopt;
  }
  // False when nothing can offer the choice (the pair stays as it is).
  static bool ChooseWayOfEvolution(Cat& first, Cat& second) {
    if (!answers.ChooseWayOfEvolution) return false;
    answers.ChooseWayOfEvolution(first, second);
    return true;
  }
  static bool OpenUpgradeCreaturePopup(Cat& creature, std::function<void()> onClosed) {
    if (!answers.OpenUpgradeCreaturePopup) return false;
    answers.OpenUpgradeCreaturePopup(creature, std::move(onClosed));
    return true;
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Answers answers;
};
