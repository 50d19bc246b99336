#pragma once

#include <functional>

// What the space map asks of an event world's controller: open the world (after the player joined its season
// and its art arrived), close it, and lay its board anew.
class IPlanetController {
 public:
  virtual ~IPlanetController() = default;
  // `callback` runs once the world is open; never when the player declines or the download fails.
  virtual void OpenPlanet(std::function<void()> callback) = 0;
  virtual void ClosePlanet() = 0;
  virtual void RebuildPlanet() = 0;
};
