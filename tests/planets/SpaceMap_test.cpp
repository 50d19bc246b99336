#include "planets/SpaceMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/BackGroundChangerScript.h"
#include "board/BoardBackground.h"
#include "core/PlayerData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/models/SpaceAndDiamondModel.h"
#include "core/planets/PlanetsDB.h"
#include "core/resources/ResourcesManager.h"
#include "core/save/SaveController.h"
#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"
#include "economy/Balance.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Config.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/ISeasonManager.h"
#include "events/world/popups/EventSeasonPopups.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/popups/NoInternetPopup.h"
#include "kit/popups/PopupSystem.h"
#include "planets/BuyPlanetPopup.h"
#include "planets/EventCornerPopups.h"
#include "planets/FirstSeenNewPlanetPopup.h"
#include "planets/PlanetIsLockedPopup.h"
#include "planets/SpaceMapEvents.h"
#include "planets/SpaceMapLayout.h"
#include "planets/SpaceMapServices.h"
#include "planets/SpaceResizer.h"
#include "planets/missions/MissionPopup.h"
#include "screens/GuiController.h"
#include "screens/menu/BaseMainMenuButtons.h"
#include "support/GameDriver.h"
#include "support/PlayerState.h"

namespace {

using gametest::GameDriver;

// Plugs in only the answers a test fills.
template <class F>
void Plug(F&& fill) {
  // A new struct is made for each call, so nothing that an earlier fill set is carried into this
  // one.
  SpaceMapServiceAnswers answers;
  fill(answers);
  SpaceMapServices::Set(std::move(answers));
}

// The entry planet of an event world as the event worlds will make it: a tappable picture with a state.
class FakeEventPlanet : public engine::Component, public IGameEventPlanet {
  ENGINE_COMPONENT(FakeEventPlanet, "Tests.FakeEventPlanet")

 public:
  // Reported as the event type. AddPlanet sets it before the zone's Init gets to ask for it.
  int world = 0;
  TypeGameEventPlanetState state = TypeGameEventPlanetState::InProgress;
  // Counts calls of Init, which lets a test tell the zone's first one from a repeat after a
  // schedule reload.
  int inits = 0;
  int loadingShown = 0;
  engine::Event<> click;
  engine::Event<> changed;

  engine::GameObject* GetGameObject() override { return game_object(); }
  engine::RectTransform* GetRectTransform() override { return game_object()->get_component<engine::RectTransform>(); }
  int GetTypeGameEvent() const override { return world; }
  TypeGameEventPlanetState GetState() const override { return state; }
  engine::Event<>& OnClickEvent() override { return click; }
  engine::Event<>& OnStateChangedEvent() override { return changed; }
  void ShowLoadingData() override { ++loadingShown; }
  void Init() override { ++inits; }
  // Switches the object first and fires the event second, so that a listener reading the active
  // flag sees the new value.
  void SetShown(bool shown) {
    game_object()->set_active(shown);
    changed.invoke();
  }
};

// The main scene on a fresh game, its space map reached the way the player reaches it.
class SpaceMapTest : public ::testing::Test {
 protected:
  // The game has to be started before the GUI is asked for, because the controller and its map
  // belong to the started scene. The cast leaves map null if the space screen is of another type,
  // and the first test asserts on that.
  SpaceMapTest() {
    // The log stays quiet unless SPACE_MAP_LOG exists in the environment. Even an empty value
    // turns it on, since only its presence is tested.
    engine::Log::set_echo(std::getenv("SPACE_MAP_LOG") != nullptr);
    EXPECT_TRUE(game.StartGame());
    gui = GuiController::Instance();
    map = dynamic_cast<SpaceMap*>(gui->GetSpaceMap());
  }
  // Puts back what outlives one test: a test stops time with a scale of 0 and another changes the
  // content host. Being in the destructor, this also runs after a failed assertion has cut a test
  // short.
  ~SpaceMapTest() override {
    engine::Time::set_time_scale(1);
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }

  PlayerPlanetsDataWrapper& Planets() { return *PlayerData::DataPlanets; }
  PlayerResourcesDataWrapper& Money() { return *PlayerData::DataResources; }
  double Coins() { return Money().Coins(); }
  // Empties the purse before filling it, so the balance ends exactly at the given number. With 50
  // coins and a call for 200, 50 go out and 200 come in.
  void SetCoins(double coins) {
    Money().RemoveMoney(Coins(), TypeMoney::Coin, false, true);
    Money().AddMoney(coins, TypeMoney::Coin, false);
  }
  // A missing canvas counts as off, the same as a disabled one.
  bool MainCanvasOn() { return gui->mainCanvas && gui->mainCanvas->enabled(); }
  PlanetButton* Button(int id) { return map->planetsController->GetPlanetButton(id); }
  // The inner Planet object is the picture that takes the tap; for id 1 the path is
  // Planets/Planet1/Planet.
  engine::GameObject* PlanetPicture(int id) { return game.Find("Planets/Planet" + std::to_string(id) + "/Planet"); }

  // Opens the map and plays until its blocker lets taps through.
  void OpenMap() {
    gui->OpenSpaceScreen(true);
    // Both conditions matter. The blocker must be gone for taps to arrive, and the old planet's
    // resources must have been given back, because the same flag later tells that the next planet
    // has loaded.
    ASSERT_TRUE(game.RunUntil([&] { return !map->IsBlocked() && !map->IsResourcesLoaded(); }, 240));
    game.Seconds(0.4);  // the scroll to the current planet
  }
  // A popup shows two frames after it opened; before that it cannot be closed.
  void CloseAllPopups() {
    // Three frames are one more than a popup needs to show, so one opened just before this call
    // can be closed as well.
    game.Frames(3);
    PopupSystem::Instance()->CloseAll();
    game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 120);
  }
  // Brings a planet to the middle of the screen, as a drag would.
  void ScrollTo(int id) {
    map->ScrollToPosition(map->planetsController->GetPlanetPosition(id), 0);
    // One frame is played after the jump so that the next tap meets the map at its new place.
    game.Step();
  }
  // Plays until the map has closed.
  void WaitClosed() {
    ASSERT_TRUE(game.RunUntil([&] { return map->IsClosed(); }, 600));
  }
  template <class P>
  P* WaitOpen() {
    // Null comes back at once when no such popup is open. Otherwise the wait lasts until the popup
    // accepts the back button, and the popup is returned even if that limit runs out.
    P* popup = game.Popup<P>();
    if (popup) game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    return popup;
  }
  template <class P>
  void ClickInPopup(const char* control) {
    ASSERT_NE(WaitOpen<P>(), nullptr);
    ASSERT_TRUE(game.Click(game.InPopup<P>(control))) << control;
    // Gives the popup time to act on the tap and to close before the test looks at the outcome.
    game.Seconds(0.8);
  }
  // The same for a popup of a run-time type, as a P.
  template <class P>
  P* WaitOpen(const PopupType& type) {
    P* popup = game.Popup<P>(type);
    if (popup) game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    return popup;
  }
  void ClickInPopup(const PopupType& type, const char* control) {
    // BasePopup is enough here, since the wait only asks whether the popup is ready; the exact
    // kind is picked by the run-time type.
    ASSERT_NE(WaitOpen<BasePopup>(type), nullptr);
    ASSERT_TRUE(game.Click(game.InPopup(type, control))) << control;
    game.Seconds(0.8);
  }
  // Kept where GLIMMORA_SHOTS_DIR says, to be looked at.
  void Shot(const std::string& name) {
    // The frame is captured even when no folder is named, so drawing the screen is exercised in
    // each run and only the saving is optional.
    const engine::Image frame = game.Screenshot();
    const char* folder = std::getenv("GLIMMORA_SHOTS_DIR");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(engine::SdlImageCodec::save_png(frame, (std::filesystem::path(folder) / name).string()));
  }

