/*
 * Ties the main window, the menu, the background, the space map and the popups to the board and
 * the player's data. Init runs once and registers the board's forwarding before the window and the
 * menu are set up; start adds the game controller's events. From then on events drive it: a region
 * chosen in the window goes through StartChangeRegion, and the number of open popups steers the
 * glare, the top bar's blocking and the delayed ad. Handlers on the current planet are renewed
 * after a planet change, and on_destroy takes them off.
 */
#include "screens/GuiController.h"

#include <memory>

#include "board/BoardCover.h"
#include "board/BoardEvents.h"
#include "board/BoardScreenEvents.h"
#include "board/GameController.h"
#include "board/NoRoomData.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/resources/ResourcesManager.h"
#include "economy/UpgradeShopPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/Platform.h"
#include "kit/GuiEvents.h"
#include "kit/GuiServices.h"
#include "kit/NarrativeSteps.h"
#include "kit/UpdateInfoController.h"
#include "kit/popups/AdsLockedPopup.h"
#include "kit/popups/BackPressHandler.h"
#include "kit/popups/NoRoomPopup.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/QuitPopup.h"
#include "planets/missions/MissionPopup.h"
#include "screens/hud/MergeScaleController.h"
#include "screens/popups/NewAgePopup.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "screens/popups/NewLevelPopup.h"
#include "screens/popups/TakeDiamondGoodsPopup.h"

void GuiController::awake() {
  // Made without the main scene's controller (a test scene): it sets itself up.
  if (!instance) Init();
}

void GuiController::Init() {
  // Init is reached both from awake and from the scene's own controller. A second pass would
  // double the subscriptions, so that one region choice would start two changes.
  if (inited) return;
  inited = true;
  instance = engine::Handle<GuiController>(this);
  BecomeInstance(*this, *this);
  TellTheBoard();
  if (mainMenuButtonsController) mainMenuButtonsController->Init();
  usersPathMainMenuButtons = std::make_unique<UsersPathMainMenuButtons>();
  SetBlockOfMainCanvas(false, true);
  if (mainGameWindow) mainGameWindow->Init();
  ListenToTheBoard();
  if (PlayerData::DataPlanets) {
    subscribe(PlayerData::DataPlanets->OnPlanetStartChanging, [this] { PlanetStartChangingHandler(); });
    // Called directly for the planet that is current already, as no change event is going to
    // announce it.
    PlanetFinishChangingHandler();
    subscribe(PlayerData::DataPlanets->OnPlanetChanged, [this] { PlanetFinishChangingHandler(); });
  }
  if (mainGameWindow) mainGameWindow->ChooseRegionSuccessEvent.add(this, [this](int id) { StartChangeRegion(id); });
  if (IPopupController* popups = PopupSystem::Instance())
    subscribe(popups->OnAmountActivePopupsChangingEvent(), [this] { GlareHandler(); });
  if (backGroundChangerScript) backGroundChangerScript->Init();
  if (ResourcesManager::IsSomethingLoading()) {
    resourcesLoaded = ResourcesManager::PlanetResourcesLoadedEvent.subscribe([this] {
      // Ends the subscription at its first event, so that art loaded later for another planet does
      // not put the background back to region 0.
      resourcesLoaded.reset();
      ShowFirstBackground();
    });
  } else {
    ShowFirstBackground();
  }
  // After the popup controller's own answer, which subscribed in the loading scene.
  subscribe(BackPressHandler::BackPressEvent, [this] { BackPressHandler(); });
  if (engine::Templates::has(ISpaceMap::TemplatePath)) {
    engine::GameObject* map = engine::Templates::instantiate(ISpaceMap::TemplatePath);
    if (map) map->set_name("SpaceMap");
    spaceMapObject = map ? map->handle() : engine::Handle<engine::GameObject>();
    spaceMap = map ? map->get_component<ISpaceMap>() : nullptr;
    if (spaceMap) {
      spaceMap->Init();
      subscribe(spaceMap->OnCloseEvent(), [this] {
        // The board and the other listeners hear of the closing before the space canvas goes off.
        OnCloseSpaceScreenEvent.invoke();
        DisableSpaceCanvas();
      });
      subscribe(spaceMap->OnOpenEvent(), [this] { OnOpenSpaceScreenEvent.invoke(); });
    } else {
      engine::Log::error("GuiController: the space map template has no space map");
    }
  }
  if (IPopupController* popups = PopupSystem::Instance())
    subscribe(popups->OnAmountActivePopupsChangingEvent(), [this] { BlockHandler(); });
}

