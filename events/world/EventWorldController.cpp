/*
 * Runs one event world: pays its amber about once a second, answers discoveries, shows the season
 * popups and opens or closes the board. RegisterTemplates builds the root inactive; StartEvent
 * ties it to the save wrapper and subscribes the handlers, and until then Data() gives null and
 * the methods built on it do nothing. A player enters through OpenPlanet, which joins the season
 * if needed, fetches the art and ends in ShowWorld; ClosePlanet is the way back. The wrapper is
 * fetched anew at each use, because the event save can be reloaded under a living controller.
 */
#include "events/world/EventWorldController.h"

#include <fmt/format.h>
#include <stdexcept>

#include "board/BoardCover.h"
#include "board/CatsLifeZone.h"
#include "core/PlayerData.h"
#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"
#include "economy/store/StoreDiamondPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/scene2d/Camera.h"
#include "engine/services/Config.h"
#include "events/assets/EventArtDownload.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/OpenEventWorlds.h"
#include "events/framework/WorldRows.h"
#include "events/world/Balance.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/Portal.h"
#include "events/world/board/Egg.h"
#include "events/world/board/EventPool.h"
#include "events/world/board/EventWorldScreen.h"
#include "events/world/board/GameElementsController.h"
#include "events/world/collection/EventNewCreaturePopup.h"
#include "events/world/collection/EventWikiPopup.h"
#include "events/world/completion/EventNoRoomData.h"
#include "events/world/info/EventResetPlanetPopup.h"
#include "events/world/offers/EventOfferPurchasesController.h"
#include "events/world/popups/EventSeasonPopups.h"
#include "events/world/popups/EventStartCollectedPopup.h"
#include "events/world/reward/RewardSeasonManager.h"
#include "kit/IMainScreen.h"
#include "kit/IMainWindow.h"
#include "kit/popups/BackPressHandler.h"
#include "kit/popups/ILonelyPopupsManager.h"
#include "kit/popups/NoRoomPopup.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/StartCollectFailedPopup.h"

namespace {
// The top level pays no new-level reward.
constexpr int LastRewardedLevel = 6;
// A shorter absence is paid without the popup.
constexpr double SilentAmberBoxSeconds = 60;
}  // namespace

std::string EventWorldController::TemplatePath(const WorldTraits& traits) {
  return std::string("events/controllers/") + traits.SaveRootKey;
}

// Null when no controller of that type is running, when it is of another class, or when its amber
// display is not there.
engine::ui::Image* EventWorldController::RunningAmberGlow(TypeGameEvent type) {
  auto* world = dynamic_cast<EventWorldController*>(GameEventSystem::GetRunningGameEventController(type));
  return world && world->ambersInfo ? world->ambersInfo->GetGlowBackGround() : nullptr;
}

void EventWorldController::RegisterTemplates() {
  EventSeasonPopups::RegisterTemplates();
  for (const WorldTraits* traits : WorldRows::All) {
    const std::string path = TemplatePath(*traits);
    // Lets the registration be repeated: a world whose template exists is skipped.
    if (engine::Templates::has(path)) continue;
    engine::Templates::register_template(path, [traits](engine::GameObject& root) {
      root.set_name(traits->ControllerName);
      auto* controller = root.add_component<EventWorldController>();
      // The traits and the type go in before the screen is built, because Build receives this
      // controller.
      controller->traits = traits;
      controller->typeGameEvent = traits->Type;
      EventOfferPurchasesController::AddTo(root, *traits);
      // The chest flies over the world's board; its place is the board's to change.
      controller->vAChestEventObject =
          engine::Handle<VAChestEventObject>(VAChestEventObject::Build(root.transform(), traits->Type));
      // Closed first, so the screen's parts wake only when the world opens, its art current by then.
      root.set_active(false);
      EventWorldScreen::Build(root, *controller);
    });
  }
}

// Null after the event save was reloaded, since the system then holds another wrapper than the one
// subscribed to. The old pointer is compared, not followed, so it may already be dangling.
EventDataWrapper* EventWorldController::Data() const {
  if (!GameEventSystem::IsLoaded()) return nullptr;
  // Asked every frame: the same wrapper as the one subscribed to needs no cast to be told apart.
  BaseGameEventDataWrapper* data = GameEventSystem::GetGameEventData(typeGameEvent);
  return data == static_cast<BaseGameEventDataWrapper*>(subscribedData) ? subscribedData : nullptr;
}

