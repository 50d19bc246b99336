#include "app/wiring/GameLayers.h"

#include "app/startup/GameScenes.h"
#include "app/startup/MainGameController.h"
#include "app/wiring/EventWorldsWiring.h"

#include <optional>
#include <string>
#include <vector>

#include "board/BoardScreenEvents.h"
#include "board/BoardServices.h"
#include "board/CatController.h"
#include "board/CatServices.h"
#include "board/CreaturesDB.h"
#include "board/GameController.h"
#include "board/MoneyBoxServices.h"
#include "board/RegionBubbleServices.h"
#include "board/RegionSwitchServices.h"
#include "core/AnalyticsReport.h"
#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "core/cloud/CloudRestoreRefund.h"
#include "core/cloud/GamesAchievements.h"
#include "core/cloud/GamesLeaderboards.h"
#include "core/cloud/GamesServices.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/experiments/BoardMergeEvents.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/models/NewCurrencySinksModel.h"
#include "core/planets/PlanetResourceDataWrapper.h"
#include "core/resources/ResourcesManager.h"
#include "core/save/SaveController.h"
#include "core/save/SideSaves.h"
#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"
#include "core/wrappers/CoinsPerSecond.h"
#include "core/wrappers/QuestProgress.h"
#include "economy/Balance.h"
#include "economy/BoostersController.h"
#include "economy/BuyingCoinsDataBase.h"
#include "economy/CapsuleProgressBoostPopup.h"
#include "economy/CreatureChestController.h"
#include "economy/CreaturePackController.h"
#include "economy/CreatureStorePopup.h"
#include "economy/GiveBackLostMoneyManager.h"
#include "economy/GoldBubbleFreeCreaturePopup.h"
#include "economy/GoldBubbleInfoPopup.h"
#include "economy/MegaTapController.h"
#include "economy/NewCurrencySinksHelper.h"
#include "economy/SpaceAndDiamondHelper.h"
#include "economy/StartCollectPopup.h"
#include "economy/StoreController.h"
#include "economy/StrangeChestController.h"
#include "economy/UpgradeCreatureController.h"
#include "economy/UpgradeCreaturePopup.h"
#include "economy/UpgradeShopPopup.h"
#include "economy/sinks/SpaceStoreShipPopup.h"
#include "economy/store/Store.h"
#include "economy/store/StoreDiamondPopup.h"
#include "economy/store/StoreServices.h"
#include "engine/scene2d/Camera.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Config.h"
#include "engine/ui/RectTransform.h"
#include "events/calendar/EventsCalendarPopup.h"
#include "events/framework/GameEventDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/IPlanetController.h"
#include "events/framework/OpenEventWorlds.h"
#include "events/planets/EventPlanetsOnMap.h"
#include "events/world/EventWorldController.h"
#include "events/world/collection/EventRewardPlanetCollectionPopup.h"
#include "events/world/offers/EventOfferGrants.h"
#include "events/world/popups/EventSeasonPopups.h"
#include "events/world/store/EventStoreContainer.h"
#include "goals/AchievementController.h"
#include "goals/DiscordPopup.h"
#include "goals/QuestsHelper.h"
#include "goals/social/FriendListPopup.h"
#include "goals/social/SocialNetworkSdk.h"
#include "planets/SpaceMapServices.h"
#include "planets/collection/WikiPopup.h"
#include "planets/missions/MissionPopup.h"
#include "platform/AnalyticsKeysRoute.h"
#include "platform/AttributionRoute.h"
#include "platform/AttributionStandIn.h"
#include "platform/ConsentLibraryStandIn.h"
#include "platform/CurrencyRatesRoute.h"
#include "platform/EmbeddedServer.h"
#include "platform/GamesAchievementsRoute.h"
#include "platform/GamesAchievementsStandIn.h"
#include "platform/GamesLeaderboardsRoute.h"
#include "platform/GamesLeaderboardsStandIn.h"
#include "platform/GamesServicesStandIn.h"
#include "platform/InstallReferrerRoute.h"
#include "platform/InstallReferrerStandIn.h"
#include "platform/LocalMediationSdk.h"
#include "platform/LocalNotificationStore.h"
#include "platform/LocalPurchasingService.h"
#include "platform/LocalShareSheet.h"
#include "platform/PlacementPricesRoute.h"
#include "platform/PluginEventsStandIn.h"
#include "platform/PngCodec.h"
#include "platform/ProductAnalyticsStandIn.h"
#include "platform/QorvexaNativeLibraryStandIn.h"
#include "platform/RemoteBundlesRoute.h"
#include "platform/SavedGamesRoute.h"
#include "platform/SeasonSchedulesRoute.h"
#include "platform/SocialNetworkRoute.h"
#include "platform/SocialNetworkStandIn.h"
#include "platform/SocialPurchaseLogStandIn.h"
#include "platform/TimestampRoute.h"
#include "services/AdsBehaviour.h"
#include "services/ConsentButton.h"
#include "services/ExperimentsSystem.h"
#include "services/IConsentLibrary.h"
#include "services/QorvexaLocator.h"
#include "services/QorvexaPlugin.h"
#include "services/ReportController.h"
#include "services/ads/DoubleMoneyManager.h"
#include "services/ads/IMediationSdk.h"
#include "services/ads/PlacementPriceReceiver.h"
#include "services/ads/QorvexaAds.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AttributionController.h"
#include "services/notifications/LocalNotification.h"
#include "services/platform/ReferrerReceiver.h"
#include "tutorial/ComicsController.h"
#include "tutorial/GameStoryComicsHelper.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/story/NarrativeTutorialController.h"
#include "ui/GameHelper.h"
#include "ui/GuiController.h"
#include "ui/GuiServices.h"
#include "ui/HudServices.h"
#include "ui/MainGameWindow.h"
#include "ui/NarrativeSteps.h"
#include "ui/UpdateInfoController.h"
#include "ui/hud/MergeScaleController.h"
#include "ui/popups/ChooseWayController.h"
#include "ui/popups/DownloadingAssetsPopupOpener.h"
#include "ui/popups/NoRoomData.h"
#include "ui/popups/NoRoomPopup.h"
#include "ui/popups/PopupSystem.h"
#include "ui/popups/ReportPopup.h"
#include "ui/popups/StartCollectFailedPopup.h"
#include "ui/region/RegionButtonsController.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/share/IShareSheet.h"

