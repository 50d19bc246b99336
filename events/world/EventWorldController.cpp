#include "events/world/EventWorldController.h"

#include <fmt/format.h>
#include <stdexcept>

#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/OpenEventWorlds.h"
#include "events/framework/WorldRows.h"
#include "events/world/Balance.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/reward/RewardSeasonManager.h"

namespace {
// The top level pays no new-level reward.
constexpr int LastRewardedLevel = 6;
}  // namespace

std::string EventWorldController::TemplatePath(const WorldTraits& traits) {
  return std::string("events/controllers/") + traits.SaveRootKey;
}

void EventWorldController::RegisterTemplates() {
  for (const WorldTraits* traits : WorldRows::All) {
    const std::string path = TemplatePath(*traits);
    if (engine::Templates::has(path)) continue;
    engine::Templates::register_template(path, [traits](engine::GameObject& root) {
      root.set_name(traits->ControllerName);
      auto* controller = root.add_component<EventWorldController>();
      controller->traits = traits;
      controller->typeGameEvent = traits->Type;
      root.set_active(false);
    });
  }
}

EventDataWrapper* EventWorldController::Data() const {
  if (!GameEventSystem::IsLoaded()) return nullptr;
  EventDataWrapper* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(typeGameEvent);
  return data == subscribedData ? data : nullptr;
}

void EventWorldController::StartEvent() {
  EventWorld::Balance::Init();
  subscribedData = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(typeGameEvent);
  if (!subscribedData) return;
  subscribedData->GetAmberPerSecond()->Calculate();
  TimeController::Instance().OnUpdateEvent.add(this, [this] { OnUpdateTimeController(); });
  subscribedData->OnNewEvolutionOfCreaturesEvent.add(this, [this](int id) { OpenNewCreature(id); });
  rewardSeasonManager = std::make_shared<RewardSeasonManager>(*subscribedData);
  ticking = true;
  // A season that is not running has no start popup seen yet.
  if (!GameEventSystem::IsGameEventInProgress(typeGameEvent)) subscribedData->SetFirstSeenEventPopup(false);
}

void EventWorldController::EndEvent() {
  if (!ticking) return;
  ticking = false;
  TimeController::Instance().OnUpdateEvent.remove_all_of(this);
  if (EventDataWrapper* data = Data()) data->OnNewEvolutionOfCreaturesEvent.remove_all_of(this);
}

void EventWorldController::OnUpdateTimeController() {
  EventDataWrapper* data = Data();
  if (!data) return;
  addCoinsPerSecondTime -= engine::Time::delta_time();
  if (addCoinsPerSecondTime > 0) return;
  data->AddAmber(data->GetAmberPerSecondValue(), false);
  // Set, not added: one tick at most per frame.
  addCoinsPerSecondTime = 1.0f;
}

void EventWorldController::OpenNewCreature(int id) {
  if (id > LastRewardedLevel) return;
  EventDataWrapper* data = Data();
  if (!data) return;
  // Fifteen minutes of the income, the new level counted in already.
  const double amber = data->GetAmberPerSecondValue() * 15 * 60;
  data->AddAmber(amber, false);
  if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->GetData().CurrentGameEventProgress;
}

void EventWorldController::OpenLeaderboard() { GameEventSystem::OpenGlobalLeaderboard(false); }

void EventWorldController::Reward(std::function<void()> callback) {
  try {
    auto* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(typeGameEvent);
    if (!data) throw std::logic_error("the world has no save wrapper");
    // A manager made on another wrapper (the event save was reloaded since) would write into a gone record.
    if (!rewardSeasonManager || !rewardSeasonManager->IsOn(*data))
      rewardSeasonManager = std::make_shared<RewardSeasonManager>(*data);
    rewardSeasonManager->Reward(std::move(callback));
    // The next season's start popup shows again.
    data->SetFirstSeenEventPopup(false);
  } catch (const std::exception& error) {
    engine::Log::error(
        fmt::format("{0}: {1}", traits ? traits->RewardFailureText : "Unable to create rewards", error.what()));
  }
}

void EventWorldController::on_enable() {
  const TypeGameEvent type = typeGameEvent;
  OpenEventWorlds::Join(type, {.AddAmber =
                                   [type](double amber, bool withBonus) {
                                     if (auto* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type))
                                       data->AddAmber(amber, withBonus);
                                   },
                               .SetOfferIsBought =
                                   [type](bool secondOffer) {
                                     auto* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
                                     if (!data) return;
                                     if (secondOffer) {
                                       data->GetStatiscticData()->SetDwEventSecondOfferIsBought();
                                     } else {
                                       data->GetStatiscticData()->SetDwEventFirstOfferIsBought();
                                     }
                                   }});
}

void EventWorldController::on_disable() { OpenEventWorlds::Leave(typeGameEvent); }

void EventWorldController::on_destroy() {
  EventController::on_destroy();
  EndEvent();
  subscribedData = nullptr;
}