// Ties the world to its save record and starts its income. Without a wrapper it stops early with
// ticking still false, so a later EndEvent has nothing to undo. The board controller and the rate
// come before the subscriptions, because the handlers use them.
void EventWorldController::StartEvent() {
  EventWorld::Balance::Init();
  subscribedData = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(typeGameEvent);
  if (!subscribedData) return;
  for (const auto& canvas : canvases)
    if (canvas) canvas->world_camera = engine::Handle<engine::Camera>(engine::Camera::main());
  if (EventPool* objects = pool.get()) objects->Init();
  gameElementsController = std::make_unique<GameElementsController>(pool.get(), subscribedData);
  // The chest's prize: an egg on this board, which flashes once the chest's popup has closed.
  engine::Handle<EventWorldController> owner(this);
  // Works in two steps: the call lays the egg at once, and the function it returns makes it flash
  // later. Both go through handles, as the controller or the egg may be gone by then; with no egg
  // laid the second step does nothing.
  createEggForVAChest = [owner]() -> std::function<void()> {
    engine::Handle<Egg> egg(owner ? owner->CreateAndGetCreatureForVAChest() : nullptr);
    return [egg] {
      if (egg) egg->SetRewardEffect();
    };
  };
  subscribedData->GetAmberPerSecond()->Calculate();
  // Guarded by a handle: a controller whose world was never opened was never woken, so it hears no on_destroy.
  engine::Handle<EventWorldController> self(this);
  // Holding the subscription in a member lets EndEvent stop the income by resetting it.
  ticker = TimeController::Instance().OnUpdateEvent.subscribe([this] { OnUpdateTimeController(); });
  newEvolution = subscribedData->OnNewEvolutionOfCreaturesEvent.subscribe([this](int id) { OpenNewCreature(id); });
  if (IMainScreen* gui = IMainScreen::Instance())
    spaceClosed = gui->OnCloseSpaceScreenEvent.subscribe([this] { OpenAmberBox(); });
  rewardSeasonManager = std::make_shared<RewardSeasonManager>(*subscribedData);
  ticking = true;
  if (auto* offers = game_object()->get_component<EventOfferPurchasesController>()) offers->Init();
  if (traits && traits->HasPortal) Portal::Create(typeGameEvent);
  if (ambersInfo) ambersInfo->Bind(typeGameEvent);
  if (BuyEggButton* eggButton = buyEggButton.get())
    eggButton->Init(
        subscribedData,
        [self](double price) {
          if (self) self->BuyEgg(price);
        },
        [self] {
          if (self) self->ShowVAChest();
        });
  if (scoreProgressBar) scoreProgressBar->Init();
  if (x2ClickIndicator) x2ClickIndicator->Init();

  const engine::Config& config = engine::Config::instance();
  // The setting can switch the season popups off, with the built-in value as the fallback. The
  // world itself is fully started by this point, so turning them off costs the player the
  // invitations and nothing else.
  if (!config.get_bool(SeasonPopupsSetting, config.builtin_string(SeasonPopupsSetting) == "on")) {
    if (!GameEventSystem::IsGameEventInProgress(typeGameEvent)) subscribedData->SetFirstSeenEventPopup(false);
    return;
  }
  IMainScreen* gui = IMainScreen::Instance();
  if (GameEventSystem::IsGameEventInProgress(typeGameEvent)) {
    ISeasonManager* seasons = GameEventSystem::GetSeasonManager(typeGameEvent);
    if (!seasons) return;
    const SeasonInfo* season = seasons->GetActualSeason();
    // With no current season the time left is set one second above the limit, so the check below
    // fails and no ending is announced.
    const double left = season ? season->EndDate - TimeController::Instance().GetCurrentTime() : EndsSoonSeconds + 1;
    // The popup waits for the space map to open. The owner's address is the key by which
    // OpenEventEndsSoonPopup and on_destroy take the handler off again, apart from the start
    // popup's.
    if (!subscribedData->IsEventEndsSoonPopup() && left <= EndsSoonSeconds && gui)
      gui->OnOpenSpaceScreenEvent.add(&endsSoonPopupOwner, [self] {
        if (self) self->OpenEventEndsSoonPopup();
      });
  } else {
    // A season that is not running has no start popup seen yet.
    subscribedData->SetFirstSeenEventPopup(false);
  }
  if (subscribedData->IsFirstSeenEventPopup()) return;
  PlanetItemWrapper* first = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanetByIndex(0) : nullptr;
  // A player with more opened regions on the first planet than the limit is invited right away;
  // others are invited when the space map next opens.
  if (first && first->PlanetProgressData &&
      first->PlanetProgressData->GetNumberOpenedRegions() > RegionsBeforeStartPopup) {
    OpenStartEventPopup();
  } else if (gui) {
    gui->OnOpenSpaceScreenEvent.add(&startPopupOwner, [self] {
      if (self) self->OpenStartEventPopup();
    });
  }
}