  // Declared first, so it is built before the constructor body uses it and is destroyed after the
  // other members. The two pointers below are not owned; they point into this game's scene.
  GameDriver game;
  GuiController* gui = nullptr;
  SpaceMap* map = nullptr;
};

TEST_F(SpaceMapTest, OpeningCoversTheGameAtPointFourReleasesThePlanetAndThenLetsTapsThrough) {
  ASSERT_NE(map, nullptr);
  int opened = 0;
  gui->OnOpenSpaceScreenEvent.add([&] { ++opened; });
  // The clock adds up played frames from the moment of opening. A value of -1 means that the event
  // has not been seen yet.
  double clock = 0, unloadedAt = -1, releasedAt = -1, coveredAt = -1;
  ResourcesManager::PlanetResourcesUnloadedEvent.add([&] { unloadedAt = clock; });
  gui->OpenSpaceScreen(true);
  gui->OpenSpaceScreen(true);  // a second show does nothing
  EXPECT_TRUE(map->IsBlocked());
  for (int frame = 0; frame < 180 && releasedAt < 0; ++frame) {
    game.Step();
    clock += GameDriver::kFrame;
    // Keeps only the first frame on which the main canvas is off, the moment the map covers the
    // game.
    if (coveredAt < 0 && !MainCanvasOn()) coveredAt = clock;
    // The release counts only after the unload, since the blocker must hold for as long as the
    // planet's resources are being given back. Setting it also ends the loop.
    if (unloadedAt >= 0 && !map->IsBlocked()) releasedAt = clock;
  }
  // Times are noted at whole frames, so two frames of tolerance take up the rounding at either
  // end.
  EXPECT_NEAR(coveredAt, ZoomAnimation::CoveredAt, 2 * GameDriver::kFrame);
  EXPECT_GE(unloadedAt, map->zoomAnimation->spaceAnimationTime - GameDriver::kFrame) << "after the fade-in";
  EXPECT_NEAR(releasedAt - unloadedAt, SpaceMap::WaitStep, 2 * GameDriver::kFrame);
  // Two opening calls were made, yet both the event and the statistic below count one.
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().SpaceMapOpenedTimes, 1);
  EXPECT_EQ(ResourcesManager::LoadedPlanet(), -1) << "the planet's bundles are given back";
  EXPECT_FALSE(map->IsResourcesLoaded());
  EXPECT_NEAR(map->zoomAnimation->GetMapScale(), 1, 1e-3);
  EXPECT_TRUE(map->spaceScroller->dragging_enabled);
}

TEST_F(SpaceMapTest, APlayerBuysPlanetOneTravelsThereAndBack) {
  std::vector<std::pair<int, float>> steps;
  Plug([&](SpaceMapServiceAnswers& a) {
    a.ShowNarrativeStep = [&](int step, float delay) { steps.emplace_back(step, delay); };
  });
  const double price = Balance::GetPlanetPrice(1);
  ASSERT_GT(price, 0);
  // Exactly the price is the boundary case: the popup must still allow the purchase, and the
  // balance must then be 0.
  SetCoins(price);
  OpenMap();
  ASSERT_NE(Button(1), nullptr);
  EXPECT_FALSE(Button(1)->IsBought());
  EXPECT_EQ(Button(1)->priceText->get_text(), GameHelper::FormatPrice(price, false));
  // Planet 2 needs two owned planets and the player has one, so its name stays hidden.
  EXPECT_EQ(Button(2)->planetText->get_text(), "???");
  EXPECT_TRUE(Button(0)->pinObject->active_self()) << "the pin on the planet the player is on";
  EXPECT_FALSE(Button(0)->priceText->game_object()->active_self()) << "planet 0 never shows a price";
  Shot("space-map.png");

  ASSERT_TRUE(game.Click(PlanetPicture(1)));
  auto* popup = WaitOpen<BuyPlanetPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetPlanetId(), 1);
  EXPECT_TRUE(popup->CanBuy()) << "coins equal to the price";
  EXPECT_TRUE(gui->GetTopPanel()->IsMain()) << "the balance stays in sight";
  Shot("space-map-buy-popup.png");
  // Taken as a baseline, so the later check is about the one purchase and not about what the
  // achievement held before.
  const int purchases = PlayerData::DataAchievement->GetNumberOfPurchasedPlanets();
  ClickInPopup<BuyPlanetPopup>("Buy");
  EXPECT_EQ(game.Popup<BuyPlanetPopup>(), nullptr);
  ASSERT_TRUE(Planets().IsPlanetCreated(1));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(PlayerData::DataAchievement->GetNumberOfPurchasedPlanets(), purchases + 1);
  EXPECT_TRUE(Button(1)->IsBought());
  // Name keys start at 1 while ids start at 0, so planet 1 uses planet_name_2, just as planet 5
  // uses planet_name_6.
  EXPECT_EQ(Button(1)->planetText->get_text(), Localizator::Translate("planet_name_2"));
  EXPECT_EQ(Planets().GetIdCurrentPlanet(), 0) << "bought, not visited yet";

  // The same picture as before, but with a record for planet 1 the tap now starts the journey and
  // no purchase popup comes first.
  ASSERT_TRUE(game.Click(PlanetPicture(1)));
  EXPECT_TRUE(map->IsBlocked());
  WaitClosed();
  EXPECT_EQ(Planets().GetIdCurrentPlanet(), 1);
  EXPECT_TRUE(MainCanvasOn());
  EXPECT_EQ(ResourcesManager::LoadedPlanet(), 1);
  // One of the background's two layers shows planet 1's region.
  std::string shown;
  for (const auto& layer :
       {gui->backGroundChangerScript->backGroundAboveImage, gui->backGroundChangerScript->backGroundUnderImage})
    if (layer && layer->background) shown += layer->background->sprite().texture.path() + " ";
  EXPECT_NE(shown.find("planet-1/"), std::string::npos) << shown;
  // Asserted before the element is read, because indexing an empty vector would be undefined. It
  // also shows that the purchase and the arrival together gave a single step.
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0], std::make_pair(SpaceMapServices::PlanetPurchaseStep, SpaceMap::PlanetPurchaseDelay));
  game.Seconds(1);
  Shot("space-map-arrival-planet-1.png");

  OpenMap();
  EXPECT_TRUE(Button(1)->pinObject->active_self());
  EXPECT_FALSE(Button(0)->pinObject->active_self());
  ASSERT_TRUE(game.Click(PlanetPicture(0)));
  WaitClosed();
  EXPECT_EQ(Planets().GetIdCurrentPlanet(), 0);
  EXPECT_EQ(steps.size(), 1u) << "no step for planet 0";
}

