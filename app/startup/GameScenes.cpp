#include "app/startup/GameScenes.h"

#include "app/debug/DeveloperControls.h"
#include "app/startup/InitSceneScript.h"
#include "app/startup/MainGameController.h"
#include "app/startup/ReportSceneScript.h"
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
#include "economy/BoostersLayout.h"
#include "economy/DoubleCoinsInfoTimer.h"
#include "economy/ImprovementsController.h"
#include "economy/sinks/VAChestGameObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/services/Config.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/IdleController.h"
#include "goals/QuestsButton.h"
#include "planets/SpaceMap.h"
#include "services/PolicyChecker.h"
#include "services/RemoteSettingsInitializer.h"
#include "services/ads/AdsWarningPopup.h"
#include "services/ads/OfferContinueX2Popup.h"
#include "services/ads/PanelRelateToBannerController.h"
#include "services/ads/PlacementPriceReceiver.h"
#include "services/feedback/RateUsLikeGamePopup.h"
#include "tutorial/MergeScenario.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/story/NarrativeTutorialController.h"
#include "ui/GuiController.h"
#include "ui/MainGuiLayout.h"
#include "ui/art/ArtList.h"
#include "ui/hud/AutoBurstBubbleController.h"
#include "ui/hud/MagnetController.h"
#include "ui/popups/BackPressHandler.h"
#include "ui/share/ShareManager.h"

namespace {

constexpr float FakeTimeLoad = 2.f;

// The tutorial's order is the order of its scenario objects below the controller; the lesson of the first merge
// comes first.
TutorialController* BuildTutorial(bool withLessons) {
  auto* object = engine::GameObject::create("TutorialController");
  auto* tutorial = object->add_component<TutorialController>();
  TutorialHand* hand = TutorialHand::Build();
  tutorial->tutorialHand = engine::Handle<TutorialHand>(hand);
  tutorial->narrativeTutorialController =
      engine::Handle<NarrativeTutorialController>(NarrativeTutorialController::Build(hand));
  if (!withLessons) return tutorial;
  auto* merge = engine::GameObject::create("MergeScenario");
  merge->transform().set_parent(&object->transform(), false);
  merge->add_component<MergeScenario>()->tutorialHand = engine::Handle<TutorialHand>(hand);
  return tutorial;
}

// A screen canvas over the space backdrop, with a planet and one centred text.
engine::Text* MakeScreenText(const char* canvasName, float fontSize) {
  auto* canvas = engine::RectTransform::create(canvasName);
  canvas->game_object()->add_component<engine::Canvas>();
  auto* backdrop = engine::RectTransform::create("Backdrop", canvas->transform());
  backdrop->stretch();
  auto* space = backdrop->game_object()->add_component<engine::ui::Image>();
  space->sprite = ArtList::GetSprite("ui/hud/space-background");
  space->raycast_target = false;
  auto* planet = engine::RectTransform::create("Planet", canvas->transform());
  planet->set_size({256, 256});
  planet->set_anchored_position({0, 180});
  auto* picture = planet->game_object()->add_component<engine::ui::Image>();
  picture->sprite = ArtList::GetSprite("planets/planet_0");
  picture->preserve_aspect = true;
  picture->raycast_target = false;
  auto* label = engine::RectTransform::create("Text", canvas->transform());
  label->stretch();
  auto* text = label->game_object()->add_component<engine::Text>();
  text->font_size = fontSize;
  text->color = engine::Color::white();
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  return text;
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
  main->gameController = engine::Handle<GameController>(game);
  GuiController* gui = MainGuiLayout::Build();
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
  if (game->capsuleIndicator)
    gui->GetMainGameWindow()->capsuleProgress = engine::Handle<engine::RectTransform>(
        game->capsuleIndicator->game_object()->get_component<engine::RectTransform>());
  if (game->bubbleIndicator)
    gui->GetMainGameWindow()->eggProgress = engine::Handle<engine::RectTransform>(
        game->bubbleIndicator->game_object()->get_component<engine::RectTransform>());
  AutoBurstBubbleController::Build(*game);
  MagnetController::Build(*game);
  // The reward chest flies over the board.
  VAChestGameObject::Build();
  ShareManager::Create();
  engine::GameObject::create("IdleController")->add_component<IdleController>();
  DoubleCoinsInfoTimer::Build(*gui->GetMainGameWindow()->transform());
  QuestsButton::Build(*gui->GetMainGameWindow()->transform());
  main->creaturePackController = engine::Handle<CreaturePackController>(BoostersLayout::Build(*gui).packs);
  app::ConnectGuiToBoard(*gui);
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
    engine::GameObject::create("PolicyChecker")->add_component<PolicyChecker>(Init);
    engine::GameObject::create("PlacementPriceReceiver")->add_component<PlacementPriceReceiver>();
  });
  engine::SceneManager::register_scene(
      Init, [] { engine::GameObject::create("InitSceneScript")->add_component<InitSceneScript>(); });
  engine::SceneManager::register_scene(Loading, [] {
    engine::Text* text = MakeScreenText("LoadingCanvas", 40);
    auto* loading = engine::GameObject::create("SceneLoading")->add_component<SceneLoading>(Main, FakeTimeLoad);
    loading->loadingText = engine::Handle<engine::Text>(text);
  });
  engine::SceneManager::register_scene(Main, BuildMainScene);
  // A scene's objects wake once it is all built, so the script finds its texts set.
  engine::SceneManager::register_scene(Report, [] { ReportSceneScript::Build(); });
}

const char* FirstSceneName() { return GameSceneNames::Consent; }