namespace app {

namespace {

// Owner key of every handler joined here, so joining again replaces them.
const char wiringOwner = 0;

// The stand-ins of the maker's time server, content host and rates service answer in-process; the game learns
// their addresses from Config, where a configuration file's "ApiHost", "ContentHost" and "RatesHost" take their
// place.
void ConnectBuiltInServer() {
  platform::TimestampRoute::ensure_running();
  platform::RemoteBundlesRoute::ensure_running();
  platform::CurrencyRatesRoute::ensure_running();
  platform::SeasonSchedulesRoute::ensure_running();
  platform::PlacementPricesRoute::ensure_running();
  engine::Config& config = engine::Config::instance();
  config.set_builtin("ApiHost", platform::EmbeddedServer::url(""));
  config.set_builtin("ContentHost", platform::RemoteBundlesRoute::BaseUrl());
  config.set_builtin("RatesHost", platform::EmbeddedServer::url(""));
  config.set_builtin(GameEventDB::EventsHostSetting, platform::EmbeddedServer::url(""));
  config.set_builtin(PlacementPriceReceiver::HostSetting, platform::EmbeddedServer::url(""));
}

// The games services' stand-in: a local player and saved games kept by the built-in server under "savedgames/"
// (or the "CloudHost" setting's server).
void ConnectGamesServices() {
  platform::SavedGamesRoute::ensure_running();
  cloud::GamesServices::Set(&platform::GamesServicesStandIn::instance());
  platform::GamesAchievementsRoute::ensure_running();
  cloud::GamesAchievements::Set(&platform::GamesAchievementsStandIn::instance());
  CloudRestoreRefund::Set([](std::function<void()> onContinue) {
    std::make_shared<GiveBackLostMoneyManager>(std::move(onContinue))->Restore();
  });
  // Leaderboards and players' pictures, kept by the built-in server under "gameservices/".
  platform::PngCodec::Set([](std::span<const std::uint8_t> png) { return engine::SdlImageCodec::decode_png(png); },
                          [](const engine::Image& image) { return engine::SdlImageCodec::encode_png(image); });
  platform::GamesLeaderboardsRoute::ensure_running();
  cloud::GamesLeaderboards::Set(&platform::GamesLeaderboardsStandIn::instance());
  // The social network: log-in, friends and the invite share, by the built-in server under "social/".
  platform::SocialNetworkRoute::ensure_running();
  SocialNetworkSdk::Set(&platform::SocialNetworkStandIn::instance());
}

void ConnectPlayerData() {
  PlayerData::SetServices({
      .InitExperiments = &ExperimentsSystem::Init,
      .InitAchievements = &AchievementController::Init,
      .DestroyAchievements = &AchievementController::Destroy,
      .ReportFailure = [](const std::string& message) { ReportController::SetReportedError(message); },
  });
}

void ConnectSaves() {
  SideSaves::Set({
      {.Load =
           [] {
             GameEventSystem::LoadSaves();
             GameEventSystem::InitSeasonManagers();
           },
       .Save = &GameEventSystem::Save,
       .Key = GameEventSystem::SaveKey,
       .GetSave = &GameEventSystem::GetSave},
      {.Load = &ExperimentsSystem::LoadSaves, .Save = &ExperimentsSystem::Save, .Key = "", .GetSave = {}},
  });
}

void ConnectResources() {
  static DownloadingAssetsPopupOpener downloads;
  ResourcesManager::SetRemoteBundleDownload(&downloads);
}

// Saving and the back key wait while a lesson runs; the context hints wait while an event world is open.
void ConnectTutorial() {
  TutorialState::SetTutorialActiveQuery([] {
    const TutorialController* tutorial = TutorialController::Instance();
    return tutorial && tutorial->IsTutorialActive();
  });
  TutorialServices::Set({
      .AnyEventWorldOpen = [] { return GameEventSystem::AnyEventsControllerIsActive(); },
  });
}

// The story character's lines that the board, the planets' field and the space map ask for. A game started
// without its first minutes plays without the character too.
void ShowNarrativeStep(int32_t step, float delay, bool withReward) {
  NarrativeTutorialController* story = NarrativeTutorialController::Instance();
  if (!story || !FirstMinutesOn()) return;
  if (withReward)
    story->ShowRewardStep(static_cast<NarrativeStep>(step), {}, {}, delay);
  else
    story->ShowStep(static_cast<NarrativeStep>(step), {}, {}, delay);
}

void ConnectNarrative() {
  NarrativeSteps::SetShowStep([](NarrativeSteps::Step step, float delay, bool withReward) {
    ShowNarrativeStep(static_cast<int32_t>(step), delay, withReward);
  });
  PlanetResourceDataWrapper::ShowChestTutorialStep = [] {
    ShowNarrativeStep(static_cast<int32_t>(NarrativeStep::ChestTutorial), NarrativeSteps::StepDelay, false);
  };
}

void ConnectEconomy() {
  CoinsPerSecond::SetSources({
      .CreatureCount = [] { return CreaturesDB::Current() ? CreaturesDB::GetCountCreaturesInUniverse() : 0; },
      .CreatureIncome = &Balance::GetCreatureIncome,
      .IsMoneyBoosterActive =
          [] {
            const BoostersController* boosters = BoostersController::Instance();
            return boosters && boosters->IsBoosterActive(TypeBooster::Money2xTimer);
          },
      .IsStrangeChestX2Active = &StrangeChestController::IsActiveX2Coins,
  });
}

// Forwards to the notices store of the current data folder, which tests change between runs.
class NotificationStoreLink : public INotificationManager {
 public:
  void SendNotification(const LocalNotice& notice) override {
    platform::LocalNotificationStore::instance().SendNotification(notice);
  }
  void CancelNotification(int id) override { platform::LocalNotificationStore::instance().CancelNotification(id); }
  std::string LaunchKey() const override { return platform::LocalNotificationStore::instance().LaunchKey(); }
};

// Forwards to the local store of the current data folder, which tests change between runs.
class PurchasingLink : public IPurchasingService {
 public:
  void Initialize(IPurchaseListener* listener, std::vector<PurchaseProductDefinition> products) override {
    Service().Initialize(listener, std::move(products));
  }
  const PurchaseProduct* WithID(const std::string& id) const override { return Service().WithID(id); }
  void InitiatePurchase(const std::string& id) override { Service().InitiatePurchase(id); }
  void ClearTransactionLog() override { Service().ClearTransactionLog(); }
  bool ValidateReceipt(const PurchaseProduct& product) override { return Service().ValidateReceipt(product); }
  void RefuseTransaction(const PurchaseProduct& product) override { Service().RefuseTransaction(product); }