// May be called repeatedly: ClosePlanet and on_destroy both come here, and the ticking flag lets
// the first call through after a start.
void EventWorldController::EndEvent() {
  if (!ticking) return;
  ticking = false;
  ticker.reset();
  newEvolution.reset();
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

// Pays for a newly discovered level and shows it. Of the ids 0 to 7 the last returns at once,
// without amber, progress or popup.
void EventWorldController::OpenNewCreature(int id) {
  if (id > LastRewardedLevel) return;
  EventDataWrapper* data = Data();
  if (!data) return;
  // Fifteen minutes of the income, the new level counted in already.
  const double amber = data->GetAmberPerSecondValue() * 15 * 60;
  // Paid before the popup is asked for, so the reward does not depend on the popup opening. At 10
  // amber a second it is 10 x 15 x 60 = 9000.
  data->AddAmber(amber, false);
  if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->GetData().CurrentGameEventProgress;
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  EventNewCreaturePopup::RegisterTemplate();
  if (auto* popup = popups->OpenPopup<EventNewCreaturePopup>()) popup->SetCreatureInfo(id, amber);
}

void EventWorldController::OpenWiki() { EventWikiPopup::Open(typeGameEvent); }

void EventWorldController::ResetEvolution() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  EventResetPlanetPopup::RegisterTemplate();
  auto* popup = popups->OpenPopup<EventResetPlanetPopup>();
  if (!popup) return;
  const TypeGameEvent type = typeGameEvent;
  // The handler keeps the type instead of this controller and looks the controller up when the
  // player agrees, so it does not matter whether this one still exists then.
  popup->YesEvent.add([type] {
    if (auto* planet = GameEventSystem::GetGameEventControllerAs<IPlanetController>(type)) planet->RebuildPlanet();
  });
}

void EventWorldController::OpenInfoPopup() {
  IPopupController* popups = PopupSystem::Instance();
  // Only worlds whose start popup serves all roles have an info popup; for the others the call
  // does nothing.
  if (!popups || !traits || !traits->StartPopupServesAllRoles) return;
  if (auto* popup = dynamic_cast<EventStartEventPopup*>(
          popups->OpenPopup(EventSeasonPopups::TypeOf<EventStartEventPopup>(typeGameEvent))))
    popup->SetVisibleButtons(true);
}

void EventWorldController::ShowVAChest() {
  if (vAChestEventObject) vAChestEventObject->ShowChest();
}

// Pays what the world earned while the player was away, when the space screen closes over an open
// world. The ways out differ in what they leave behind: paying or failing the time check empties
// the box, while waiting for other popups keeps its time for another try.
void EventWorldController::OpenAmberBox() {
  if (!game_object()->active_in_hierarchy()) return;
  EventDataWrapper* data = Data();
  if (!data) return;
  // Without synchronized time the length of the absence cannot be relied on, so the box is emptied
  // unpaid and the player is told.
  if (!SynchronizedTime::IsTimeSynced) {
    data->ClearAmberBox();
    if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<StartCollectFailedPopup>();
    return;
  }
  // Always from the box's time at the rate of this moment: a doubling not paid out is dropped.
  data->ClearOnlyAmberInAmberBox();
  // 600 seconds in the box at 5 amber a second make 3000.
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
  // Something else is on screen, so the box waits until the last popup closes. The flag keeps a
  // second call from subscribing again, which would open the box twice.
  if (popups && popups->GetAmountActivePopups() > 0) {
    if (!amberBoxWaiting) {
      amberBoxWaiting = true;
      popups->OnAmountActivePopupsChangingEvent().add(this, [this] { DelayedOpenAmberBox(); });
    }
    return;
  }
  // Written as a negation so that a NaN amount is dropped as well as zero. A world with no income
  // also loses the time gathered in the box.
  if (!(amount > 0)) {
    data->ClearAmberBox();
    return;
  }
  // 45 seconds at 5 amber a second are added silently as 225. The same path pays longer absences
  // when there is no popup system to show them.
  if (data->GetTimeOfWorkingAmberBox() < SilentAmberBoxSeconds || !popups) {
    data->AddAmber(amount, false);
    data->ClearAmberBox();
    return;
  }
  EventStartCollectedPopup::RegisterTemplate();
  auto* popup =
      static_cast<EventStartCollectedPopup*>(popups->OpenPopup(EventStartCollectedPopup::TypeOf(typeGameEvent)));
  // The box keeps its time here, so the next closing of the space screen counts it again.
  if (!popup) return;
  popup->SetData(*data);
  const TypeGameEvent type = typeGameEvent;
  // However it closes, the box is empty afterwards.
  popup->ClosedEvent.add([type](BasePopup*) {
    if (auto* closed = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type)) closed->ClearAmberBox();
  });
}