void GuiController::start() {
  if (GameController* game = GameController::Instance())
    subscribe(game->ChangeRegionFinishedEvent, [this] { RefreshMenuBadges(); });
  // A region reached for the first time: its reward is given; the new age is presented.
  subscribe(GameController::NewAgeReachedEvent, [](int region) {
    if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<NewAgePopup>()->SetAgeInfo(region);
  });
  if (PlayerData::DataPlanets) RefreshMenuBadges();
}

UsersPathMainMenuButtons* GuiController::GetUsersPathMainMenuButtons() const {
  if (!usersPathMainMenuButtons) engine::Log::error("mainMenuButtonsController is null!!");
  return usersPathMainMenuButtons.get();
}

void GuiController::RefreshUsersPathButtons() {
  if (UsersPathMainMenuButtons* menu = GetUsersPathMainMenuButtons()) menu->Refresh();
}

void GuiController::SetMenuTakesTouches(bool value) {
  if (mainMenuButtonsController) mainMenuButtonsController->SetRaycastButtonsContainer(value);
}

void GuiController::RefreshMenuBadges() {
  // Checks the pointer itself instead of using GetUsersPathMainMenuButtons, so a refresh before
  // Init or after on_destroy passes without logging an error.
  if (usersPathMainMenuButtons) usersPathMainMenuButtons->Refresh();
}

// Runs at each change of the popup count: going from 2 popups to 1 calls StopGlaring once more,
// and only a count of 0 starts the glare.
void GuiController::GlareHandler() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups || !diamondGlareAnimation) return;
  if (popups->GetAmountActivePopups() > 0)
    diamondGlareAnimation->StopGlaring();
  else
    diamondGlareAnimation->StartGlaring();
}

void GuiController::ShowFirstBackground() {
  // Region 0, whatever region the planet has stored. Only the background is told; the planet's
  // data and the region events are left alone.
  if (backGroundChangerScript) backGroundChangerScript->StartChangeRegion(0, false, 0.5f);
}

// The board follows each screen change before the screens do: these are the events' first listeners.
void GuiController::TellTheBoard() {
  StartChangeRegionEvent.add(this, [](int idRegion) { BoardScreenEvents::StartChangeRegionEvent.invoke(idRegion); });
  EndChangeRegionEvent.add(this, [] { BoardScreenEvents::EndChangeRegionEvent.invoke(); });
  OnOpenSpaceScreenEvent.add(this, [] { BoardScreenEvents::OpenSpaceScreenEvent.invoke(); });
  OnCloseSpaceScreenEvent.add(this, [] { BoardScreenEvents::CloseSpaceScreenEvent.invoke(); });
}

// What the board tells the interface.
void GuiController::ListenToTheBoard() {
  subscribe(BoardEvents::NoRoomForCreatureEvent, [](int idCreature) { NoRoomPopup::Open(NoRoomData(idCreature)); });
  subscribe(BoardEvents::MainCanvasBlockedEvent,
            [this](bool value, bool canClickGameObjects) { SetBlockOfMainCanvas(value, canClickGameObjects); });
  subscribe(BoardEvents::GoodsBoughtEvent,
            [this](int count, TypeMoney typeMoney, const std::string& id, std::function<void()> closed) {
              // The last argument is blockTopbar. The closed callback runs when the popup is
              // answered, with yes or with no.
              OpenTakeDiamondGoods(count, typeMoney, id, std::move(closed), true);
            });
  subscribe(BoardEvents::BranchChoiceRegionReachedEvent, &NarrativeSteps::TryBranchChoice);
  // The temporary is gone at the end of the statement, so making it is the whole answer to the
  // event.
  subscribe(BoardEvents::UpdateNoticeDueEvent, [] { UpdateInfoController{}; });
}