 private:
  static platform::LocalPurchasingService& Service() { return platform::LocalPurchasingService::instance(); }
};

void ConnectStore() {
  static PurchasingLink purchasing;
  Store::SetService(&purchasing);
  StoreServices::Set({
      .AddAmberToOpenWorlds = &EventOfferGrants::Grant,
      .CreateEventSection = &EventStoreContainer::CreateSection,
  });
  // The creature store's chest and the space store ship's fall onto the board.
  const auto chest = [](int creatures) {
    if (CreatureChestController* controller = CreatureChestController::Instance()) controller->CreateChest(creatures);
  };
  CreatureStorePopup::SetChestMaker(chest);
  SpaceStoreShipPopup::CreateCreatureChest = chest;
}

// The top bar's counters: the diamond store, scrolled to its coins or its diamonds.
void OpenDiamondStore(bool toCoins) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  StoreDiamondPopup::RegisterTemplate();
  auto* store = popups->OpenPopup<StoreDiamondPopup>();
  if (!store) return;
  if (toCoins)
    store->OpenToCoins();
  else
    store->OpenToDiamonds();
}

// The achievements screen comes with its subsystem.
void ConnectHud() {
  HudServices::Set({
      .OpenCreatureStore = [] { CreatureStorePopup::Open(); },
      // The event reward planet's own collection comes with the event worlds; until then the encyclopedia.
      .OpenCollection =
          [](bool eventRewardPlanet) {
            if (eventRewardPlanet) {
              EventRewardPlanetCollectionPopup::Open();
            } else {
              WikiPopup::Open();
            }
          },
      .OpenBoostersStore =
          [] {
            IPopupController* popups = PopupSystem::Instance();
            if (!popups) return;
            StoreDiamondPopup::RegisterTemplate();
            if (auto* store = popups->OpenPopup<StoreDiamondPopup>()) store->OpenToBoosters();
          },
      .UpgradePrice = &Balance::GetUpgradePrice,
      .OptimalCreatureId = [](int idPlanet) { return Balance::GetOptimalCreatureId(idPlanet); },
      .CreaturePrice = &Balance::GetCreaturePrice,
      .UpgradeShopSeenNotifications = [] { return UpgradeShopPopup::HasSeenNotifications; },
      .StoreHasNews =
          [] {
            return StrangeChestController::IsChestFirstAppearedInStore() ||
                   MegaTapController::IsChestFirstAppearedInStore() ||
                   CreaturePackController::IsCreaturePackAppearedInStore();
          },
      .IsMoney2xActive =
          [] {
            const BoostersController* boosters = BoostersController::Instance();
            return boosters && boosters->IsBoosterActive(TypeBooster::Money2xTimer);
          },
      .RestorePurchases = [] { StoreController::Instance().RestorePurchases(); },
      .AmberGlow = [](int typeGameEvent) -> engine::ui::Image* {
        // The running controller: a world's template would build a screen of its own for the answer.
        auto* world = dynamic_cast<EventWorldController*>(
            GameEventSystem::GetRunningGameEventController(static_cast<TypeGameEvent>(typeGameEvent)));
        return world && world->ambersInfo ? world->ambersInfo->GetGlowBackGround() : nullptr;
      },
      .AttachConsentButton = [](engine::GameObject& button) { button.add_component<ConsentButton>(); },
      .OpenFriends = [] { FriendListPopup::Open(); },
  });
}

void OpenSettingsPopup() {
  SettingsPopup::RegisterTemplate();
  if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<SettingsPopup>();
}

// The mediation SDK and the maker's native ads library are local stand-ins; a counted rewarded video moves the
// interstitial pacing. The raptor world's ad counts come with its controller.
void ConnectAds() {
  MediationSdk::Set(&platform::LocalMediationSdk::instance());
  ConsentLibrary::Set(&platform::ConsentLibraryStandIn::instance());
  QorvexaAds::SetLibrary(&platform::QorvexaNativeLibraryStandIn::instance());
  QorvexaAds::SetPngDecoder(
      [](const std::vector<std::uint8_t>& png) { return engine::SdlImageCodec::decode_png(png); });
  PlayerVideoAdsDataWrapper::RewardWatchedEvent.remove_all_of(&wiringOwner);
  PlayerVideoAdsDataWrapper::RewardWatchedEvent.add(&wiringOwner, &AdsBehaviour::RewardWatchedHandler);
}

void ShowComicsPage(int page) {
  if (ComicsController* comics = ComicsController::Instance()) comics->ShowComicsPage(page);
}

void ConnectServices() {
  ConnectAds();
  static NotificationStoreLink notifications;
  LocalNotification::SetManager(&notifications);
  GuiServices::Set({
      .IsInterstitialLoaded = [] { return QorvexaLocator::getPlugin()->IsInterstitialLoaded(); },
      .CanShowInterstitial = &AdsBehaviour::CanShowInterstitial,
      .ShowInterstitial = [](bool hardShow) { QorvexaLocator::getPlugin()->ShowInterstitial(hardShow); },
      .OpenUpgradeShop = []() -> BasePopup* { return UpgradeShopPopup::Open(); },
      .OpenMissionPopup = []() -> BasePopup* { return MissionPopup::Open(); },
      .OpenSettings = &OpenSettingsPopup,
      .OpenStore = &OpenDiamondStore,
      .ShowComicsPage = &ShowComicsPage,
  });
  ConnectHud();
}

RegionButtonsController* MainWindowRegionRow() {
  const GuiController* gui = GuiController::Instance();
  const MainGameWindow* window = gui ? gui->GetMainGameWindow() : nullptr;
  return window ? window->GetRegionButtonsController() : nullptr;
}

void ConnectBoard() {
  BoardServices::Set({
      .IsCapsuleProgressBoostActive = &NewCurrencySinksHelper::IsCapsuleProgressBoostActive,
      .IsReadyCapsuleProgressBoost = &NewCurrencySinksHelper::IsReadyCapsuleProgressBoost,
      .OpenCapsuleBoostPopup =
          [] {
            IPopupController* popups = PopupSystem::Instance();
            if (!popups) return;
            CapsuleProgressBoostPopup::RegisterTemplate();
            popups->OpenPopup<CapsuleProgressBoostPopup>();
            NewCurrencySinksHelper::OpenedCapsuleBoostPopup();
          },
      .CanStartNormalGame =
          [] {
            TutorialController* tutorial = TutorialController::Instance();
            return !tutorial || tutorial->CanStartNormalGame();
          },
      // The merge lesson brings a new game's first creatures; capsules come once it made creature 1.
      .FirstCapsulesFromTutorial = &FirstMinutesOn,
      .CheckFullOfTheFirstRegion =
          [] {
            if (RegionButtonsController* row = MainWindowRegionRow()) row->CheckFullOfTheFirstRegion();
          },
      .RefreshRegionStoreBoxNotify =
          [] {
            const GuiController* gui = GuiController::Instance();
            if (MainGameWindow* window = gui ? gui->GetMainGameWindow() : nullptr)
              window->RefreshRegionStoreBoxNotify();
          },
      .LoadSavedTimers =
          [] {
            MegaTapController::LoadTimer();
            StrangeChestController::LoadTimer();
            BuyingCoinsDataBase::Current();
          },
      .ShowUpdateNotice = [] { UpdateInfoController{}; },
      .InitializeComics = &GameStoryComicsHelper::InitializeComics,
      .ShowComicsPage = &ShowComicsPage,
      .ListenToPurchases = [](BoardServices::PurchaseHandler handler) -> std::function<void()> {
        IStoreLogic& store = StoreController::Instance();
        engine::EventToken token = store.BuyCompliteEvent.add(
            [handler = std::move(handler)](int count, TypeMoney typeMoney, const std::string& id) {
              handler(count, typeMoney, id);
            });
        return [token] { StoreController::Instance().BuyCompliteEvent.remove(token); };
      },
      .OpenTakeDiamondGoods =
          [](int count, TypeMoney typeMoney, const std::string& id, std::function<void()> callback) {
            if (GuiController* gui = GuiController::Instance())
              gui->OpenTakeDiamondGoods(count, typeMoney, id, std::move(callback), true);
          },
      .OpenStrangeChestPopup = &StrangeChestController::OpenStrangeChestPopup,
      // The experiment's chance first, then the mark.
      .OfferCreatureUpgrade =
          [](float probability, Cat& creature) {
            SpaceAndDiamondHelper::ShowUpgradePopup(probability, &creature);
            UpgradeCreatureController::ShowUpgradeCreatureButton(&creature);
          },
  });
}

MainGameWindow* MainWindow() {
  const GuiController* gui = GuiController::Instance();
  return gui ? gui->GetMainGameWindow() : nullptr;
}

// Where an interface rect shows on screen, in the board's world: creatures fly to it.
std::optional<engine::Vector3> BoardPointOf(const engine::RectTransform* rect) {
  engine::Camera* camera = engine::Camera::main();
  if (!rect || !camera) return std::nullopt;
  const engine::Rect onScreen = rect->screen_rect();
  engine::Vector3 world =
      camera->screen_to_world({onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2, 0});
  world.z = 0;
  return world;
}

// The region a creature should go to is full.
void OpenNoRoomPopup(int idCreature) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups || popups->GetActivePopup<NoRoomPopup>()) return;
  if (NoRoomPopup* popup = popups->OpenPopup<NoRoomPopup>()) popup->SetData(NoRoomData(idCreature));
}

