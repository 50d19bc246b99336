#pragma once

#include <functional>
#include <utility>

class SpaceMap;
namespace engine {
class RectTransform;
}

// What the space map asks of the layers above it: the event worlds, the narrative tutorial and the diamond sinks'
// popups. World ids are the event framework's world numbers (WorldOfRaptors 0, BugsWorld 1, Ocean 2, Avian 3).
// app/ plugs the answers in; with nothing plugged in no world has data, nothing opens and no step shows. What the
// map only tells is in SpaceMapEvents.
struct SpaceMapServiceAnswers {
  // The world's save has data and a finished season reached the reward planet's score.
  std::function<bool(int world)> IsRewardPlanetEarned;
  // The world whose season starts next and its start in seconds since 1970; 0 when none is known.
  std::function<std::pair<int, double>()> GetNextEventSeason;
  // The world's season-reward manager rewards its finished season, then runs onDone.
  std::function<void(int world, std::function<void()> onDone)> RewardSeason;
  // Downloads the world's schedule again; onInited runs when its season manager reports inited, and replaces an
  // earlier one still waiting. False when the world has no season manager.
  std::function<bool(int world, std::function<void()> onInited)> ReloadSeasonSchedule;
  // The event's popup introducing its reward planet, with onClosed at its close; false when it opened none, and
  // the map's own one shows instead.
  std::function<bool(int idPlanet, std::function<void()> onClosed)> OpenRewardPlanetIntroduction;
  // A narrative step of the tutorial after a delay in seconds; the narrative decides whether it was shown already.
  std::function<void(int step, float delay)> ShowNarrativeStep;
  // Builds the worlds' entry planets under the event corner's planets and their nebulas on the content, as the map
  // is made; true when it built any (the map's own nebula then goes).
  std::function<bool(SpaceMap& map, engine::RectTransform& eventPlanets, engine::RectTransform& content)>
      BuildEventPlanets;
};

class SpaceMapServices {
 public:
  // The narrative step of the first planet bought.
  static constexpr int PlanetPurchaseStep = 5;

  static void Set(SpaceMapServiceAnswers plugged) { answers = std::move(plugged); }
  static const SpaceMapServiceAnswers& Get() { return answers; }

  static bool IsRewardPlanetEarned(int world) {
    return answers.IsRewardPlanetEarned && answers.IsRewardPlanetEarned(world);
  }
  static std::pair<int, double> GetNextEventSeason() {
    return answers.GetNextEventSeason ? answers.GetNextEventSeason() : std::pair<int, double>{0, 0};
  }
  static void ShowNarrativeStep(int step, float delay) {
    if (answers.ShowNarrativeStep) answers.ShowNarrativeStep(step, delay);
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline SpaceMapServiceAnswers answers;
};