// The input script a headless run plays: the space button, planet 1, the buy button, planet 1 again. Points are
// on the 540 x 960 reference screen, the headless screen itself.
TEST_F(SpaceMapTest, AScriptOpensTheMapBuysPlanetOneAndTravelsThere) {
  // The experiment may hold no data, hence the test for null. Where it does, its block on space is
  // lifted so that the map button can appear.
  if (auto* model = ExperimentsState::GetExperimentData<SpaceAndDiamondModel>(Experiment::SpaceAndDiamond))
    model->SpaceBlock(false);
  // The button is shown only after the progress says so and the GUI has been refreshed. The frame
  // that follows lets the change reach the scene before the script aims at it.
  PlayerData::DataProgress->SetSeenSpaceMapButton();
  gui->Refresh(false);
  game.Step();
  auto* menu = gui->GetMainMenuButtonsController()->GetMainMenuButtons<BaseMainMenuButtons>();
  ASSERT_TRUE(menu->GetSpaceMapButton()->game_object()->active_in_hierarchy());
  const double price = Balance::GetPlanetPrice(1);
  // The purchase then leaves 100, so a wrong amount taken would not be hidden by the balance
  // stopping at zero.
  SetCoins(price + 100);
  double removed = 0;
  // Subscribed after SetCoins, whose own emptying of the purse would otherwise be added to the
  // sum. What is counted from here on has to equal the price.
  Money().RemoveMoneyEvent.add([&](double count, TypeMoney) { removed += count; });

  // Each tap goes in as a line of the script, a moment from now, where the control is on screen.
  const auto tap = [&](engine::GameObject* control, double thenSeconds) {
    ASSERT_NE(control, nullptr);
    const engine::Vector2 p = GameDriver::CentreOf(*control);
    // At time 2, a control centred on (270, 480) gives the line "2.100000 tap 270.000000
    // 480.000000". The time lies slightly ahead so that the tap is still to come when the script
    // is taken in.
    game.PlayScript(std::to_string(engine::Time::time() + 0.1) + " tap " + std::to_string(p.x) + " " +
                    std::to_string(p.y) + "\n");
    // The wait has to cover the 0.1 s before the tap as well as all that the tap starts. That is
    // why the journey gets 4 s and the popups less.
    game.Seconds(thenSeconds);
  };
  tap(menu->GetSpaceMapButton()->game_object(), 2);
  ASSERT_FALSE(map->IsClosed());
  tap(PlanetPicture(1), 1.5);
  ASSERT_NE(game.Popup<BuyPlanetPopup>(), nullptr);
  tap(game.InPopup<BuyPlanetPopup>("Buy"), 1.2);
  EXPECT_TRUE(Planets().IsPlanetCreated(1));
  tap(PlanetPicture(1), 4);
  ASSERT_TRUE(map->IsClosed());
  EXPECT_EQ(Planets().GetIdCurrentPlanet(), 1);
  EXPECT_DOUBLE_EQ(removed, price);

  // Writes the data out, so that the checks below read the stored text and not the objects in
  // memory.
  PlayerData::Save(false);
  const auto stored = SaveController::LoadPrefText("Data");
  ASSERT_TRUE(stored);
  const nlohmann::json data = nlohmann::json::parse(*stored);
  bool record = false;
  // Looks through the whole list, so the record may stand at any position.
  for (const auto& planet : data["PlanetsData"]["PlanetsList"]) record |= planet["IdPlanet"] == 1;
  EXPECT_TRUE(record) << "planet 1's record";
  EXPECT_EQ(data["PlanetsData"]["IdActivePlanet"], 1);
  // The small tolerance allows for the number having gone through text and back.
  EXPECT_NEAR(data["ResourcesData"]["SpecialMoney"][0].get<double>(), Coins(), 1e-6);
  EXPECT_LT(Coins(), price) << "the price was paid";
}

// One purchase attempt. The cases of one vector run in order on the same save, so records made by
// an earlier case still count in the later ones.
struct BuyCase {
  std::vector<int> created;  // records made first, beside planet 0's
  int planet;
  bool buyable;
};

// Each parameter is a whole vector, which gives every sequence of cases its own fresh game.
class PlanetPurchaseTest : public SpaceMapTest, public ::testing::WithParamInterface<std::vector<BuyCase>> {};

TEST_P(PlanetPurchaseTest, APlanetIsBuyableOnceThePlayerOwnsAsManyPlanetsAsItsId) {
  OpenMap();
  for (const BuyCase& c : GetParam()) {
    for (int id : c.created) Planets().CreatePlanet(id);
    SCOPED_TRACE("planet " + std::to_string(c.planet) + " with " + std::to_string(Planets().GetNumberOfPlanets()) +
                 " records");
    // In the buyable cases the record count equals the id exactly: records 0 and 1 make two, which
    // opens planet 2, while planet 3 would need a third.
    EXPECT_EQ(PlanetsController::IsBuyable(c.planet), c.buyable);
    const double price = Balance::GetPlanetPrice(c.planet);
    // Twice the price rules out a lack of coins as the reason for a refusal. A purchase leaves one
    // price behind and a refusal leaves both.
    SetCoins(price * 2);
    // Goes straight to the controller, because a tap would first bring up the buy popup.
    map->planetsController->BuyPlanet(c.planet);
    EXPECT_EQ(Planets().IsPlanetCreated(c.planet), c.buyable);
    EXPECT_DOUBLE_EQ(Coins(), c.buyable ? price : price * 2);
    EXPECT_EQ(game.Popup<PlanetIsLockedPopup>() != nullptr, !c.buyable);
    // A locked popup left open here would be found by the next case and taken for its own.
    CloseAllPopups();
  }
}

