#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/data/TimerObject.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"
#include "events/traits/WorldTraits.h"
#include "kit/widgets/TabButtonSpript.h"

class EventDataWrapper;
class BasePopup;

// One event world's two timed amber offers, a part of the world controller's object. The first is proposed at the
// season's first discovery of a level of 2 or more and runs until the season's last part (the offer window) begins;
// the second is proposed at the first amber spent inside the window and runs until the season ends. Each opens once
// as a popup through the queue of lonely popups; afterwards its side tab counts it down while it runs unbought.
// Their state is two saved timers (a timer means "proposed this season") and the season's two bought flags.
class EventOfferPurchasesController : public engine::Component {
  ENGINE_COMPONENT(EventOfferPurchasesController, "EventOfferPurchasesController")

 public:
  // The window before a season is known: 48 hours.
  static constexpr double DefaultOfferWindow = 172800;
  // The part of the season that is the window.
  static constexpr double OfferWindowShare = 0.3;
  // The first offer needs a level of at least this id.
  static constexpr int FirstOfferLevel = 2;
  static constexpr float QueueDelay = 1.0f;

  const WorldTraits* traits = nullptr;
  std::string firstOpenOfferPurchaseSound = "offer_open";
  engine::Handle<TabButtonSpript> offerFirstPurchaseTab;
  engine::Handle<TabButtonSpript> offerSecondPurchaseTab;
  double secondOfferTime = DefaultOfferWindow;

  // The world's offers controller, null while none lives.
  static EventOfferPurchasesController* Instance(TypeGameEvent type);
  // Puts the controller and its two tabs (on a canvas of their own, so they show while the world is open) on the
  // world controller's template root.
  static EventOfferPurchasesController* AddTo(engine::GameObject& root, const WorldTraits& traits);

  // At the world's start: the tabs parked, the window read from the actual season (48 hours without one).
  void Init();
  // At each opening of the world (its object activated): both offers looked at again.
  void CheckOffers();

  // The world's saved offer timer (second: the window's offer), null when not proposed this season.
  static std::shared_ptr<TimerObject> GetOfferTimer(const WorldTraits& traits, bool second);
  std::shared_ptr<TimerObject> GetFirstOfferTimer() const { return GetOfferTimer(*traits, false); }
  std::shared_ptr<TimerObject> GetSecondOfferTimer() const { return GetOfferTimer(*traits, true); }
  // The season's flag of that offer bought.
  static bool IsOfferBought(const WorldTraits& traits, bool second);
  // Ends the offer: the tab out, the timer done (kept, so it is not proposed again this season), a save.
  static void StopOfferPurchase(const WorldTraits& traits, bool second);
  void StopFirstOfferPurchase() { StopOfferPurchase(*traits, false); }
  void StopSecondOfferPurchase() { StopOfferPurchase(*traits, true); }
  void SetActiveOfferPurchaseButton(bool second, bool active);
  engine::Vector3 GetOfferPurchaseButtonPosition(bool second) const;

  // Whether each offer waits for its trigger (a new level, amber spent).
  bool IsFirstOfferArmed() const { return firstArmed; }
  bool IsSecondOfferArmed() const { return secondArmed; }

  void on_enable() override;
  void on_destroy() override;

 private:
  // The window: 0.3 of the actual season; unchanged without one.
  void ReadOfferWindow();
  // The actual season's end, or -1 without one.
  double SeasonEnd() const;
  void StartCheckFirstOfferPurchase();
  void StartCheckSecondOfferPurchase();
  void NewCreaturesOpenedFirstOffer(int id);
  void NewCreaturesOpenedSecondOffer();
  void QueueOfferPopup(bool second);
  void OfferPopupOpeningHandler(bool second, BasePopup* popup);
  // Null when the event save was replaced since the handlers were given.
  EventDataWrapper* SubscribedData() const;
  void Disarm(bool second);
  engine::Handle<TabButtonSpript>& Tab(bool second) { return second ? offerSecondPurchaseTab : offerFirstPurchaseTab; }

  bool initialized = false;
  bool firstArmed = false;
  bool secondArmed = false;
  EventDataWrapper* subscribedData = nullptr;

  static inline std::array<engine::Handle<EventOfferPurchasesController>, AllGameEvents.size()> instances;
  static void Reset() { instances = {}; }
  static inline const bool joinedProcessState =
      engine::ProcessState::join("EventOfferPurchasesController", &EventOfferPurchasesController::Reset);
};