void GuiController::on_destroy() {
  DropPlanetHandlers();
  StartChangeRegionEvent.clear();
  EndChangeRegionEvent.clear();
  OnCloseSpaceScreenEvent.clear();
  OnOpenSpaceScreenEvent.clear();
  usersPathMainMenuButtons.reset();
  // Cleared only while it still points here, so a newer controller that has already run Init keeps
  // its place.
  if (instance.get() == this) instance = {};
}

void GuiController::DropPlanetHandlers() {
  // The planets outlive the scene: handlers left on them would call a destroyed controller.
  if (!PlayerData::DataPlanets) return;
  if (PlanetItemWrapper* planet = CurrentPlanet()) {
    planet->PlanetProgressData->OpenedNewCreatureEvent.remove_all_of(this);
    planet->PlanetLevelData->LevelUpEvent.remove_all_of(this);
  }
}

// With value true and canClickGameObjects true only the top bar is blocked; true and false block
// both canvases. A false value lifts both blocks, whatever the second flag says.
void GuiController::SetBlockOfMainCanvas(bool value, bool canClickGameObjects) {
  if (blockPanelOfMainCanvas) blockPanelOfMainCanvas->set_active(value && !canClickGameObjects);
  if (blockPanelOfTopbarCanvas) blockPanelOfTopbarCanvas->set_active(value);
}

// Does nothing without a current planet, not even the events. With a background, the new region is
// stored only when the background reports its change; until then GetIdCurrentRegion still answers
// the old one.
void GuiController::StartChangeRegion(int idRegion) {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  planet->StartRegionChanging();
  if (backGroundChangerScript) {
    // Added before the background is started, so that a change finishing inside that call is not
    // missed.
    backGroundChangerScript->BackGroundChangedEvent.add([this, idRegion] {
      // Looked up afresh instead of captured, so no planet pointer is held across the wait.
      if (PlanetItemWrapper* current = CurrentPlanet()) current->SetIdCurrentRegion(idRegion);
      EndChangeRegionEvent.invoke();
    });
    backGroundChangerScript->StartChangeRegion(idRegion, true, 0.5f);
  } else {
    // With no background to wait for, the region takes effect within this call.
    planet->SetIdCurrentRegion(idRegion);
    EndChangeRegionEvent.invoke();
  }
  StartChangeRegionEvent.invoke(idRegion);
}

// With false only the menu badges and the merge scale are renewed. With true the background, the
// game controller and the region buttons are also brought to the region the planet has stored;
// this method does not invoke the start and end events of StartChangeRegion itself.
void GuiController::Refresh(bool withRefreshingRegion) {
  RefreshMenuBadges();
  if (withRefreshingRegion) {
    PlanetItemWrapper* planet = CurrentPlanet();
    if (planet && backGroundChangerScript)
      backGroundChangerScript->StartChangeRegion(planet->GetIdCurrentRegion(), false, 0.5f);
    if (planet)
      if (GameController* game = GameController::Instance()) game->ForceSetRegion(planet->GetIdCurrentRegion());
    if (mainGameWindow) mainGameWindow->RefreshRegionButtons();
  }
  MergeScaleController::Refresh();
}

void GuiController::SetEnableMainCanvases(bool value) {
  if (mainCanvas) mainCanvas->set_enabled(value);
  if (mainGraphicRaycaster) mainGraphicRaycaster->set_enabled(value);
  if (BGCanvas) BGCanvas->set_enabled(value);
  if (BGCanvasScaler) BGCanvasScaler->set_enabled(value);
  if (mainGameObjects) mainGameObjects->set_active(value);
  if (boardHudCanvas) boardHudCanvas->set_enabled(value);
}

void GuiController::EnableSpaceCanvas() {
  if (spaceMap) spaceMap->EnableSpaceCanvas();
}

void GuiController::DisableSpaceCanvas() {
  if (spaceMap) spaceMap->DisableSpaceCanvas();
}