// The refused planet comes first in each sequence because a purchase adds a record. With {0, 1},
// buying planet 2 first would make three records and planet 3 would no longer be locked.
INSTANTIATE_TEST_SUITE_P(Records, PlanetPurchaseTest,
                         ::testing::Values(
                             // {0, 1}: planet 2 buyable, planet 3 locked.
                             std::vector<BuyCase>{{{1}, 3, false}, {{}, 2, true}},
                             // {0, 5, 6}: the reward planets count.
                             std::vector<BuyCase>{{{5, 6}, 4, false}, {{}, 3, true}},
                             // {0}: planet 1 only.
                             std::vector<BuyCase>{{{}, 2, false}, {{}, 1, true}}));

TEST_F(SpaceMapTest, WithoutTheCoinsBuyingChangesNothing) {
  OpenMap();
  // Planet 1 is open to a player who owns planet 0, so the one missing coin is the only thing in
  // the way. That is also why no locked popup may appear.
  SetCoins(Balance::GetPlanetPrice(1) - 1);
  map->planetsController->BuyPlanet(1);
  EXPECT_FALSE(Planets().IsPlanetCreated(1));
  EXPECT_DOUBLE_EQ(Coins(), Balance::GetPlanetPrice(1) - 1);
  EXPECT_EQ(game.Popup<PlanetIsLockedPopup>(), nullptr);
}

TEST_F(SpaceMapTest, TheBuyButtonTurnsOnWhenTheCoinsArriveWhileThePopupIsOpen) {
  const double price = Balance::GetPlanetPrice(1);
  // Halving a floating-point number and adding the halves gives back exactly the price, so the
  // coins added later land right on the boundary.
  SetCoins(price / 2);
  OpenMap();
  ASSERT_TRUE(game.Click(PlanetPicture(1)));
  auto* popup = WaitOpen<BuyPlanetPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->CanBuy());
  EXPECT_TRUE(popup->buyButton->sprite->texture == popup->buttonDisabledSprite->texture);
  ASSERT_TRUE(game.Click(game.InPopup<BuyPlanetPopup>("Buy")));
  EXPECT_FALSE(Planets().IsPlanetCreated(1)) << "a disabled button buys nothing";
  // The popup stays open and is not refreshed by the test, so it has to notice the new balance by
  // itself.
  Money().AddMoney(price / 2, TypeMoney::Coin, true);
  EXPECT_TRUE(popup->CanBuy());
  EXPECT_TRUE(popup->buyButton->sprite->texture == popup->buttonEnabledSprite->texture);
}

TEST_F(SpaceMapTest, ATitanCirclesAPlanetWhoseLastCreatureIsOpen) {
  EXPECT_FLOAT_EQ(PlanetButton::TitanOrbitRadius(1), 140);
  PlanetProgressDataWrapper& progress = *Planets().GetCurrentPlanet()->PlanetProgressData;
  // Starts at the number already opened, so no creature is added twice, and stops with ids 0 to
  // 23. The whole-number division gives the region a creature belongs to.
  for (int id = progress.GetNumberOpenedCreatures(); id < 24; ++id)
    progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
  OpenMap();
  EXPECT_FALSE(Button(0)->IsTitanCircling()) << "24 creatures";
  PopupSystem::Instance()->CloseAll();
  // Id 24 is the twenty-fifth creature and the last one, which is what calls the titan. The map
  // learns of it through the refresh that follows.
  progress.AddNewCreatureInRegion(24 / PlanetProgressDataWrapper::CreaturesInRegion, 24);
  map->RefreshPlanets();
  EXPECT_TRUE(Button(0)->IsTitanCircling());
  EXPECT_TRUE(Button(0)->titanOrbiter->game_object()->active_self());
  // Read before another frame is played, because the orbit moves the titan with time. At the start
  // both coordinates are minus the radius of 140.
  const engine::Vector2 start = Button(0)->titanOrbiter->anchored_position();
  EXPECT_FLOAT_EQ(start.x, -140);
  EXPECT_FLOAT_EQ(start.y, -140);
  game.Seconds(1);
  EXPECT_NE(Button(0)->titanOrbiter->anchored_position().x, start.x) << "it orbits";
  map->planetsController->HidePlanets();
  EXPECT_FALSE(Button(0)->IsTitanCircling());
}

TEST_F(SpaceMapTest, ClosingWhileThePlanetStillLoadsWaitsZoomedInUntilItIsLoaded) {
  // With the record made directly, the tap below travels at once and no purchase gets in between.
  Planets().CreatePlanet(1);
  OpenMap();
  // Loads move on fixed steps, which stop with the game's time; the zoom runs on real time.
  engine::Time::set_time_scale(0);
  ASSERT_TRUE(game.Click(PlanetPicture(1)));
  // Three seconds are enough for the zoom to finish while the load stands still, so the map is
  // left waiting for the load alone.
  game.Seconds(3);
  EXPECT_FALSE(map->IsClosed());
  EXPECT_FALSE(map->IsResourcesLoaded());
  EXPECT_FLOAT_EQ(map->zoomAnimation->GetMapScale(), map->zoomAnimation->GetZoomFactor());
  EXPECT_TRUE(MainCanvasOn()) << "the zoom-in has ended";
  engine::Time::set_time_scale(1);
  ASSERT_TRUE(game.RunUntil([&] { return map->IsResourcesLoaded(); }, 120));
  int frames = 0;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        // Counts the frames from the end of the load to the closing, since the condition is asked
        // once for each frame played.
        ++frames;
        return map->IsClosed();
      },
      120));
  // The next look, then the fade of 0.4 T.
  EXPECT_LE(frames * GameDriver::kFrame, SpaceMap::WaitStep + map->zoomAnimation->spaceAnimationTime * 0.4f + 0.1f);
  EXPECT_EQ(Planets().GetIdCurrentPlanet(), 1);
}

TEST_F(SpaceMapTest, ARunningMissionCountsDownAtTheStationAndItsEndBringsTheBadgeBack) {
  OpenMap();
  EXPECT_FALSE(map->timerContainer->active_self());
  EXPECT_EQ(map->spaceStationButton->notification->Shown(), PriorityNotification::High);
  // A three-second mission, short enough for the test to see it start, tick and end.
  auto timer = TimeController::Instance().CreateTimer(TypeTimer::MissionTimer, 3);
  ASSERT_NE(timer, nullptr);
  // The timer was made behind the map's back, so the map is told to look for it.
  map->Refresh();
  game.Seconds(0.1);
  EXPECT_TRUE(map->timerContainer->active_self());
  EXPECT_EQ(map->spaceStationButton->notification->Shown(), PriorityNotification::Off);
  const std::string first = map->timerText->get_text();
  EXPECT_FALSE(first.empty());
  // More than a full second passes, so a display in whole seconds must change at least once.
  game.Seconds(1.1);
  EXPECT_NE(map->timerText->get_text(), first) << "it ticks";
  // Altogether 0.1 + 1.1 + 3 = 4.2 s have gone by, which is past the mission's three seconds.
  game.Seconds(3);
  EXPECT_FALSE(map->timerContainer->active_self());
  EXPECT_EQ(map->spaceStationButton->notification->Shown(), PriorityNotification::High);
}

