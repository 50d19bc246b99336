#pragma once

#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

namespace engine {
class GameObject;
}

// What the interface tells the layers above it: taps on the HUD's shop buttons and the settings' buttons, the
// space screen come up, a spot where an interstitial comes, the issue report sent, the quick buy gone out. Each
// listener subscribes in its own Init (or as its listener object is built) and leaves when it is destroyed; with nobody
// listening nothing happens. What the interface asks stays in GuiServices.
class GuiEvents {
 public:
  // The bottom menu's creature store button.
  static inline engine::Event<> CreatureStoreTappedEvent;
  // The bottom menu's collection button, on an event world's reward planet (true) or another one.
  static inline engine::Event<bool> CollectionTappedEvent;
  // The bottom menu's boosters button: the store at its boosters.
  static inline engine::Event<> BoostersStoreTappedEvent;
  // A top bar counter: the store, scrolled to its coins (true) or its diamonds.
  static inline engine::Event<bool> StoreCounterTappedEvent;
  // The settings' hidden button: the bought products are restored.
  static inline engine::Event<> RestorePurchasesTappedEvent;
  // The space screen is up, its canvas on: the story's space page may show.
  static inline engine::Event<> SpaceScreenShownEvent;
  // An interstitial is due: forced past every pacing (true), or at a paced spot whose checks passed (false).
  static inline engine::Event<bool> InterstitialDueEvent;
  // The settings built their consent button, hidden: whoever gives it its behaviour lets it show.
  static inline engine::Event<engine::GameObject&> ConsentButtonBuiltEvent;
  // The settings' Friends button.
  static inline engine::Event<> FriendsTappedEvent;
  // The issue report's send button: the issue reporter mails the report.
  static inline engine::Event<> ReportSendTappedEvent;
  // The bottom menu's quick buy went inactive for lack of coins, after the first three coin purchases.
  static inline engine::Event<> QuickBuyDeactivatedEvent;

 private:
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("GuiEvents", [] {
    CreatureStoreTappedEvent.clear();
    CollectionTappedEvent.clear();
    BoostersStoreTappedEvent.clear();
    StoreCounterTappedEvent.clear();
    RestorePurchasesTappedEvent.clear();
    SpaceScreenShownEvent.clear();
    InterstitialDueEvent.clear();
    ConsentButtonBuiltEvent.clear();
    FriendsTappedEvent.clear();
    ReportSendTappedEvent.clear();
    QuickBuyDeactivatedEvent.clear();
  });
};
