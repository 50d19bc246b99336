/*
 * Replaces the pending local notifications with a set built from the game's present state.
 * Schedule cancels the old ones, then goes through the money box, the mission timer, the first
 * planet's bubbles and the event worlds, and hands each remaining time to Send as the delay. Money
 * box and event answers come through the pluggable sources, while timers and planets are read
 * directly, so PlayerData::DataPlanets must exist by then.
 */
#include "app/startup/PauseNotifications.h"

#include <cstdint>
#include <exception>

#include "board/AutoCollectMoneyController.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "engine/core/Log.h"
#include "events/framework/WorldRows.h"
#include "kit/Localizator.h"
#include "services/notifications/LocalNotification.h"

namespace {

using Icon = LocalNotification::AndroidSmallIcon;

ImprovementDataItemWrapper* Improvement(PlanetItemWrapper& planet, TypeImprovement type) {
  return planet.PlanetProgressData->PlanetImprovementsData->GetImprovementData(type);
}

// A planet without a record for this improvement counts as not owning it.
bool Owns(PlanetItemWrapper& planet, TypeImprovement type) {
  ImprovementDataItemWrapper* improvement = Improvement(planet, type);
  return improvement && improvement->IsBoughtForUsing();
}

// Title and message are localization keys, translated now, so a notice keeps the language in use
// when it was scheduled. The last key is passed on untranslated.
void Send(int id, int64_t delay, const char* title, const char* message, Icon icon, const std::string& largeIcon,
          const char* key) {
  LocalNotification::SendNotification(id, delay, Localizator::Translate(title), Localizator::Translate(message), icon,
                                      largeIcon, key, true, false);
}

}  // namespace

// With both event answers false, Schedule skips every world before it asks for the amber box's
// time.
PauseNotifications::Sources PauseNotifications::DefaultSources() {
  Sources s;
  s.IsMoneyBoxAvailable = &AutoCollectMoneyController::IsMoneyBoxAvailable;
  s.MoneyBoxFullTime = &AutoCollectMoneyController::GetFullTime;
  s.IsEventInProgress = [](int) { return false; };
  s.HasUnrewardedSeason = [](int) { return false; };
  s.AmberBoxSecondsLeft = [](int) { return 0.0; };
  return s;
}

void PauseNotifications::Schedule(const std::string& largeIcon) {
  // Outside the guarded block: a failure to cancel goes to the caller.
  LocalNotification::CancelAllNotifications();
  try {
    // A source left empty throws std::bad_function_call here, which the handler below logs.
    if (sources.IsMoneyBoxAvailable()) {
      // The cast drops the fraction, so 0.9 seconds becomes 0 and sends nothing.
      const auto full = static_cast<int64_t>(sources.MoneyBoxFullTime(0));
      if (full > 0) Send(0, full, "notification_title", "notification_text", Icon::Crystal, largeIcon, "Moneybox");
    }
    ITimeController& time = TimeController::Instance();
    if (auto mission = time.GetTimer(TypeTimer::MissionTimer); mission && !mission->IsDone) {
      const double left = time.GetTimeLeft(*mission);
      // Exactly 60 seconds left sends nothing; 60.5 sends with a delay of 60.
      if (left > 60)
        Send(1, static_cast<int64_t>(left), "notification_mission_end_title", "notification_mission_end_message",
             Icon::Chest, largeIcon, "Missions");
    }
    // Index 0 is the first planet the player made, whichever is shown now.
    if (PlanetItemWrapper* first = PlayerData::DataPlanets->GetPlanetByIndex(0)) {
      struct Bubble {
        TypeImprovement improvement;
        const char* title;
        const char* message;
        const char* key;
      };
      // The order must follow the recharge slots: slot 1 reads entry 0, CapsuleRegion2, and goes
      // out under id 2. The three bubbles thus take ids 2 to 4, after the money box's 0 and the
      // mission's 1.
      static const Bubble bubbles[] = {
          {TypeImprovement::CapsuleRegion2, "Notification.Gold.Bubble.Text", "Notification.Gold.Bubble.Description",
           "Notification.Gold.Bubble"},
          {TypeImprovement::CapsuleRegion3, "Notification.Drop.Pod.Text", "Notification.Drop.Pod.Description",
           "Notification.Drop.Pod"},
          {TypeImprovement::CapsuleRegion4, "Notification.Warp.Text", "Notification.Warp.Description",
           "Notification.Warp"},
      };
      const double now = time.GetCurrentTime();
      for (int slot = 1; slot <= 3; ++slot) {
        const Bubble& bubble = bubbles[slot - 1];
        if (!Owns(*first, bubble.improvement)) continue;
        // A bubble that has already recharged gives a negative value and fails the test below.
        const double left = first->PlanetCapsuleData->GetRechargeTimestamp(slot) - now;
        if (left > 10)
          Send(slot + 1, static_cast<int64_t>(left), bubble.title, bubble.message, Icon::Chest, largeIcon, bubble.key);
      }
    }
    for (const WorldTraits* traits : WorldRows::All) {
      const int world = static_cast<int>(traits->Type);
      if (!sources.IsEventInProgress(world) || !sources.HasUnrewardedSeason(world)) continue;
      const double left = sources.AmberBoxSecondsLeft(world);
      if (left > 10)
        Send(traits->AmberNoticeId, static_cast<int64_t>(left), traits->AmberNoticeTitleKey,
             traits->AmberNoticeMessageKey, Icon::Crystal, largeIcon, traits->AmberNoticeKey);
    }
  } catch (const std::exception& e) {
    // Notices sent before the exception are not cancelled here.
    engine::Log::error(std::string("Error while sendign notification: ") + e.what());
  }
}