void ConnectCreatures() {
  CatServices::Set({
      .IsSpaceMapClosed =
          [] {
            const GuiController* gui = GuiController::Instance();
            return !gui || gui->IsSpaceMapClosed();
          },
      .AmountActivePopups =
          [] {
            const IPopupController* popups = PopupSystem::Instance();
            return popups ? popups->GetAmountActivePopups() : 0;
          },
      .IsMegaTapActive = &MegaTapController::IsActive,
      .FormatPrice = [](double value) { return GameHelper::FormatPrice(value, true); },
      .ScaleCreatureIncome = &Balance::ScaleCreatureIncome,
      .RegionButtonPosition = [](int region) -> std::optional<engine::Vector3> {
        RegionButtonsController* row = MainWindowRegionRow();
        if (!row || region < 0 || region >= static_cast<int>(row->GetRegionButtons().size())) return std::nullopt;
        const auto& button = row->GetRegionButtons()[static_cast<std::size_t>(region)];
        return button ? BoardPointOf(button->game_object()->get_component<engine::RectTransform>()) : std::nullopt;
      },
      .SetCanClickOnRegionButtons =
          [](bool value) {
            if (MainGameWindow* window = MainWindow()) window->SetCanClickOnRegionButtons(value);
          },
      .CanMergeScaleBeShowed = &MergeScaleController::CanMergeScaleBeShowed,
      .MergeBarPosition = []() -> std::optional<engine::Vector3> {
        MainGameWindow* window = MainWindow();
        return window ? BoardPointOf(window->mergeProgressTarget.get()) : std::nullopt;
      },
      .OpenNoRoomPopup = &OpenNoRoomPopup,
      .ChooseWayOfEvolution = [](Cat& first, Cat& second) { ChooseWayController::Ask(first, second); },
      .OpenUpgradeCreaturePopup =
          [](Cat& creature, std::function<void()> onClosed) {
            UpgradeCreaturePopup::Open(creature, std::move(onClosed));
          },
  });
}