// The arrow's picture: 0 at rest, 1 lit.
int ArrowState(const SpaceMap& map) {
  // Compares the paths of the textures, not the sprite objects. With no sprite, or one that
  // matches neither picture, the answer is -1, which fails a check for either state.
  const auto& shown = map.rouletteArrowImage->sprite;
  for (int i : {0, 1})
    if (shown && map.rouletteArrowSprites[i] && shown->texture.path() == map.rouletteArrowSprites[i]->texture.path())
      return i;
  return -1;
}

TEST_F(SpaceMapTest, TheRouletteShipWaitsForAFirstMissionStartedByClicksAndItsArrowRestsWhileTheMissionRuns) {
  OpenMap();
  engine::GameObject* ship = map->spaceStoreButton.get();
  ASSERT_NE(ship, nullptr);
  EXPECT_FALSE(ship->active_in_hierarchy()) << "a fresh game has flown no mission";
  ASSERT_TRUE(game.Click(game.Find("Station")));
  // Starts a mission from an offer row. The progress then remembers that a first one was started,
  // and the ship's appearance depends on that.
  ClickInPopup<MissionPopup>("Rows/OfferRow(Clone)/Start");
  ASSERT_TRUE(PlayerData::DataProgress->HasStartedFistMission());
  ClickInPopup<MissionPopup>("Close");
  // The ship reacts to a change in the open popups, so the test waits for the last one to close
  // before looking.
  ASSERT_TRUE(game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 120));
  EXPECT_TRUE(ship->active_in_hierarchy()) << "shown at the first change of the open popups";
  Shot("space-map-roulette-ship.png");
  const int arrow = ArrowState(*map);
  EXPECT_EQ(arrow, 0);
  // Looks every 0.3 s, which is shorter than the half second the arrow spends in each state when
  // blinking, so at least one of the looks would catch a change.
  for (int i = 0; i < 4; ++i) {
    game.Seconds(0.3);
    EXPECT_EQ(ArrowState(*map), arrow) << "no blink while the mission runs";
  }
}

// Stands outside the fixture because the save has to be stored before the game starts, and the
// fixture's constructor has already started it.
TEST(RouletteShipTest, ASaveThatFlewAMissionShowsTheShipAtOnceWithItsArrowBlinkingAndItsFlameBreathing) {
  GameDriver game;
  ASSERT_TRUE(gametest::StoreSaveThatFlewAMission());
  ASSERT_TRUE(game.StartGame());
  auto* map = dynamic_cast<SpaceMap*>(GuiController::Instance()->GetSpaceMap());
  ASSERT_NE(map, nullptr);
  GuiController::Instance()->OpenSpaceScreen(true);
  game.Frames(1);
  engine::GameObject* ship = map->spaceStoreButton.get();
  ASSERT_TRUE(ship->active_in_hierarchy());
  // Half a second each way, from each opening of the map.
  const std::pair<double, int> blink[] = {{0.25, 0}, {0.5, 1}, {0.5, 0}, {0.5, 1}};
  // The waits add up to 0.25, 0.75, 1.25 and 1.75 s, each in the middle of a half second and so
  // far from the moment of switching. The expected states are 0, 1, 0, 1.
  for (const auto& [seconds, state] : blink) {
    game.Seconds(seconds);
    EXPECT_EQ(ArrowState(*map), state);
  }
  // The flame has stretched to 1.6 high in 1.5 s and is a quarter of a second into shrinking back.
  const engine::Vector3 flame = map->rouletteEngineImage->local_scale();
  EXPECT_GT(flame.y, 1.5f);
  EXPECT_LE(flame.y, 1.6f + 1e-3f);
  // Only the height breathes; the width keeps its scale.
  EXPECT_NEAR(flame.x, 1, 1e-4);
  // The flight ends at the ship's own places in its berth.
  game.Seconds(5 - 1.75);
  // Five seconds after opening, position and tilt are compared with small tolerances, since the
  // ship is an animated object. Its height is checked one second later.
  EXPECT_NEAR(ship->transform().local_position().x, -200, 3);
  EXPECT_NEAR(ship->transform().local_euler_angles().z, 10, 0.3);
  game.Seconds(1);
  EXPECT_NEAR(ship->transform().local_position().y, 30, 1);
}

// Reward planets ------------------------------------------------------------------------------------------------

class RewardPlanetTest : public SpaceMapTest {
 protected:
  // The base constructor has already started the game by the time these answers are set. The first
  // one reads the earned flag when it is asked, so a test can flip the flag without plugging in
  // again. Only world 1, whose reward is planet 5, can be earned.
  RewardPlanetTest() {
    Plug([this](SpaceMapServiceAnswers& a) {
      a.IsRewardPlanetEarned = [this](int world) { return world == 1 && earned; };
      a.OpenRewardPlanetIntroduction = &EventSeasonPopups::OpenFirstSeenRewardPlanet;
    });
  }
  // Counts records instead of asking whether one exists, because only a count shows a duplicate.
  // Empty entries in the list are skipped.
  int RecordsOf(int id) {
    int n = 0;
    for (const auto& planet : Planets().GetData().PlanetsList) n += planet && planet->IdPlanet == id ? 1 : 0;
    return n;
  }
  bool earned = false;
};

