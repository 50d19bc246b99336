#pragma once

#include <functional>
#include <string>

#include "core/data/TypeMoney.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// What the board tells the layers above it. Each listener subscribes in its own Init and leaves when it is
// destroyed; with nobody listening nothing happens, so the board's own tests need no higher layer. What the board
// asks stays in its services (BoardServices, CatServices, ...).
class BoardEvents {
 public:
  // The region of creature `idCreature` is full: a merge or a region bubble could not bring it out.
  static inline engine::Event<int> NoRoomForCreatureEvent;
  // Region 0 may have filled up or made room: its button calls the player back while it is full.
  static inline engine::Event<> FirstRegionMayBeFullEvent;
  // A store box or a creature pack box came or was opened: the region buttons show the boxes waiting there.
  static inline engine::Event<> StoreBoxesChangedEvent;
  // Merges hold region switching (false) until they are done (true).
  static inline engine::Event<bool> RegionSwitchingAllowedEvent;
  // A region switch blocks the main canvas (the top bar always, the board's objects unless they may be clicked)
  // and the region buttons' touches until the new region is laid out.
  static inline engine::Event<bool, bool> MainCanvasBlockedEvent;
  static inline engine::Event<bool> RegionButtonsTakeTouchesEvent;
  // A switch arrived in region `region` (1 or more): its button's call for attention is answered.
  static inline engine::Event<int> RegionVisitedEvent;
  // A switch arrived in the region where the story offers its branch choice.
  static inline engine::Event<> BranchChoiceRegionReachedEvent;
  // A purchase brought `count` of `typeMoney` as product `id`: its goods window shows over the top bar, then
  // `closed` runs when given.
  static inline engine::Event<int, TypeMoney, const std::string&, std::function<void()>> GoodsBoughtEvent;
  // An older save starts for the first time in this version: the notice of what it brings is due.
  static inline engine::Event<> UpdateNoticeDueEvent;

 private:
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("BoardEvents", [] {
    NoRoomForCreatureEvent.clear();
    FirstRegionMayBeFullEvent.clear();
    StoreBoxesChangedEvent.clear();
    RegionSwitchingAllowedEvent.clear();
    MainCanvasBlockedEvent.clear();
    RegionButtonsTakeTouchesEvent.clear();
    RegionVisitedEvent.clear();
    BranchChoiceRegionReachedEvent.clear();
    GoodsBoughtEvent.clear();
    UpdateNoticeDueEvent.clear();
  });
};