// A region switch blocks the main window and its region buttons until the new region is laid out; arriving in
// region 2 may bring the story's branch choice.
void ConnectRegionSwitch() {
  RegionSwitchServices::Set({
      .SetBlockOfMainCanvas =
          [](bool value, bool canClickGameObjects) {
            if (GuiController* gui = GuiController::Instance()) gui->SetBlockOfMainCanvas(value, canClickGameObjects);
          },
      .SetRegionButtonsTakeTouches =
          [](bool value) {
            if (RegionButtonsController* row = MainWindowRegionRow()) row->SetRaycastButtonsContainer(value);
          },
      .IsTutorialHoldingBoard =
          [] {
            const TutorialController* tutorial = TutorialController::Instance();
            return tutorial && tutorial->IsTutorialActive() &&
                   tutorial->GetActiveTypeTutorialScenario() != TypeTutorialScenario::AsteroidMinigame;
          },
      .TryBranchChoiceStep = &NarrativeSteps::TryBranchChoice,
      .SwitchOffRegionAttention =
          [](int region) {
            RegionButtonsController* row = MainWindowRegionRow();
            if (!row || region < 0 || region >= static_cast<int>(row->GetRegionButtons().size())) return;
            if (RegionButton* button = row->GetRegionButtons()[static_cast<std::size_t>(region)].get())
              button->SetActiveAttention(false);
          },
  });
}

