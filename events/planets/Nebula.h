#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "events/framework/SeasonInfo.h"
#include "events/planets/GameEventPlanet.h"
#include "events/traits/TypeGameEvent.h"

class SpaceMap;

// Where an event world's reward planet will be, until the player owns it: dim while the world does not run, a
// plain cloud while it runs, and the reward planet itself under a cloud once the season's score has earned it.
class Nebula : public engine::Component {
  ENGINE_COMPONENT(Nebula, "GameEventSystem.Nebula")

 public:
  // Transparency of the nebula of a world that does not run.
  static constexpr float IdleAlpha = 0.68f;
  static constexpr float ScrollTime = 0.4f;

  engine::Handle<GameEventPlanet> eventPlanet;
  engine::Handle<SpaceMap> spaceMap;
  TypeGameEvent gameEventType = TypeGameEvent::WorldOfRaptors;
  // The world's reward planet in the planets database.
  int planetId = -1;
  // [0] the world does not run, [1] it runs and the planet is not earned yet.
  std::vector<std::optional<engine::Sprite>> stateSprites;
  engine::Handle<engine::ui::Image> nebulaImage;
  engine::Handle<engine::GameObject> cloudImage;

  // The reward planet of a world, by the planets database: -1 when it has none.
  static int RewardPlanetOf(TypeGameEvent type);

  TypeGameEvent GetGameEventType() const { return gameEventType; }
  bool GetStateOfVisible() const { return state; }
  const std::optional<SeasonInfo>& GetActualSeason() const { return actualSeason; }
  void Refresh();
  void ClickNebula();
  // Brings the world's event planet to the middle of the map.
  void ScrollMapToEventPlanet();

  void on_enable() override;
  void on_disable() override;

 private:
  // The world whose reward planet `planetId` is earned by this season's score.
  bool CanGetRewardPlanet() const;

  std::optional<SeasonInfo> actualSeason;
  bool state = false;
};
