#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

// What the interface needs of the space map screen, which sits above it (planets/): the GUI controller makes
// the map from its template "SpaceMap" and reaches it through this.
class ISpaceMap {
 public:
  static constexpr const char* TemplatePath = "SpaceMap";

  virtual ~ISpaceMap() = default;
  virtual void Init() = 0;
  virtual bool IsClosed() const = 0;
  // Opens the map when it is closed; nothing when it is open.
  virtual void Show(bool unloadPlanet) = 0;
  virtual void EnableSpaceCanvas() = 0;
  virtual void DisableSpaceCanvas() = 0;
  // Raised when the map has opened and when it closes.
  virtual engine::Event<>& OnOpenEvent() = 0;
  virtual engine::Event<>& OnCloseEvent() = 0;
  // Where the diamond sinks put their buttons on the map (the roulette ship, the space store ship): they fly with
  // it. Null when the map has no such place.
  virtual engine::GameObject* GetSinksButtonsParent() { return nullptr; }
};