// Offline earnings: the clock pays them after every accepted answer of a running main game; the popups, the
// lonely queue and the event worlds' amber boxes answer the board.
void ConnectMoneyBox() {
  SynchronizedTime::SetGameContinue([] {
    if (GameController* game = GameController::Instance(); game && MainGameController::IsGameActive())
      game->GameContinue();
  });
  StartCollectPopup::SetCommunityInvite([] {
    IPopupController* popups = PopupSystem::Instance();
    if (!popups) return;
    DiscordPopup::RegisterTemplate();
    popups->OpenPopup<DiscordPopup>();
  });
  MoneyBoxServices::Set({
      .AmountActivePopups =
          [] {
            IPopupController* popups = PopupSystem::Instance();
            return popups ? popups->GetAmountActivePopups() : 0;
          },
      .OpenCollectFailedPopup =
          [](std::function<void()> onClosed) {
            IPopupController* popups = PopupSystem::Instance();
            if (!popups) {
              if (onClosed) onClosed();
              return;
            }
            popups->OpenPopup<StartCollectFailedPopup>()->ClosedEvent.add([onClosed](BasePopup*) {
              if (onClosed) onClosed();
            });
          },
      .OfferMoneyBox =
          [] {
            const int planetIndex = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetIndexOfCurrentPlanet() : -1;
            // The popup waits for the same planet, a loaded video and no open event world.
            StartCollectPopup::Queue([planetIndex] {
              IQorvexa* ads = QorvexaLocator::getPlugin();
              return PlayerData::DataPlanets && PlayerData::DataPlanets->GetIndexOfCurrentPlanet() == planetIndex &&
                     ads && ads->IsRewardedVideoLoaded() && !GameEventSystem::AnyEventsControllerIsActive();
            });
          },
      .OfferContinueX2 = &DoubleMoneyManager::TryOpenOfferContinueX2Popup,
      .AddAbsenceToAmberBoxes = &EventWorldsWiring::AddAbsenceToAmberBoxes,
  });
}