// Runs on each change in the number of open popups and acts once it is zero. The subscription ends
// before the box opens, because the box's own popup changes that number too and OpenAmberBox may
// need to subscribe afresh.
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

// Takes its own handler off the space map first, so that later openings do not queue the
// invitation again. The seen flag is left to the queue's opening callback.
void EventWorldController::OpenStartEventPopup() {
  if (IMainScreen* gui = IMainScreen::Instance()) gui->OnOpenSpaceScreenEvent.remove_all_of(&startPopupOwner);
  QueueSeasonPopup(
      EventSeasonPopups::TypeOf<EventStartEventPopup>(typeGameEvent),
      [](EventDataWrapper& world) { world.SetFirstSeenEventPopup(true); },
      // A player who joined on the planet meanwhile is not invited again.
      [](EventDataWrapper& world) { return !world.IsFirstSeenEventPopup(); });
}

void EventWorldController::OpenEventEndsSoonPopup() {
  EventDataWrapper* data = Data();
  // Not before the start popup was seen: tried again at the next opening of the space map.
  if (!data || !data->IsFirstSeenEventPopup()) return;
  if (IMainScreen* gui = IMainScreen::Instance()) gui->OnOpenSpaceScreenEvent.remove_all_of(&endsSoonPopupOwner);
  QueueSeasonPopup(EventSeasonPopups::TypeOf<EventEndsSoonPopup>(typeGameEvent),
                   [](EventDataWrapper& world) { world.SetEventEndsSoonPopup(true); });
}

// Puts a season popup in the queue of popups shown one at a time. The conditions are asked again
// when its turn comes, as the season may have ended or been joined while it waited; a null
// stillWanted means no extra condition. Both arguments are plain function pointers, so the queued
// callbacks do not depend on this controller's lifetime.
void EventWorldController::QueueSeasonPopup(const PopupType& popup, void (*onOpening)(EventDataWrapper&),
                                            bool (*stillWanted)(EventDataWrapper&)) {
  IPopupController* popups = PopupSystem::Instance();
  ILonelyPopupsManager* queue = popups ? popups->GetLonelyPopupsManager() : nullptr;
  if (!queue) return;
  const TypeGameEvent type = typeGameEvent;
  queue->OpenLonelyPopup(
      popup,
      [type, stillWanted] {
        // The system is asked first whether it is initialized, and only then about the event.
        if (!GameEventSystem::IsGameEventSystemInited() || !GameEventSystem::IsGameEventInProgress(type)) return false;
        auto* world = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
        return !stillWanted || (world && stillWanted(*world));
      },
      [type, onOpening, self = engine::Handle<EventWorldController>(this)](BasePopup* opened) {
        // The flag is set only when the popup really opens.
        if (auto* world = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type)) onOpening(*world);
        // An invitation with a Join button joins the season when the player has not joined it yet.
        auto* start = dynamic_cast<EventStartEventPopup*>(opened);
        if (!start || !start->joinButton) return;
        start->SetVisibleButtons(false);
        start->YesEvent.add([self] {
          EventDataWrapper* data = self ? self->Data() : nullptr;
          // Without this check a player who joined some other way while the popup was open would
          // start the season a second time and have the board laid anew.
          if (data && !data->GetUnrewardedSeason()) self->JoinSeason();
        });
      },
      0);
}