TEST_F(RewardPlanetTest, AnEarnedRewardPlanetIsCreatedOnceWithItsCreatureAndEarnsOnlyOnceIntroduced) {
  OpenMap();
  ASSERT_NE(Button(5), nullptr);
  EXPECT_FALSE(Button(5)->game_object()->active_self()) << "below the score: no button";
  EXPECT_EQ(RecordsOf(5), 0);

  earned = true;
  // Refreshing twice would leave two records if creation did not look for an existing one first.
  map->RefreshPlanets();
  map->RefreshPlanets();
  EXPECT_EQ(RecordsOf(5), 1);
  EXPECT_TRUE(Button(5)->game_object()->active_self());
  EXPECT_FALSE(Button(5)->levelBadge->game_object()->active_self()) << "reward planets show no level";
  PlanetItemWrapper* planet = Planets().GetPlanet(5);
  ASSERT_NE(planet, nullptr);
  const auto& creatures = planet->PlanetResourceData->GetData().Cretures;
  ASSERT_EQ(creatures.size(), 1u);
  EXPECT_EQ(creatures[0]->Id, 0);
  EXPECT_EQ(creatures[0]->IdRegion, 0);
  EXPECT_FALSE(creatures[0]->IsShowedLight);
  EXPECT_TRUE(PlayerData::DataProgress->CreatureCollection().IsCreatureInCollection(0, TypeRace::Bugs));
  EXPECT_FALSE(planet->PlanetProgressData->FirstSeenPlanet());
  // The sum is worked out anew with the creature already on the planet, so the zero below comes
  // from the planet not having been introduced.
  Money().CoinsPerSecond().CalculateCoinsPerSecond();
  EXPECT_EQ(Money().CoinsPerSecond().GetCPSforCurrency(TypeCoins::Bug), 0) << "not seen yet";

  // The download from the built-in content host, then the introduction once the map has closed.
  ScrollTo(5);
  ASSERT_TRUE(game.Click(PlanetPicture(5)));
  WaitClosed();
  EXPECT_EQ(Planets().GetIdCurrentPlanet(), 5);
  // BugsWorld's own introduction, not the map's generic one.
  const PopupType BugsIntroduction =
      EventSeasonPopups::TypeOf<EventFirstSeenRewardPlanetPopup>(TypeGameEvent::BugsWorld);
  auto* introduction = WaitOpen<EventFirstSeenRewardPlanetPopup>(BugsIntroduction);
  ASSERT_NE(introduction, nullptr);
  EXPECT_EQ(game.Popup<FirstSeenNewPlanetPopup>(), nullptr);
  EXPECT_EQ(introduction->planetNameText->get_text(), Localizator::Translate("planet_name_6"));
  EXPECT_EQ(game.InPopup(BugsIntroduction, "Title")->get_component<engine::Text>()->get_text(),
            Localizator::Translate("BugsEvent.FirstSeenNewPlanetPopup.Title"));
  Shot("space-map-reward-planet-introduction.png");
  EXPECT_FALSE(planet->PlanetProgressData->FirstSeenPlanet()) << "seen once it closes";
  ClickInPopup(BugsIntroduction, "Ok");
  EXPECT_TRUE(planet->PlanetProgressData->FirstSeenPlanet());
  // The test asks for no new calculation here, so closing the introduction has to be enough to
  // make the planet earn.
  EXPECT_GT(Money().CoinsPerSecond().GetCPSforCurrency(TypeCoins::Bug), 0);
}

TEST_F(SpaceMapTest, EachRewardPlanetHasItsWorldsOwnIntroductionAndOtherPlanetsTheMapsOwn) {
  // Pairs a reward planet with the popup type its world must open.
  struct Case {
    int idPlanet;
    PopupType type;
  } cases[] = {
      {5, EventSeasonPopups::TypeOf<EventFirstSeenRewardPlanetPopup>(TypeGameEvent::BugsWorld)},
      {6, EventSeasonPopups::TypeOf<EventFirstSeenRewardPlanetPopup>(TypeGameEvent::Ocean)},
      {7, EventSeasonPopups::TypeOf<EventFirstSeenRewardPlanetPopup>(TypeGameEvent::WorldOfRaptors)},
      {8, EventSeasonPopups::TypeOf<EventFirstSeenRewardPlanetPopup>(TypeGameEvent::Avian)},
  };
  // This test plugs in nothing, so the answer is the one the game itself has set.
  const auto& own = SpaceMapServices::Get().OpenRewardPlanetIntroduction;
  ASSERT_TRUE(own);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idPlanet);
    int closed = 0;
    // True means that the world has an introduction and took the request. The callback has to run
    // once, when that popup closes, so the counter starts anew for each planet.
    ASSERT_TRUE(own(c.idPlanet, [&] { ++closed; }));
    game.Frames(3);
    BasePopup* popup = PopupSystem::Instance()->GetActivePopup(c.type);
    ASSERT_NE(popup, nullptr);
    // Checks the run-time type of the object itself, beyond the fact that the popup system found
    // it under that type.
    EXPECT_TRUE(c.type.IsA(popup));
    game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    popup->PressYes();
    game.Seconds(0.8);
    EXPECT_EQ(closed, 1);
  }
  // False tells the caller that no world took the planet, which leaves the introduction to the
  // map.
  EXPECT_FALSE(own(3, [] {})) << "a bought planet has no world";
}

TEST_F(RewardPlanetTest, ARewardPlanetEarnedWhileTheGameWasClosedLeavesOneButtonPerPlanet) {
  earned = true;  // before the buttons are first made
  OpenMap();
  const int count = PlanetsDB::Current().GetNumberOfPlanets();
  EXPECT_EQ(map->planetsController->GetCurrentNumberOfPlanets(), count);
  // Counting the children of the container also finds a button that the controller has replaced or
  // lost track of, which its own count would not show.
  EXPECT_EQ(map->planetsController->spaceContainer->transform()->child_count(), static_cast<std::size_t>(count));
  for (int id = 0; id < count; ++id) {
    ASSERT_NE(Button(id), nullptr) << id;
    // The button at each place has to carry the id of that place, so none is swapped or repeated.
    EXPECT_EQ(Button(id)->GetIdPlanet(), id);
  }
  EXPECT_EQ(RecordsOf(5), 1);
  EXPECT_TRUE(Button(5)->IsBought());
  EXPECT_TRUE(Button(5)->game_object()->active_self());
}