// The region-bubble indicator's videos and popups.
void ConnectRegionBubbles() {
  RegionBubbleServices::Set({
      .IsRewardedVideoLoaded =
          [] {
            IQorvexa* ads = QorvexaLocator::getPlugin();
            return ads && ads->IsRewardedVideoLoaded();
          },
      .OpenNoRoomPopup = &OpenNoRoomPopup,
      .OpenFreeCreaturePopup =
          [](int region, RegionBubbleServices::RewardAction reward) {
            IPopupController* popups = PopupSystem::Instance();
            if (!popups) return;
            GoldBubbleFreeCreaturePopup::RegisterTemplate();
            popups->OpenPopup<GoldBubbleFreeCreaturePopup>()->SetData(region, std::move(reward));
          },
      .OpenInfoPopup =
          [](int region, bool canSkipTime) {
            IPopupController* popups = PopupSystem::Instance();
            if (!popups) return;
            GoldBubbleInfoPopup::RegisterTemplate();
            popups->OpenPopup<GoldBubbleInfoPopup>()->SetData(region, canSkipTime);
          },
  });
}

// The experiments' models in core hear the board's merges.
void ConnectExperiments() {
  BoardMergeEvents::SetSource([](BoardMergeEvents::Handler handler) -> std::function<void()> {
    engine::EventToken token = CatController::CatsMergedEvent.add(std::move(handler));
    return [token] { CatController::CatsMergedEvent.remove(token); };
  });
}

void ConnectGoals() {
  QuestProgress::TrackProgressEvent.remove_all_of(&wiringOwner);
  QuestProgress::TrackProgressEvent.add(&wiringOwner, &QuestsHelper::TrackProgress);
}

// The report popup mails through the issue reporter.
void ConnectReports() {
  ReportPopup::SetReportSender([] { ReportController::SendReport(SaveController::GetSaveBytes()); });
}

// The share sheet is the local stand-in; its pictures are written with the stand-ins' PNG codec.
void ConnectSharing() { ShareSheet::Set(&platform::LocalShareSheet::instance()); }

// The product analytics, attribution, the social network's purchase log and the plugin's events write their lines
// to <data dir>/events.jsonl; the key list and the attribution start are answered by the built-in server.
void ConnectAnalytics() {
  platform::AnalyticsKeysRoute::ensure_running();
  platform::AttributionRoute::ensure_running();
  platform::InstallReferrerRoute::ensure_running();
  ReferrerReceiver::SetReferrerSource([] { return platform::InstallReferrerStandIn::instance().getReferrer(); });
  engine::Config::instance().set_builtin(AttributionController::DevKeySetting,
                                         platform::AttributionRoute::DeveloperKey);
  Analytics::SetProductAnalytics(&platform::ProductAnalyticsStandIn::instance());
  // Read only once the analytics made their id: the report scene writes nothing.
  ReportController::SetAnalyticsDeviceId([] {
    platform::ProductAnalyticsStandIn& analytics = platform::ProductAnalyticsStandIn::instance();
    return analytics.IsStarted() ? analytics.DeviceId() : std::string();
  });
  Analytics::SetGameEventAnalytics(
      {.CountEventSession = &EventWorldsWiring::CountEventSession,
       .AddGameEventParamentrsToAnalytics = &GameEventSystem::AddGameEventParamentrsToAnalytics});
  Analytics::SetSocialPurchaseLog(&platform::SocialPurchaseLogStandIn::instance());
  AttributionController::SetSdk(&platform::AttributionStandIn::instance());
  SocialServicesInitializer::SetCustomerUserIdHandler(
      [](const std::string& id) { platform::AttributionStandIn::instance().SetCustomerUserId(id); });
  AnalyticsReport::SessionStartEvent.remove_all_of(&wiringOwner);
  AnalyticsReport::SessionStartEvent.add(&wiringOwner, &Analytics::SessionStart);
  AnalyticsReport::CatWasOpenedEvent.remove_all_of(&wiringOwner);
  AnalyticsReport::CatWasOpenedEvent.add(&wiringOwner, &Analytics::CatWasOpened);
}

