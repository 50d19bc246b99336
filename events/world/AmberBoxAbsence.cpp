/*
 * Credits the player's absence, in seconds, to the amber box of each running world. Only working
 * time is added, not amber; EventDataWrapper ignores values that are not positive and caps the
 * total.
 */
#include "events/world/AmberBoxAbsence.h"

#include "board/BoardEvents.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/WorldRows.h"
#include "events/world/EventDataWrapper.h"

namespace {
// The listener's owner key.
const char amberAbsenceListener = 0;
}  // namespace

void AmberBoxAbsence::Listen() {
  BoardEvents::AbsenceCountedEvent.remove_all_of(&amberAbsenceListener);
  BoardEvents::AbsenceCountedEvent.add(&amberAbsenceListener, &AmberBoxAbsence::AbsenceCountedHandler);
}

void AmberBoxAbsence::AbsenceCountedHandler(double timeOfAbsenceInSec) {
  for (TypeGameEvent type : AllGameEvents) {
    // Worlds not in progress keep their box time unchanged.
    if (!GameEventSystem::IsGameEventInProgress(type)) continue;
    if (auto* world = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type))
      world->AddTimeOfWorkingAmberBox(timeOfAbsenceInSec);
  }
}
