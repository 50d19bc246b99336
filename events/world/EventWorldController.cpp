#include "events/world/EventWorldController.h"

#include <fmt/format.h>
#include <stdexcept>

#include "core/PlayerData.h"
#include "core/time/SynchronizedTime.h"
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
#include "events/world/collection/EventNewCreaturePopup.h"
#include "events/world/collection/EventWikiPopup.h"
#include "events/world/popups/EventStartCollectedPopup.h"
#include "events/world/reward/RewardSeasonManager.h"
#include "ui/GuiController.h"
#include "ui/popups/PopupSystem.h"
#include "ui/popups/StartCollectFailedPopup.h"

namespace {
// The top level pays no new-level reward.
constexpr int LastRewardedLevel = 6;
// A shorter absence is paid without the popup.
constexpr double SilentAmberBoxSeconds = 60;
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
      // The chest flies over the world's board; its place is the board's to change.
      controller->vAChestEventObject =
          engine::Handle<VAChestEventObject>(VAChestEventObject::Build(root.transform(), traits->Type));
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
  if (GuiController* gui = GuiController::Instance()) {
    gui->OnCloseSpaceScreenEvent.remove_all_of(this);
    gui->OnCloseSpaceScreenEvent.add(this, [this] { OpenAmberBox(); });
  }
  rewardSeasonManager = std::make_shared<RewardSeasonManager>(*subscribedData);
  ticking = true;
  if (scoreProgressBar) scoreProgressBar->Init();
  if (x2ClickIndicator) x2ClickIndicator->Init();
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
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  EventNewCreaturePopup::RegisterTemplate();
  if (auto* popup = popups->OpenPopup<EventNewCreaturePopup>()) popup->SetCreatureInfo(id, amber);
}

void EventWorldController::OpenWiki() { EventWikiPopup::Open(typeGameEvent); }

void EventWorldController::ShowVAChest() {
  if (vAChestEventObject) vAChestEventObject->ShowChest();
}

void EventWorldController::OpenAmberBox() {
  if (!game_object()->active_in_hierarchy()) return;
  EventDataWrapper* data = Data();
  if (!data) return;
  if (!SynchronizedTime::IsTimeSynced) {
    data->ClearAmberBox();
    if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<StartCollectFailedPopup>();
    return;
  }
  // Always from the box's time at the rate of this moment: a doubling not paid out is dropped.
  data->ClearOnlyAmberInAmberBox();
  const double amount = data->GetTimeOfWorkingAmberBox() * data->GetAmberPerSecondValue();
  data->AddAmberInAmberBox(amount);
  // A rewarded video is on screen: pay now and empty the box, so that the next closing does not pay it again. The
  // reward flag is the video's own.
  if (PlayerData::IsRewardShowing) {
    if (amount > 0) data->AddAmber(amount, false);
    data->ClearAmberBox();
    return;
  }
  IPopupController* popups = PopupSystem::Instance();
  if (popups && popups->GetAmountActivePopups() > 0) {
    if (!amberBoxWaiting) {
      amberBoxWaiting = true;
      popups->OnAmountActivePopupsChangingEvent().add(this, [this] { DelayedOpenAmberBox(); });
    }
    return;
  }
  if (!(amount > 0)) {
    data->ClearAmberBox();
    return;
  }
  if (data->GetTimeOfWorkingAmberBox() < SilentAmberBoxSeconds || !popups) {
    data->AddAmber(amount, false);
    data->ClearAmberBox();
    return;
  }
  EventStartCollectedPopup::RegisterTemplate();
  auto* popup = popups->OpenPopup<EventStartCollectedPopup>();
  if (!popup) return;
  popup->SetData(*data);
  const TypeGameEvent type = typeGameEvent;
  // However it closes, the box is empty afterwards.
  popup->ClosedEvent.add([type](BasePopup*) {
    if (auto* closed = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type)) closed->ClearAmberBox();
  });
}

void EventWorldController::DelayedOpenAmberBox() {
  IPopupController* popups = PopupSystem::Instance();
  if (popups && popups->GetAmountActivePopups() > 0) return;
  StopWaitingForPopups();
  OpenAmberBox();
}

void EventWorldController::StopWaitingForPopups() {
  if (!amberBoxWaiting) return;
  amberBoxWaiting = false;
  if (IPopupController* popups = PopupSystem::Instance())
    popups->OnAmountActivePopupsChangingEvent().remove_all_of(this);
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
  // The world opens.
  if (x2ClickIndicator) x2ClickIndicator->RefreshIndicatorVisible(true);
  if (scoreProgressBar) scoreProgressBar->UpdateValue(0);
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

void EventWorldController::on_disable() {
  OpenEventWorlds::Leave(typeGameEvent);
  if (x2ClickIndicator) x2ClickIndicator->RefreshIndicatorVisible(false);
}

void EventWorldController::on_destroy() {
  EventController::on_destroy();
  EndEvent();
  StopWaitingForPopups();
  if (GuiController* gui = GuiController::Instance()) gui->OnCloseSpaceScreenEvent.remove_all_of(this);
  subscribedData = nullptr;
}
