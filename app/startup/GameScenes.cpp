#include "app/startup/GameScenes.h"

#include "app/debug/DeveloperControls.h"
#include "app/startup/InitSceneScript.h"
#include "app/startup/LoadingScreen.h"
#include "app/startup/MainGameController.h"
#include "app/startup/ReportSceneScript.h"
#include "app/startup/SceneLoader.h"
#include "app/startup/SceneLoading.h"
#include "app/wiring/GameLayers.h"
#include "board/BoardBackground.h"
#include "board/BoardScene.h"
#include "board/GameController.h"
#include "board/GoldBubbleIndicator.h"
#include "board/IndicatorProgress.h"
#include "core/save/AutoSaver.h"
#include "core/time/TimeController.h"
#include "core/web/CurrencyConverter.h"
#include "economy/BoardListener.h"
#include "economy/BoostersLayout.h"
#include "economy/DoubleCoinsInfoTimer.h"
#include "economy/HudListener.h"
#include "economy/ImprovementsController.h"
#include "economy/sinks/VAChestGameObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/services/Config.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/IdleController.h"
#include "goals/QuestsButton.h"
#include "goals/social/FriendsListener.h"
#include "kit/popups/BackPressHandler.h"
#include "kit/screen/RectTransformSynchroniser.h"
#include "kit/share/ShareManager.h"
#include "planets/SpaceMap.h"
#include "screens/GuiController.h"
#include "screens/MainGuiLayout.h"
#include "screens/hud/AutoBurstBubbleController.h"
#include "screens/hud/MagnetController.h"
#include "screens/hud/TopPanelInfo.h"
#include "services/PolicyChecker.h"
#include "services/RemoteSettingsInitializer.h"
#include "services/ads/AdsWarningPopup.h"
#include "services/ads/OfferContinueX2Popup.h"
#include "services/ads/PanelRelateToBannerController.h"
#include "services/ads/PlacementPriceReceiver.h"
#include "services/feedback/RateUsLikeGamePopup.h"
#include "tutorial/AsteroidMinigameScenario.h"
#include "tutorial/BuyCatScenario.h"
#include "tutorial/BuyForDiamondsScenario.h"
#include "tutorial/BuyImprovementScenario.h"
#include "tutorial/ContextTutorialController.h"
#include "tutorial/MergeScenario.h"
#include "tutorial/RateUsScenario.h"
#include "tutorial/TapTeachingScenario.h"
#include "tutorial/TravelBetweenRegionScenario.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/UsingMagnetScenario.h"
#include "tutorial/story/NarrativeTutorialController.h"