void GuiController::OpenSpaceScreen(bool unloadPlanet) {
  // Stored before the badges are refreshed, so that a badge depending on it is already right.
  if (PlayerData::DataProgress) PlayerData::DataProgress->SetSeenSpaceMap();
  RefreshMenuBadges();
  if (spaceMap) spaceMap->Show(unloadPlanet);
  EnableSpaceCanvas();
  MergeScaleController::Refresh();
  // Comes last, so listeners find the space canvas switched on. It also goes out when there is no
  // space map.
  GuiEvents::SpaceScreenShownEvent.invoke();
}

void GuiController::OpenAdsLockedPopup(TypeAdWarning type) {
  IPopupController* popups = PopupSystem::Instance();
  // One such popup at a time: a request made while it is open is dropped together with its type,
  // and the open popup keeps the type it has.
  if (!popups || popups->GetActivePopup<AdsLockedPopup>()) return;
  popups->OpenPopup<AdsLockedPopup>()->SetType(type);
}

void GuiController::OpenTakeDiamondGoods(double count, TypeMoney typeMoney, const std::string& id,
                                         std::function<void()> callBack, bool blockTopbar) {
  // Done before the popup opens and even if there is no popup controller. BlockHandler sets it
  // back to false once the count of open popups reaches 0.
  if (topPanel) topPanel->SetAsMain(blockTopbar);
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  auto* popup = popups->OpenPopup<TakeDiamondGoodsPopup>();
  // This one id means coins and has its own setter; any other id is passed on as it is.
  if (id == "coinsReward")
    popup->SetCoinsGoods("coinsReward");
  else
    popup->SetGoods(id);
  // Captures copies, because the popup is answered after this method has returned. With a balance
  // of 150, 50 of it just bought, 50 is taken off and added again, which ends at 150. If only 30
  // is left, the removal fails and the balance stays at 30.
  auto handler = [count, typeMoney, callBack] {
    // The goods were credited already: the counters replay their arrival. When the balance cannot give them
    // back (spent meanwhile) nothing is added either, so the window never makes money.
    if (PlayerResourcesDataWrapper* money = PlayerData::DataResources.get())
      if (money->RemoveMoney(count, typeMoney, false, false)) money->AddMoney(count, typeMoney, true);
    // Runs whether or not the money was replayed, so the caller can rely on it to go on.
    if (callBack) callBack();
  };
  // Both answers share the handler: the goods are credited already, and a no does not take them
  // back.
  popup->YesEvent.add(handler);
  popup->NoEvent.add(handler);
}

void GuiController::OpenUpgradesStorePopup() {
  if (topPanel) topPanel->SetAsMain(true);
  PlayerStatisticDataWrapper* statistics = PlayerData::DataStatistic.get();
  // Never at the first opening.
  if (statistics && statistics->CountOpenedUpgradeShop() > 0) GuiServices::TryShowPacedInterstitial();
  UpgradeShopPopup::Open();
  if (statistics) statistics->SetCountOpenedUpgradeShop(statistics->CountOpenedUpgradeShop() + 1);
  RefreshMenuBadges();
}

void GuiController::OpenMissionPopup() {
  MissionPopup* popup = MissionPopup::Open();
  if (!popup) return;
  // The space canvas stays on until the popup reports that it has opened, not just until Open
  // returns.
  subscribe(popup->OpenedEvent, [this] { DisableSpaceCanvas(); });
}

void GuiController::SetActiveTopBar(bool value) {
  if (topPanel) topPanel->game_object()->set_active(value);
}

void GuiController::PlanetStartChangingHandler() {
  // From here until PlanetFinishChangingHandler adds a handler again, a level gained on this
  // planet opens no popup.
  if (PlanetItemWrapper* planet = CurrentPlanet()) planet->PlanetLevelData->LevelUpEvent.remove_all_of(this);
}

void GuiController::PlanetFinishChangingHandler() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  // One of each per planet, also when the same planet comes back.
  planet->PlanetProgressData->OpenedNewCreatureEvent.remove_all_of(this);
  planet->PlanetLevelData->LevelUpEvent.remove_all_of(this);
  // Both handlers are added with this as their owner; that is how remove_all_of(this) finds them
  // here and in DropPlanetHandlers.
  planet->PlanetProgressData->OpenedNewCreatureEvent.add(this, [this](int idCat) { NewCreatureHandler(idCat); });
  planet->PlanetLevelData->LevelUpEvent.add(this, [this](int level) { LevelUpHandler(level); });
}