TEST_F(RewardPlanetTest, AFailedDownloadLeavesThePlayerOnTheMapAndTheNextTryWorks) {
  earned = true;
  OpenMap();
  ASSERT_TRUE(Planets().IsPlanetCreated(5));
  // What a failed download could change: the planets owned and the one played. The board goes on meanwhile, so
  // its capsules and timers move with however many frames the refusal takes to come back.
  const auto owned = [this] {
    // Empty entries are kept as -1, so a change in the length or the order of the list shows up
    // too.
    std::vector<int> ids;
    for (const auto& planet : Planets().GetData().PlanetsList) ids.push_back(planet ? planet->IdPlanet : -1);
    return ids;
  };
  const std::vector<int> ownedBefore = owned();
  int failures = 0;
  // Registered under the fixture's address, so that exactly this listener can be removed again
  // before the counter it refers to is gone.
  ResourcesManager::FailedLoadingEvent.add(this, [&failures] { ++failures; });
  // Nothing answers there.
  engine::Config::instance().load_text(R"({"ContentHost": "http://127.0.0.1:9/"})");
  ScrollTo(5);
  ASSERT_TRUE(game.Click(PlanetPicture(5)));
  EXPECT_TRUE(map->IsBlocked());
  // The failure comes from a real connection attempt, so the wait is for the event and not for a
  // set number of frames.
  ASSERT_TRUE(game.WaitFor([&] { return failures > 0; }));
  ResourcesManager::FailedLoadingEvent.remove_all_of(this);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(map->IsBlocked());
  EXPECT_FALSE(map->IsClosed());
  EXPECT_EQ(Planets().GetIdCurrentPlanet(), 0);
  EXPECT_EQ(owned(), ownedBefore);
  // Whatever the failure has opened is closed first, so that the next tap reaches the planet.
  CloseAllPopups();

  engine::Config::instance().clear();  // the built-in content host
  // The same tap as before, with nothing reset in between except the host. It works only if the
  // failed try left the map ready for another.
  ASSERT_TRUE(game.Click(PlanetPicture(5)));
  WaitClosed();
  EXPECT_EQ(Planets().GetIdCurrentPlanet(), 5);
}

// Through the game's own wiring: the event world's save and its schedule from the built-in server.
TEST_F(SpaceMapTest, AnEventSaveWithASeasonOfTenThousandBringsItsRewardPlanetDownloadedFromTheContentHost) {
  ASSERT_TRUE(SaveController::SavePrefText(
      GameEventSystem::SaveKey,
      R"({"BugsWorld":{"SeasonsData":[{"IdSeason":0,"Rank":3,"Score":10000},{"IdSeason":1,"Rank":-1,"Score":10000}]}})"));
  // The game read its saves when it started, so the text stored above has to be loaded explicitly.
  GameEventSystem::LoadSaves();
  ISeasonManager* bugs = GameEventSystem::GetSeasonManager(TypeGameEvent::BugsWorld);
  ASSERT_NE(bugs, nullptr);
  // The season manager needs its schedule before it can tell what was earned. The map asks for
  // this when it opens, so opening has to wait.
  ASSERT_TRUE(game.RunUntil([&] { return bugs->IsInited() && bugs->GetActualSeason(); }, 600));
  OpenMap();
  ASSERT_TRUE(Planets().IsPlanetCreated(5));
  EXPECT_FALSE(Planets().IsPlanetCreated(7)) << "no raptor season";
  ScrollTo(5);
  ASSERT_TRUE(game.Click(PlanetPicture(5)));
  WaitClosed();
  EXPECT_EQ(Planets().GetIdCurrentPlanet(), 5);
  EXPECT_GT(ResourcesManager::GetNumberOfUsing("creatures-bugs"), 0) << "the downloaded bundle";
}

// The event corner ----------------------------------------------------------------------------------------------

class EventCornerTest : public SpaceMapTest {
 protected:
  // The corner on its own: the event worlds' planets are taken off, each test puts in the stand-ins it needs.
  EventCornerTest() {
    engine::Transform& parent = zone()->planetsParent->transform();
    // Counts down from the last child, so removing one does not shift those still to come. With no
    // children the condition is false at once, before the unsigned index could be used after
    // wrapping.
    for (std::size_t i = parent.child_count(); i-- > 0;) {
      engine::GameObject* planet = parent.child(i)->game_object();
      // Hidden before it is destroyed because the zone collects only planets that are shown. The
      // Init below then leaves it out even if its destruction is still pending.
      planet->set_active(false);
      engine::Object::destroy(planet);
    }
    InitZone();
  }
  // Adds a shown planet with its world and state filled in. The zone does not know it until
  // InitZone runs again, so a test adds its planets first and calls that afterwards.
  FakeEventPlanet* AddPlanet(int world, TypeGameEventPlanetState state) {
    auto* rect =
        engine::RectTransform::create("EventPlanet" + std::to_string(world), &zone()->planetsParent->transform());
    rect->set_size({200, 200});
    auto* planet = rect->game_object()->add_component<FakeEventPlanet>();
    planet->world = world;
    planet->state = state;
    return planet;
  }
  GameEventPlanetsZone* zone() { return map->gameEventPlanetsZone.get(); }
  void InitZone() {
    zone()->Init([this](int world, engine::Vector2 position) { map->SelectEventPlanet(world, position); });
  }
};

TEST_F(EventCornerTest, TheAsteroidsShowExactlyWhileNoEventPlanetDoes) {
  OpenMap();
  EXPECT_TRUE(zone()->GetPlanets().empty()) << "no event world yet";
  EXPECT_TRUE(zone()->IsAsteroidsShown());
  FakeEventPlanet* bugs = AddPlanet(1, TypeGameEventPlanetState::InProgress);
  FakeEventPlanet* raptors = AddPlanet(0, TypeGameEventPlanetState::InProgress);
  // Hidden directly, without the change event, before the zone collects its planets.
  raptors->game_object()->set_active(false);
  InitZone();
  ASSERT_EQ(zone()->GetPlanets().size(), 1u) << "hidden ones are not collected";
  EXPECT_EQ(bugs->inits, 1);
  EXPECT_FALSE(zone()->IsAsteroidsShown());
  // From here on the zone is not initialised again, so it has to follow the planets through their
  // change events.
  bugs->SetShown(false);
  EXPECT_TRUE(zone()->IsAsteroidsShown());
  bugs->SetShown(true);
  EXPECT_FALSE(zone()->IsAsteroidsShown());
}

TEST_F(EventCornerTest, TheAsteroidsTellWhenTheNextSeasonStartsOrWhatTheyAre) {
  // Captured by reference, so a later assignment changes the answer without another Plug. A start
  // date of 0 stands for no known season.
  std::pair<int, double> next{0, 0};
  Plug([&](SpaceMapServiceAnswers& a) { a.GetNextEventSeason = [&] { return next; }; });
  OpenMap();
  engine::GameObject* asteroids = game.Find("EventCorner/Asteroids");
  ASSERT_NE(asteroids, nullptr);
  map->ScrollToPosition({asteroids->transform().position().x, asteroids->transform().position().y}, 0);
  ASSERT_TRUE(game.Click(asteroids));
  EXPECT_NE(WaitOpen<AsteroidsDescriptionPopup>(), nullptr) << "start date 0";
  EXPECT_EQ(game.Popup<NextEventSeasonPopup>(), nullptr);
  Shot("space-map-event-corner.png");
  CloseAllPopups();
  game.Seconds(0.5);

  // World 2 starts three hours, or 10800 s, from now. The popup must pass on this very value, so
  // it is compared without a tolerance.
  next = {2, TimeController::Instance().GetCurrentTime() + 3 * 3600};
  ASSERT_TRUE(game.Click(asteroids));
  auto* popup = WaitOpen<NextEventSeasonPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetWorld(), 2);
  EXPECT_EQ(popup->GetStartDate(), next.second);
}