namespace {

constexpr float FakeTimeLoad = 2.f;

constexpr float DiamondBoxRestY = -0.5f;      // a little under the board's middle
constexpr float TopBarReferenceWidth = 1080;  // both canvases lay out a 1080 x 1920 screen

template <class Scenario>
Scenario* AddScenario(engine::GameObject& controller, const char* name, TutorialHand* hand) {
  auto* object = engine::GameObject::create(name);
  object->transform().set_parent(&controller.transform(), false);
  auto* scenario = object->add_component<Scenario>();
  scenario->tutorialHand = engine::Handle<TutorialHand>(hand);
  return scenario;
}

// The tutorial's order is the order of its scenario objects below the controller; the lesson of the first merge
// comes first, the diamond box before seven opened creatures would pass it unseen, the first mission last.
TutorialController* BuildTutorial(bool withLessons) {
  auto* object = engine::GameObject::create("TutorialController");
  auto* tutorial = object->add_component<TutorialController>();
  TutorialHand* hand = TutorialHand::Build();
  tutorial->tutorialHand = engine::Handle<TutorialHand>(hand);
  tutorial->narrativeTutorialController =
      engine::Handle<NarrativeTutorialController>(NarrativeTutorialController::Build(hand));
  if (!withLessons) return tutorial;
  AddScenario<MergeScenario>(*object, "MergeScenario", hand);
  AddScenario<BuyCatScenario>(*object, "BuyCatScenario", hand);
  AddScenario<BuyImprovementScenario>(*object, "BuyImprovementScenario", hand);
  auto* diamonds = AddScenario<BuyForDiamondsScenario>(*object, "BuyForDiamondsScenario", hand);
  if (engine::GameObject* board = engine::GameObject::find("GameObjects"))
    diamonds->BuildBox(&board->transform(), DiamondBoxRestY);
  AddScenario<TapTeachingScenario>(*object, "TapTeachingScenario", hand);
  AddScenario<UsingMagnetScenario>(*object, "UsingMagnetScenario", hand);
  AddScenario<TravelBetweenRegionScenario>(*object, "TravelBetweenRegionScenario", hand);
  AddScenario<RateUsScenario>(*object, "RateUsScenario", hand);
  AddScenario<AsteroidMinigameScenario>(*object, "AsteroidMinigameScenario", hand);
  auto* hints = engine::GameObject::create("ContextTutorialController")->add_component<ContextTutorialController>();
  hints->tutorialHand = engine::Handle<TutorialHand>(hand);
  return tutorial;
}

// The top bar grows when the merge bar shows under it; the capsule indicator hangs under a band of the board's
// canvas that keeps the bar's height, so it stays whole below the bar.
void HangUnderTopBar(engine::RectTransform& indicator, GuiController& gui) {
  TopPanelInfo* top = gui.GetTopPanel();
  engine::Transform* node = top ? top->game_object()->transform().find("TopBar") : nullptr;
  auto* bar = node ? node->game_object()->get_component<engine::RectTransform>() : nullptr;
  engine::Transform* hud = indicator.transform()->parent();
  if (!bar || !hud) return;
  auto* band = engine::RectTransform::create("TopBarSpace", hud);
  band->set_anchors({0, 1}, {0, 1});
  band->set_pivot({0, 1});
  band->set_anchored_position({0, 0});
  band->set_size_delta({TopBarReferenceWidth, bar->size_delta().y});
  auto* follow = band->game_object()->add_component<RectTransformSynchroniser>();
  follow->example = engine::Handle<engine::RectTransform>(bar);
  follow->currentTransform = engine::Handle<engine::RectTransform>(band);
  const engine::Vector2 at = indicator.anchored_position();
  indicator.transform()->set_parent(band->transform(), false);
  indicator.set_anchors({0, 0}, {0, 0});
  indicator.set_pivot({0, 1});
  indicator.set_anchored_position({at.x, 0});
}

void RegisterStartupHooksOnce() {
  // The hooks outlive engine teardowns; register them once per process.
  static const bool registered = [] {
    engine::StartupHooks::register_hook(&TimeController::Init);
    engine::StartupHooks::register_hook(&CurrencyConverter::Init);
    engine::StartupHooks::register_hook(&RemoteSettingsInitializer::Initialize);
    engine::StartupHooks::register_hook(&BackPressHandler::Init);
    return true;
  }();
  (void)registered;
}

// The main scene as its scene data lays it out. Its controller comes first, so it wakes first and brings the
// others up in its order.
void BuildMainScene() {
  // The engine forgets templates at a teardown; the GUI controller makes the map from this one.
  SpaceMap::RegisterTemplate();
  AdsWarningPopup::RegisterTemplate();
  OfferContinueX2Popup::RegisterTemplate();
  // The tutorial's rate-us step opens the question by its type.
  RateUsLikeGamePopup::RegisterTemplate();
  auto* main = engine::GameObject::create("MainGameController")->add_component<MainGameController>();
  GameController* game = BoardScene::Build();
  // The economy hears what the board tells from the board's first step on.
  BoardListener::Build();
  main->gameController = engine::Handle<GameController>(game);
  GuiController* gui = MainGuiLayout::Build();
  HudListener::Build();
  main->guiController = engine::Handle<GuiController>(gui);
  // The main window's panels keep clear of a banner (there is none: they cover the screen).
  auto* bannerPanels =
      engine::GameObject::create("PanelRelateToBannerController")->add_component<PanelRelateToBannerController>();
  if (gui->blockPanelOfMainCanvas)
    if (auto* panel = gui->blockPanelOfMainCanvas->get_component<engine::RectTransform>())
      bannerPanels->panels.emplace_back(panel);
  // The board's pieces the interface holds.
  BoardScene::ConnectBackground(*gui->backGroundChangerScript);
  if (engine::GameObject* objects = engine::GameObject::find("GameObjects")) gui->mainGameObjects = objects->handle();
  if (engine::GameObject* hud = engine::GameObject::find("BoardHud"))
    gui->boardHudCanvas = engine::Handle<engine::Canvas>(hud->get_component<engine::Canvas>());
  if (game->capsuleIndicator) {
    auto* indicator = game->capsuleIndicator->game_object()->get_component<engine::RectTransform>();
    gui->GetMainGameWindow()->capsuleProgress = engine::Handle<engine::RectTransform>(indicator);
    HangUnderTopBar(*indicator, *gui);
  }
  if (game->bubbleIndicator)
    gui->GetMainGameWindow()->eggProgress = engine::Handle<engine::RectTransform>(
        game->bubbleIndicator->game_object()->get_component<engine::RectTransform>());
  AutoBurstBubbleController::Build(*game);
  MagnetController::Build(*game);
  // The reward chest flies over the board.
  VAChestGameObject::Build();
  ShareManager::Create();
  engine::GameObject::create("IdleController")->add_component<IdleController>();
  FriendsListener::Build();
  DoubleCoinsInfoTimer::Build(*gui->GetMainGameWindow()->transform());
  QuestsButton::Build(*gui->GetMainGameWindow()->transform());
  main->creaturePackController = engine::Handle<CreaturePackController>(BoostersLayout::Build(*gui).packs);
  main->testOnMobileController = engine::Handle<TestOnMobileController>(
      engine::GameObject::create("TestOnMobileController")->add_component<TestOnMobileController>());
  main->tutorialController = engine::Handle<TutorialController>(BuildTutorial(FirstMinutesOn()));
  main->offerPurchasesController = engine::Handle<OfferPurchasesController>(
      engine::GameObject::create("OfferPurchasesController")->add_component<OfferPurchasesController>());
  auto* comics = engine::RectTransform::create("ComicsController")->game_object()->add_component<ComicsController>();
  if (FirstMinutesOn()) comics->BuildPages();
  main->comicsController = engine::Handle<ComicsController>(comics);
  engine::GameObject::create("AutoSaver")->add_component<AutoSaver>();
  engine::GameObject::create("ImprovementsController")->add_component<ImprovementsController>();
  DeveloperControls::Build();
}

}  // namespace

