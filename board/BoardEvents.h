#pragma once

#include <functional>
#include <string>

#include "core/data/TypeMoney.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

class Cat;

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

  // The board initialises: what the store keeps beside it (the mega tap's and the strange chest's timers, the
  // coin packs) is loaded now.
  static inline engine::Event<> BoardInitEvent;
  // The game starts and waits for the store's completed purchases: from now on they reach
  // GameController::PurchaseCompliteHandler.
  static inline engine::Event<> WaitingForPurchasesEvent;
  // The game starts: the story comics settle their once-only state before the play period is counted.
  static inline engine::Event<> ComicsStateDueEvent;
  // A story page is due (page 0 as the game's start ends).
  static inline engine::Event<int> ComicsPageDueEvent;
  // The capsule indicator's boost button was tapped while the boost may be offered: its popup opens.
  static inline engine::Event<> CapsuleBoostTappedEvent;
  // The strange chest's goods window closed: its reward popup follows.
  static inline engine::Event<> StrangeChestGoodsClosedEvent;
  // A creature just came out of a capsule, a box or a merge: it may be offered its upgrade, at that chance.
  static inline engine::Event<float, Cat&> CreatureMayBeUpgradedEvent;
  // The x2 coins ran out while the player was away: going on with them may be offered.
  static inline engine::Event<> DoubleCoinsRanOutAwayEvent;
  // The player was away that many seconds: the event worlds in progress count it into their amber boxes.
  static inline engine::Event<double> AbsenceCountedEvent;
  // A region bubble offers a free creature of `region` for a video; `reward` releases it as a tap on a ready
  // indicator would.
  static inline engine::Event<int, std::function<void(int region)>> FreeCreatureOfferedEvent;
  // A region bubble still recharges: the wait is shown, with the video skip when `canSkipTime`.
  static inline engine::Event<int, bool> RegionBubbleRechargingEvent;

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
    BoardInitEvent.clear();
    WaitingForPurchasesEvent.clear();
    ComicsStateDueEvent.clear();
    ComicsPageDueEvent.clear();
    CapsuleBoostTappedEvent.clear();
    StrangeChestGoodsClosedEvent.clear();
    CreatureMayBeUpgradedEvent.clear();
    DoubleCoinsRanOutAwayEvent.clear();
    AbsenceCountedEvent.clear();
    FreeCreatureOfferedEvent.clear();
    RegionBubbleRechargingEvent.clear();
  });
};
