#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

// What an event world's entry planet shows on the map.
enum class TypeGameEventPlanetState : int32_t { Finished = 0, NoData = 1, InProgress = 2 };

// The entry planet of one event world on the space map's event corner. The event worlds sit above the map and
// implement it; the map's event corner only reads it. World ids are the event framework's world numbers.
class IGameEventPlanet {
 public:
  virtual ~IGameEventPlanet() = default;

  virtual engine::GameObject* GetGameObject() = 0;
  virtual engine::RectTransform* GetRectTransform() = 0;
  virtual int GetTypeGameEvent() const = 0;
  virtual TypeGameEventPlanetState GetState() const = 0;
  // A tap whose pointer moved at most the square root of 60.
  virtual engine::Event<>& OnClickEvent() = 0;
  // The planet showed or hid itself.
  virtual engine::Event<>& OnStateChangedEvent() = 0;
  virtual void ShowLoadingData() = 0;
  // Hides the loading indicator and reads the season data again.
  virtual void Init() = 0;
};