bool FirstMinutesOn() {
  const engine::Config& config = engine::Config::instance();
  return config.get_bool(FirstMinutesSetting, config.builtin_string(FirstMinutesSetting) != "off");
}

void RegisterGameScenes() {
  using namespace GameSceneNames;
  app::ConnectGameLayers();
  RegisterStartupHooksOnce();
  engine::SceneManager::register_scene(Consent, [] {
    auto* checker = engine::GameObject::create("PolicyChecker")->add_component<PolicyChecker>(Init);
    // Off until the consent step ends; then it loads the init scene.
    engine::GameObject* loader = engine::GameObject::create("SceneLoader");
    loader->add_component<SceneLoader>(Init);
    loader->set_active(false);
    checker->sceneLoader = loader->handle();
    engine::GameObject::create("PlacementPriceReceiver")->add_component<PlacementPriceReceiver>();
  });
  engine::SceneManager::register_scene(
      Init, [] { engine::GameObject::create("InitSceneScript")->add_component<InitSceneScript>(); });
  engine::SceneManager::register_scene(Loading, [] {
    engine::Text* text = LoadingScreen::Build();
    auto* loading = engine::GameObject::create("SceneLoading")->add_component<SceneLoading>(Main, FakeTimeLoad);
    loading->loadingText = engine::Handle<engine::Text>(text);
  });
  engine::SceneManager::register_scene(Main, BuildMainScene);
  // A scene's objects wake once it is all built, so the script finds its texts set.
  engine::SceneManager::register_scene(Report, [] { ReportSceneScript::Build(); });
}

const char* FirstSceneName() { return GameSceneNames::Consent; }
