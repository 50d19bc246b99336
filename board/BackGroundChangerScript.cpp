#include "board/BackGroundChangerScript.h"

#include "core/PlayerData.h"

void BackGroundChangerScript::Init() { changing = false; }

void BackGroundChangerScript::StartChangeRegion(int idNewRegion, bool withAnim, float /*timeAnim*/) {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  if (pendingEnd) stop_routine(pendingEnd);
  pendingEnd = {};
  const bool toAnotherRegion = planet && planet->GetIdCurrentRegion() != idNewRegion;
  if (withAnim && toAnotherRegion) {
    changing = true;
    pendingEnd = start_routine(EndNextFrame());
    return;
  }
  EndChange();
}

engine::Routine BackGroundChangerScript::EndNextFrame() {
  co_await engine::NextFrame{};
  pendingEnd = {};
  EndChange();
}

void BackGroundChangerScript::EndChange() {
  changing = false;
  // Cleared before it runs, so a handler that starts the next change subscribes afresh.
  engine::Event<> changed = BackGroundChangedEvent;
  BackGroundChangedEvent.clear();
  changed.invoke();
  // The step above has made the new region the current one.
  if (background) background->Refresh();
}
