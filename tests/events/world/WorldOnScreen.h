#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/time/SynchronizedTime.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Random.h"
#include "events/framework/GameEventSystem.h"
#include "kit/popups/PopupSystem.h"
#include "support/GameDriver.h"

// The running game as the event worlds' screens tests meet it.
namespace worldscreen {

// Started, both worlds' seasons running, the clock synchronised and the start's own popups gone.
inline bool StartClean(gametest::GameDriver& game) {
  if (!game.StartGame()) return false;
  if (!game.RunUntil([] { return GameEventSystem::IsGameEventInProgress(TypeGameEvent::WorldOfRaptors); }))
    return false;
  if (!game.RunUntil([] { return SynchronizedTime::IsTimeSynced; })) return false;
  game.Seconds(2);
  PopupSystem::Instance()->CloseAll();
  return game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 240);
}

// A popup shows two frames after it opened; before that it cannot be closed.
inline void CloseAll(gametest::GameDriver& game) {
  game.Frames(3);
  PopupSystem::Instance()->CloseAll();
  game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 240);
}

// The popup of that type once it has opened; null when none came.
template <class P>
P* Shown(gametest::GameDriver& game) {
  game.RunUntil(
      [&game] {
        auto* popup = game.Popup<P>();
        return popup && popup->IsAvailableForBackPressing();
      },
      120);
  return game.Popup<P>();
}

// The same for a popup of a run-time type (one world's popup of a class the worlds share), as a P.
template <class P>
P* Shown(gametest::GameDriver& game, const PopupType& type) {
  game.RunUntil(
      [&game, &type] {
        auto* popup = game.Popup<P>(type);
        return popup && popup->IsAvailableForBackPressing();
      },
      120);
  return game.Popup<P>(type);
}

// A seed whose first draw from 0..100 is `roll` (the reward chest's draw); 0 when none is found.
inline std::uint64_t SeedFor(int roll) {
  for (std::uint64_t seed = 1; seed < 1000000; ++seed)
    if (engine::Random(seed).range(0, 101) == roll) return seed;
  return 0;
}

// Set GLIMMORA_SHOTS to a folder to keep the frames the tests look at.
inline void Keep(gametest::GameDriver& game, const char* name) {
  if (const char* dir = std::getenv("GLIMMORA_SHOTS"))
    engine::SdlImageCodec::save_png(game.Screenshot(), std::string(dir) + "/" + name);
}

}  // namespace worldscreen