void GuiController::LevelUpHandler(int level) {
  if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<NewLevelPopup>()->SetValues(level);
}

// The income is recalculated and the region buttons are refreshed at once for any creature; only
// the popup waits. Creature 0 gets no popup.
void GuiController::NewCreatureHandler(int idCat) {
  if (PlayerData::DataResources) PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  if (idCat != 0) {
    // A creature found behind an open world (the magnet merges there too) is presented once the world has closed.
    engine::Handle<GuiController> self(this);
    // Captures a handle and tests it first, because the wait can outlast this controller.
    BoardCover::WhenUncovered([self, idCat] {
      if (!self) return;
      if (IPopupController* popups = PopupSystem::Instance())
        popups->OpenPopup<NewCreatureIsOpenedPopup>()->SetData(idCat);
      PlanetItemWrapper* planet = CurrentPlanet();
      // Only creatures 3 and 5 on planet 0 arm the ad, and the planet is the one current now, not
      // when the creature was found. This has to follow OpenPopup: ArmForcedInterstitial expects
      // that opening to be counted already.
      if ((idCat == 3 || idCat == 5) && planet && planet->GetIdPlanet() == 0) self->ArmForcedInterstitial(idCat);
    });
  }
  if (mainGameWindow) mainGameWindow->RefreshRegionButtons();
}

void GuiController::ArmForcedInterstitial(int idCat) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  engine::Event<>& countChanged = popups->OnAmountActivePopupsChangingEvent();
  // The opening of the new-creature popup has been counted already: the next change (normally its closing)
  // only hands over to the waiting handler, which shows the ad once no popup is left open.
  auto first = std::make_shared<engine::EventToken>(0);
  *first = countChanged.add(this, [this, first, idCat] {
    IPopupController* controller = PopupSystem::Instance();
    if (!controller) return;
    // The token sits behind a shared pointer because add returns it only after the lambda has been
    // built. The lambda's copy of the pointer then reads the value filled in afterwards.
    controller->OnAmountActivePopupsChangingEvent().remove(*first);
    auto second = std::make_shared<engine::EventToken>(0);
    *second = controller->OnAmountActivePopupsChangingEvent().add(this, [second, idCat] {
      IPopupController* now = PopupSystem::Instance();
      // A change that leaves 1 popup open is passed over and the handler stays registered. One
      // that leaves 0 goes on, and the handler is removed first so that the ad is asked for once.
      if (!now || now->GetAmountActivePopups() > 0) return;
      now->OnAmountActivePopupsChangingEvent().remove(*second);
      // Having no ads stops this event alone. Without resource data the player counts as one who
      // sees ads.
      if (!PlayerData::DataResources || !PlayerData::DataResources->NoAds())
        GuiEvents::InterstitialDueEvent.invoke(true);
      // Set for creature 5 even when the ad was held back just above.
      if (idCat == 5 && PlayerData::DataVideoAds) PlayerData::DataVideoAds->SetSeenInterstitialNormaly(true);
    });
  });
}

void GuiController::BlockHandler() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  // Only the last popup lifts the block: closing one of two leaves a count of 1, and the top bar
  // stays blocked.
  if (popups->GetAmountActivePopups() == 0) {
    if (topPanel) topPanel->SetAsMain(false);
    SetBlockOfMainCanvas(false, true);
  } else {
    // Popups never block the board's canvas, only the top bar.
    SetBlockOfMainCanvas(true, true);
  }
}

void GuiController::BackPressHandler() {
  IPopupController* popups = PopupSystem::Instance();
  // An open popup has had its answer already.
  if (!popups || popups->GetAmountActivePopups() > 0) return;
  // Only a yes quits; no handler is added here for the other answer.
  popups->OpenPopup<QuitPopup>()->YesEvent.add([] { engine::Platform::quit(); });
}