// An unrewarded season means the player has already joined, so the world opens without a question.
// Otherwise a popup asks first, and the callback runs only after a yes and a finished download.
void EventWorldController::OpenPlanet(std::function<void()> callback) {
  EventDataWrapper* data = Data();
  if (!data) return;
  if (data->GetUnrewardedSeason()) {
    DownloadAndOpen(std::move(callback));
    return;
  }
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  const bool startPopupAsks = traits && traits->StartPopupServesAllRoles;
  const PopupType question = startPopupAsks ? EventSeasonPopups::TypeOf<EventStartEventPopup>(typeGameEvent)
                                            : EventSeasonPopups::TypeOf<EventFirstOpenPlanetPopup>(typeGameEvent);
  BasePopup* popup = popups->OpenPopup(question);
  if (!popup) return;
  if (auto* start = dynamic_cast<EventStartEventPopup*>(popup)) start->SetVisibleButtons(false);
  // Closing it any other way leaves the world closed.
  subscribe(popup->YesEvent, [this, callback = std::move(callback)] {
    // Joining comes first, because ShowWorld loads the board from the record that the new season
    // has just filled.
    JoinSeason();
    DownloadAndOpen(callback);
  });
}

void EventWorldController::JoinSeason() {
  EventDataWrapper* data = Data();
  ISeasonManager* seasons = GameEventSystem::GetSeasonManager(typeGameEvent);
  const SeasonInfo* season = seasons ? seasons->GetActualSeason() : nullptr;
  if (!data || !season) return;
  // The flags are written after the season has started, so they end up set whatever StartNewSeason
  // does to the record. With no current season nothing changes, the flags included.
  data->StartNewSeason(*season);
  data->SetFirstTimeOfOpeninigEventPlanet(true);
  data->SetFirstSeenEventPopup(true);
}

void EventWorldController::DownloadAndOpen(std::function<void()> callback) {
  // The download may outlast the controller, so the handle is checked before the world is shown;
  // if it is gone, the callback is not called either.
  engine::Handle<EventWorldController> self(this);
  // A failed download ends in the popup's no-internet popup, the world closed.
  EventArtDownload::Start(typeGameEvent, [self, callback = std::move(callback)] {
    if (!self) return;
    self->ShowWorld();
    if (callback) callback();
  });
}

// Opens the world on screen. Activation goes first, so on_enable has run and the screen's parts
// are awake before the board items are loaded into them. Whatever is switched here has its
// counterpart in ClosePlanet.
void EventWorldController::ShowWorld() {
  game_object()->set_active(true);
  BoardCover::SetCovered(true);
  // The back key leaves the world as its back button does, once nothing is open over it.
  engine::Handle<EventWorldController> self(this);
  BackPressHandler::AddCloser(this, [self] {
    if (self) self->ClosePlanet();
  });
  if (gameElementsController) gameElementsController->LoadElements();
  if (EventDataWrapper* data = Data()) data->GetStatiscticData()->AddDwEventOpenCount();
  if (IMainScreen* gui = IMainScreen::Instance())
    if (IMainWindow* window = gui->GetMainGameWindow()) window->SetActiveCanvasOfferPurchaseButton(false);
}

// Leaves the world and returns to the space map. It is also called by RebuildPlanet and the
// methods that change the record wholesale, whether or not the world is open.
void EventWorldController::ClosePlanet() {
  // A season that ran out while the player was inside has its income stopped here at the latest.
  if (!GameEventSystem::IsGameEventInProgress(typeGameEvent)) EndEvent();
  if (gameElementsController) gameElementsController->UnloadElements();
  game_object()->set_active(false);
  BoardCover::SetCovered(false);
  BackPressHandler::RemoveCloser(this);
  if (IMainScreen* gui = IMainScreen::Instance()) {
    gui->OpenSpaceScreen(false);
    if (IMainWindow* window = gui->GetMainGameWindow()) window->SetActiveCanvasOfferPurchaseButton(true);
  }
}

// The board is unloaded before the record is laid anew, so no item on screen is left pointing at a
// record that has been replaced.
void EventWorldController::RebuildPlanet() {
  ClosePlanet();
  if (EventDataWrapper* data = Data()) data->RebuildPlanet();
}

