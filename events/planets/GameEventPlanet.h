#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/SeasonInfo.h"
#include "events/traits/TypeGameEvent.h"
#include "planets/IGameEventPlanet.h"

class GameEventPlanetCrown;
class GameEventPlanetMoon;
struct SeasonData;

// An event world's planet on the space map: shown while the world's season runs (or an older season waits for its
// reward), hidden otherwise, and only for a player signed in to the games services. The season data are read at
// Init; each fixed step only tests them against the clock again.
class GameEventPlanet : public engine::Component, public IGameEventPlanet, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(GameEventPlanet, "GameEventSystem.GameEventPlanet")

 public:
  // A release whose pointer moved more than this (squared, in its last frame) ends a drag of the map.
  static constexpr float MaxSquaredDelta = 60;

  TypeGameEvent gameEvent = TypeGameEvent::WorldOfRaptors;
  engine::Handle<engine::GameObject> finishedState;
  engine::Handle<engine::GameObject> noInitializedState;
  engine::Handle<engine::GameObject> progressState;
  engine::Handle<engine::GameObject> loadingState;
  // Indexed by TypeGameEventPlanetState; made from the three above at the first Init when empty.
  std::vector<engine::Handle<engine::GameObject>> states;
  // The world's past places: a crown for the best of the first three, a moon for each season placed 1 to 10.
  engine::Handle<GameEventPlanetCrown> crown;
  engine::Handle<GameEventPlanetMoon> moon;

  // IGameEventPlanet
  engine::GameObject* GetGameObject() override { return game_object(); }
  engine::RectTransform* GetRectTransform() override { return rectTransform.get(); }
  int GetTypeGameEvent() const override { return static_cast<int>(gameEvent); }
  TypeGameEventPlanetState GetState() const override;
  engine::Event<>& OnClickEvent() override { return clickPlanetEvent; }
  engine::Event<>& OnStateChangedEvent() override { return stateChangedEvent; }
  void ShowLoadingData() override;
  void Init() override;

  void RefreshSeasonData();
  // The crown and moons for the world's rewarded seasons (ranks are places minus one).
  void ShowPlaces();
  void Refresh();
  void SetState(TypeGameEventPlanetState newState);
  void RefreshState(bool newValueVisiblePlanet);
  bool GetStateOfVisible() const { return state; }
  // The leaderboard button's.
  void OpenLeaderboard();
  void ClickPlanet() { clickPlanetEvent.invoke(); }

  void on_pointer_click(engine::PointerEventData& data) override;
  void fixed_update() override { Refresh(); }

  const std::optional<SeasonInfo>& GetActualSeasonInfo() const { return actualSeasonInfo; }
  const std::optional<SeasonInfo>& GetNextSeasonInfo() const { return nextSeasonInfo; }

 private:
  // The unrewarded season read at Init, looked up again each time (the record may have moved).
  SeasonData* UnrewardedSeason() const;

  engine::Handle<engine::RectTransform> rectTransform;
  engine::Event<> clickPlanetEvent;
  engine::Event<> stateChangedEvent;
  std::optional<SeasonInfo> actualSeasonInfo;
  std::optional<SeasonInfo> nextSeasonInfo;
  std::optional<int> unrewardedSeasonId;
  // The finished season whose reward this planet asked for since its last Init.
  std::optional<int> rewardAskedForSeason;
  bool hasAnyData = false;
  bool isDataLoaded = false;
  bool isInitialized = false;
  bool lastValueVisiblePlanet = true;
  bool state = false;
  // The older season's dump is logged once per Init, not at every fixed step.
  bool olderSeasonLogged = false;
};