// The space map asks the event worlds about their reward planets, their next season and their schedules. The
// worlds' entry planets, the calendar and the reward planets' own introductions come with the event worlds; the
// narrative step with the narrative tutorial.
void ConnectSpaceMap() {
  SpaceMapServices::Set({
      .IsRewardPlanetEarned =
          [](int world) {
            BaseGameEventDataWrapper* data = GameEventSystem::GetGameEventData(static_cast<TypeGameEvent>(world));
            return data && data->HasAnyData() && data->IsEnoughScoreForRewardPlanet();
          },
      .GetNextEventSeason =
          [] {
            const auto [world, start] = GameEventSystem::GetNextEventSeason();
            return std::pair<int, double>{static_cast<int>(world), start};
          },
      .OpenEventWorld =
          [](int world, std::function<void()> onReady) {
            if (auto* planet =
                    GameEventSystem::GetGameEventControllerAs<IPlanetController>(static_cast<TypeGameEvent>(world)))
              planet->OpenPlanet(std::move(onReady));
          },
      .RewardSeason = &EventWorldsWiring::RewardSeason,
      .ReloadSeasonSchedule =
          [](int world, std::function<void()> onInited) {
            const auto type = static_cast<TypeGameEvent>(world);
            ISeasonManager* manager = GameEventSystem::GetSeasonManager(type);
            if (!manager) return false;
            manager->OnSeasonManagerInitedEvent.remove_all_of(&wiringOwner);
            manager->OnSeasonManagerInitedEvent.add(&wiringOwner, [manager, onInited](TypeGameEvent) {
              manager->OnSeasonManagerInitedEvent.remove_all_of(&wiringOwner);
              if (onInited) onInited();
            });
            const GameEventDBItem* row = GameEventDB::Current().GetGameEvent(type);
            manager->Init(row ? row->GetScheduleLink() : std::string());
            return true;
          },
      .RefreshEventController =
          [](int world) {
            if (EventController* controller =
                    GameEventSystem::GetGameEventController(static_cast<TypeGameEvent>(world)))
              controller->Refresh();
          },
      .OpenGlobalLeaderboards = [] { GameEventSystem::OpenGlobalLeaderboard(true); },
      .OpenEventsCalendar =
          [](std::function<void()> scrollToEvents) { EventsCalendarPopup::Open(std::move(scrollToEvents)); },
      .OpenRewardPlanetIntroduction = &EventSeasonPopups::OpenFirstSeenRewardPlanet,
      .ShowNarrativeStep = [](int step, float delay) { ShowNarrativeStep(step, delay, false); },
      .BuildEventPlanets = &EventPlanetsOnMap::Build,
  });
}

}  // namespace

void ConnectGuiToBoard(GuiController& gui) {
  gui.StartChangeRegionEvent.add([](int idRegion) { BoardScreenEvents::StartChangeRegionEvent.invoke(idRegion); });
  gui.EndChangeRegionEvent.add([] { BoardScreenEvents::EndChangeRegionEvent.invoke(); });
  gui.OnOpenSpaceScreenEvent.add([] { BoardScreenEvents::OpenSpaceScreenEvent.invoke(); });
  gui.OnCloseSpaceScreenEvent.add([] { BoardScreenEvents::CloseSpaceScreenEvent.invoke(); });
}

void ConnectGameLayers() {
  ConnectBuiltInServer();
  ConnectGamesServices();
  ConnectPlayerData();
  ConnectSaves();
  ConnectResources();
  ConnectEconomy();
  ConnectTutorial();
  ConnectNarrative();
  ConnectBoard();
  ConnectCreatures();
  ConnectMoneyBox();
  ConnectRegionBubbles();
  ConnectRegionSwitch();
  ConnectExperiments();
  ConnectGoals();
  ConnectSharing();
  ConnectReports();
  ConnectServices();
  ConnectAnalytics();
  ConnectStore();
  ConnectSpaceMap();
  EventWorldsWiring::Connect();
}

}  // namespace app