TEST_F(EventCornerTest, ConfirmingTheNoDataPopupTwiceStillReactsOnceToTheSchedule) {
  // Holds the callbacks back, so the test decides when the schedule arrives and can confirm a
  // second time before it does.
  std::vector<std::function<void()>> waiting;
  int refreshed = 0;
  Plug([&](SpaceMapServiceAnswers& a) {
    a.ReloadSeasonSchedule = [&](int world, std::function<void()> onInited) {
      EXPECT_EQ(world, 2);
      waiting.push_back(std::move(onInited));
      return true;
    };
  });
  // In place of the worlds' own listener.
  SpaceMapEvents::SeasonScheduleReloadedEvent.clear();
  SpaceMapEvents::SeasonScheduleReloadedEvent.add(&refreshed, [&](int) { ++refreshed; });
  OpenMap();
  FakeEventPlanet* ocean = AddPlanet(2, TypeGameEventPlanetState::NoData);
  InitZone();
  for (int i = 0; i < 2; ++i) {
    // Both rounds come before any answer, which leaves two requests waiting at the same time.
    ocean->click.invoke();
    ClickInPopup<NoDataPopup>("Yes");
  }
  ASSERT_EQ(waiting.size(), 2u);
  // Both requests are answered, but the first answer must use up the reaction: one Init by the
  // zone and one for the schedule make 2, not 3.
  for (auto& inited : waiting) inited();
  EXPECT_EQ(ocean->inits, 2) << "the zone's Init, then once for the schedule";
  EXPECT_EQ(refreshed, 1);
  SpaceMapEvents::SeasonScheduleReloadedEvent.remove_all_of(&refreshed);
}

TEST_F(EventCornerTest, WithoutTheServerClockAWorldNeitherOpensNorPaysOut) {
  int opened = 0, rewarded = 0;
  Plug([&](SpaceMapServiceAnswers& a) { a.RewardSeason = [&](int, std::function<void()>) { ++rewarded; }; });
  // Takes off the game's own listeners, so that a chosen world is only counted and does not start.
  SpaceMapEvents::EventPlanetChosenEvent.clear();
  SpaceMapEvents::EventPlanetChosenEvent.add([&](int, std::function<void()>) { ++opened; });
  OpenMap();
  FakeEventPlanet* running = AddPlanet(0, TypeGameEventPlanetState::InProgress);
  FakeEventPlanet* finished = AddPlanet(1, TypeGameEventPlanetState::Finished);
  InitZone();
  SynchronizedTime::IsTimeSynced = false;
  for (FakeEventPlanet* planet : {running, finished}) {
    planet->click.invoke();
    EXPECT_NE(game.Popup<NoInternetPopup>(), nullptr);
    // Each popup is closed before the next click, so the one found for the finished world cannot
    // be left over from the running one.
    CloseAllPopups();
    game.Seconds(0.5);
  }
  // Both counters only go up, so a sum of 0 means that neither moved.
  EXPECT_EQ(opened + rewarded, 0);
  EXPECT_EQ(finished->loadingShown, 0);

  SynchronizedTime::IsTimeSynced = true;
  // With the clock back, the same planet that was refused pays out, which shows that the missing
  // clock was the only obstacle.
  finished->click.invoke();
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(finished->loadingShown, 1);
}

TEST_F(EventCornerTest, EnteringAWorldClosesTheMapWithTheMainGameStillOffAndNoStep) {
  int steps = 0, closed = 0;
  Plug([&](SpaceMapServiceAnswers& a) { a.ShowNarrativeStep = [&](int, float) { ++steps; }; });
  // The world is ready at once.
  SpaceMapEvents::EventPlanetChosenEvent.clear();
  // Calling onReady inside the event means that the world is ready before the click has returned,
  // so the map has nothing to wait for.
  SpaceMapEvents::EventPlanetChosenEvent.add([](int, std::function<void()> onReady) { onReady(); });
  gui->OnCloseSpaceScreenEvent.add([&] { ++closed; });
  OpenMap();
  FakeEventPlanet* raptors = AddPlanet(0, TypeGameEventPlanetState::InProgress);
  InitZone();
  SynchronizedTime::IsTimeSynced = true;
  raptors->click.invoke();
  WaitClosed();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(MainCanvasOn()) << "the event world shows instead";
  EXPECT_FALSE(gui->GetTopPanel()->game_object()->active_self());
  // A narrative step can carry a delay, so time is played before the test concludes that none was
  // asked for.
  game.Seconds(3);
  EXPECT_EQ(steps, 0);
}

TEST(SpaceResizerTest, TheBackdropFollowsTheScreensShape) {
  // A screen width divided by its height, whether the backdrop lies on a canvas, and the scale
  // expected for a base of 0.53.
  struct Case {
    float aspect;
    bool onCanvas;
    float scale;
  } cases[] = {
      {0.5625f, false, 0.53f},
      {9.f / 19.5f, false, 0.53f},
      {9.f / 19.5f, true, 0.53f * 0.5625f / (9.f / 19.5f)},
      {0.75f, false, 0.53f * 0.75f / 0.5625f},
      {0.75f, true, 0.53f * 0.75f / 0.5625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.aspect) + (c.onCanvas ? " on a canvas" : ""));
    // The reference shape is 9:16, or 0.5625. A wider screen of 0.75 scales up by 0.75 / 0.5625,
    // from 0.53 to about 0.707. A narrow one of 9:19.5 keeps 0.53 off a canvas, while on one it
    // grows by 1.21875 to about 0.646.
    const float scale = SpaceResizer::ScaleFor(c.aspect, 0.53f, c.onCanvas);
    EXPECT_FLOAT_EQ(scale, c.scale);
    for (const float pivot : {0.f, 0.5f, 1.f}) {
      // Only screens narrower than 9:16 shift. At a scale of 0.53 and a size of 1000, a pivot of 1
      // gives -0.47 * 1000 * 0.5 = -235, a pivot of 0 gives +235 and the middle gives 0.
      const float shift = SpaceResizer::ShiftFor(c.aspect, scale, 1000, pivot);
      EXPECT_FLOAT_EQ(shift, c.aspect < 0.5625f ? (scale - 1) * 1000 * (pivot - 0.5f) : 0) << pivot;
    }
  }
  EXPECT_LT(SpaceResizer::ShiftFor(9.f / 19.5f, 0.53f, 1000, 1), 0) << "a right pivot shrunk moves left";
  // 546 / 972 is about 0.5617, just under 0.5625, so this is the shifting case, and the zero comes
  // from the pivot alone.
  EXPECT_EQ(SpaceResizer::ShiftFor(546.f / 972, 0.53f, 1000, 0.5f), 0) << "a centred pivot stays";
}

}  // namespace