void EventWorldController::BuyEgg(double price) {
  EventDataWrapper* data = Data();
  if (!data) return;
  // Room is checked before anything is charged: with 16 eggs and creatures together the purchase
  // turns into the no-room popup and the balance stays as it was.
  if (data->GetAmountGameItems() < EventDataWrapper::MaxAmountGameItemsOnPlanet) {
    data->RemoveAmber(price);
    data->AddABoughtOfEgg();
    if (gameElementsController) gameElementsController->CreateEgg();
    return;
  }
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  // The world's first creature.
  if (auto* popup = popups->OpenPopup<NoRoomPopup>()) popup->SetData(EventNoRoomData(0));
}

// Null before StartEvent has made the board controller; the chest's callback copes with that
// through its handle.
Egg* EventWorldController::CreateAndGetCreatureForVAChest() {
  return gameElementsController ? gameElementsController->CreateAndGetEgg() : nullptr;
}

void EventWorldController::MakeMoneyBoxFull() {
  ClosePlanet();
  // Adding the maximum fills the box whatever it held, because AddTimeOfWorkingAmberBox stops at
  // that same maximum.
  if (EventDataWrapper* data = Data()) data->AddTimeOfWorkingAmberBox(EventDataWrapper::GetMaxWorkingTimeAmberBox());
}

void EventWorldController::FastComplite() {
  ClosePlanet();
  if (EventDataWrapper* data = Data()) data->FastComplite();
}

// Adds one more creature of the highest level on the board, or of level 0 when there is none.
// Records above the top level are passed over in the search.
void EventWorldController::AddLastCreature() {
  EventDataWrapper* data = Data();
  if (!data || !gameElementsController) return;
  int level = 0;
  if (const auto* creatures = data->GetCreatures())
    for (const auto& creature : *creatures)
      if (creature && creature->Id > level && creature->Id <= GameElementsController::TopLevel) level = creature->Id;
  const engine::Vector2 at = CatsLifeZone::GetRandomVector2();
  auto record = gameElementsController->CreateCreature(level, engine::Vector3{at.x, at.y, 0});
  if (!record) return;
  // Counts the creature as the first-level ones it stands for, doubling with each level: level 0
  // adds 1 and level 3 adds 8.
  for (int i = 0; i < (1 << level); ++i) data->AddAmountOfFirstCreatures();
  // A closed world shows its records when it opens.
  if (game_object()->active_in_hierarchy()) gameElementsController->SpawnCreature(record, false);
}

void EventWorldController::OpenLeaderboard() { GameEventSystem::OpenGlobalLeaderboard(false); }

void EventWorldController::OpenAmberStore() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  StoreDiamondPopup::RegisterTemplate();
  if (auto* store = popups->OpenPopup<StoreDiamondPopup>()) store->OpenToEventInapps(static_cast<int>(typeGameEvent));
}

// Hands the season's reward to the reward manager. An exception is logged and goes no further, and
// it leaves the start popup's flag untouched, because that line comes after the reward.
void EventWorldController::Reward(std::function<void()> callback) {
  try {
    // Asks the system directly instead of using Data(), which gives null after a reload: the
    // reward has to reach the wrapper in use now, even if this controller subscribed to an older
    // one.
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
  // While the world is open, others can add amber and mark offers as bought through these two
  // functions. They capture the type and look the wrapper up on each call, so a reload of the save
  // does not leave them with an old pointer.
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
  // Pairs with the Join in on_enable, so a closed world takes no more calls that way.
  OpenEventWorlds::Leave(typeGameEvent);
  if (x2ClickIndicator) x2ClickIndicator->RefreshIndicatorVisible(false);
}

// Stops whatever could still call in, the ticker, the popup counter and the space map handlers,
// before the board controller is disposed of and the wrapper forgotten.
void EventWorldController::on_destroy() {
  EventController::on_destroy();
  BackPressHandler::RemoveCloser(this);
  EndEvent();
  StopWaitingForPopups();
  if (IMainScreen* gui = IMainScreen::Instance()) {
    gui->OnOpenSpaceScreenEvent.remove_all_of(&startPopupOwner);
    gui->OnOpenSpaceScreenEvent.remove_all_of(&endsSoonPopupOwner);
  }
  if (gameElementsController) gameElementsController->Dispose();
  gameElementsController.reset();
  subscribedData = nullptr;
}
