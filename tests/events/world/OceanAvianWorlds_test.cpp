/*
 * Plays two event worlds in a running game and checks that their popups, art, payments and
 * collections belong to the right world. The fixture's constructor moves the clock until both
 * seasons are in progress; its helpers then either join a season through taps or change the
 * world's data and art directly. Most tests run once per world and choose the expected texts,
 * planets and amounts from the parameter, several with the raptors' world as a counter-check.
 * Popups are closed between steps, since clicks and lookups depend on what is open. Payments are
 * watched by listeners registered under the test itself and taken off once the measured action is
 * over.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "WorldBoardOnScreen.h"
#include "board/BoardEvents.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/planets/PlanetProgressDataWrapper.h"
#include "core/sound/SoundController.h"
#include "core/sound/SoundsList.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"
#include "economy/Balance.h"
#include "economy/store/StoreDiamondPopup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetBundle.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/services/Config.h"
#include "engine/ui/Text.h"
#include "events/calendar/EventCalendarItem.h"
#include "events/calendar/EventsCalendarPopup.h"
#include "events/framework/WorldRows.h"
#include "events/planets/BugHideEventPlanetAnalytic.h"
#include "events/planets/GameEventPlanet.h"
#include "events/planets/Nebula.h"
#include "events/world/WorldOnScreen.h"
#include "events/world/WorldTypes.h"
#include "events/world/board/CreatureRenderingLogic.h"
#include "events/world/collection/EventWikiCreature.h"
#include "events/world/collection/EventWikiPopup.h"
#include "events/world/info/EventPlanetAnouncementPopup.h"
#include "events/world/popups/EventStartCollectedPopup.h"
#include "events/world/store/EventStoreContainer.h"
#include "kit/Localizator.h"
#include "planets/collection/GameEventWikiOpeningButton.h"
#include "planets/collection/WikiPopup.h"
#include "support/KeepShot.h"

// The Ocean and Avian worlds in the running game, both their seasons running: opened from their planets, played on
// their boards, their art, amber boxes, join questions and collections.
namespace {

using namespace worldboard;
using worldtypes::Avian;
using worldtypes::Ocean;

// Owns what must outlive a single helper call: the loaded bundles, the art databases made from
// them and the controller made in place of the game's own.
class OceanAvianWorlds : public WorldBoardTest {
 protected:
  // The game's own schedules, three days and six hours on: Avian's coming season has begun while Ocean's runs.
  OceanAvianWorlds() {
    // Fatal assertions cannot be used in a constructor, so a wait that fails is only recorded here
    // and the test body still runs.
    EXPECT_TRUE(game.RunUntil([] { return GameEventSystem::GetSeasonManager(Avian)->IsInited(); }));
    // The shift is 3 * 24 + 6 = 78 hours, or 280800 seconds, added to the clock's present reading.
    TimeController::Instance().HardSetSyncTime(TimeController::Instance().GetCurrentTime() + (3 * 24 + 6) * 3600.0);
    // Frames are run until both seasons count as in progress, so that the Init calls below already
    // see the new state.
    EXPECT_TRUE(game.RunUntil(
        [] { return GameEventSystem::IsGameEventInProgress(Ocean) && GameEventSystem::IsGameEventInProgress(Avian); }));
    // A planet hidden at the map's making shows from its next Init, as at the game's next start.
    for (IGameEventPlanet* planet : Map().gameEventPlanetsZone->GetPlanets()) planet->Init();
  }
  // This body runs before the base fixture's destructor, so the bundles are unloaded while what
  // the base holds still exists.
  ~OceanAvianWorlds() override {
    for (auto& bundle : bundles)
      if (bundle) bundle->unload(false);
  }

  // Joins the world's season the way a player does: a tap on its planet, Yes on its own join question, the download.
  template <TypeGameEvent W>
  void JoinAsPlayer() {
    // The fatal assertions below leave only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    OpenMap();
    engine::GameObject* planet = game.Find(std::string("EventPlanet") + TypeGameEventName(W) + "/Planet");
    ASSERT_NE(planet, nullptr);
    const engine::Vector3 at = planet->transform().position();
    // The planet may lie outside the visible part of the map, so the map is scrolled to it and a
    // frame run before the click.
    Map().ScrollToPosition({at.x, at.y}, 0);
    game.Step();
    ASSERT_TRUE(game.Click(planet));
    EventSeasonPopup* question = WaitForJoinQuestion<W>();
    ASSERT_NE(question, nullptr) << "the world's own join question";
    const std::string prefix = W == Ocean ? "OceanEvent" : "AvianEvent";
    // The popup is looked up by this world's own type, and its text is compared with the key under
    // this world's prefix, so another world's question would not pass.
    engine::GameObject* message = game.InPopup(FirstOpenPopup(W), "Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->get_component<engine::Text>()->text,
              Localizator::Translate(prefix + ".FirstOpenEventPlanetPopup.Message"));
    // Still closed at this point: the tap only asks, and it is the Yes below that opens the world.
    EXPECT_FALSE(IsOpen(W));
    ASSERT_TRUE(game.Click(game.InPopup(FirstOpenPopup(W), "Yes")));
    ASSERT_TRUE(WaitOpened(W));
    DismissInvitations();
  }
  // With invitations on and three regions opened, the world's controller made anew as at the main scene's start:
  // its own invitation at once, and from the start after, its own ends-soon notice on the space map when under two
  // days are left.
  template <TypeGameEvent W>
  void ExpectOwnSeasonPopups(bool endsSoon) {
    // Invitations are switched on before the controller is remade, as the popups are expected from
    // its start onwards.
    engine::Config::instance().set_builtin(EventWorldController::SeasonPopupsSetting, "on");
    // Regions are counted on the first planet. Blank ones are added up to three, and a planet that
    // already has more keeps them.
    auto& regions = PlayerData::DataPlanets->GetPlanetByIndex(0)->PlanetProgressData->GetData().OpenedRegions;
    while (regions.size() < 3) regions.push_back(std::make_shared<RegionInfo>());
    // Both seen marks are cleared, so that an earlier showing cannot hold either popup back.
    World(W).SetFirstSeenEventPopup(false);
    World(W).SetEventEndsSoonPopup(false);
    worldscreen::CloseAll(game);
    RestartController(W);
    const std::string prefix = WorldRows::Of(W)->TextKeyPrefix;
    // Each popup type is worked out for W, so the lookups below find this world's popup and come
    // back null when only another world's is open.
    const PopupType Start = EventSeasonPopups::TypeOf<EventStartEventPopup>(W);
    const PopupType EndsSoon = EventSeasonPopups::TypeOf<EventEndsSoonPopup>(W);
    ASSERT_NE(worldscreen::Shown<EventStartEventPopup>(game, Start), nullptr);
    EXPECT_EQ(game.InPopup(Start, "Message")->template get_component<engine::Text>()->text,
              Localizator::Translate(prefix + ".SeasonStartPopup.Message"));
    // Showing the invitation has to set its seen mark, because the second start below relies on
    // that mark to stay without an invitation.
    EXPECT_TRUE(World(W).IsFirstSeenEventPopup());
    worldscreen::CloseAll(game);
    // The next start, the invitation seen: the notice comes with the space map.
    RestartController(W);
    OpenMap(false);
    // The wait matters most for the world that expects no notice: without it, finding no popup
    // would prove little.
    game.Seconds(2);
    EXPECT_EQ(game.Popup<EventStartEventPopup>(Start), nullptr);
    // One expression serves both outcomes. The popup's presence and the stored mark must each
    // equal endsSoon, so the mark must also stay unset where no notice was shown.
    EXPECT_EQ(game.Popup<EventEndsSoonPopup>(EndsSoon) != nullptr, endsSoon);
    EXPECT_EQ(World(W).IsEventEndsSoonPopup(), endsSoon);
    if (endsSoon) {
      EXPECT_EQ(game.InPopup(EndsSoon, "Message")->template get_component<engine::Text>()->text,
                Localizator::Translate(prefix + ".EventEndsSoonPopup.Message"));
    }
  }
  // The registry keeps the controller the game started; a remade one is the test's own.
  void RestartController(TypeGameEvent type) {
    // The first restart replaces the game's own controller, a later one the controller made by the
    // restart before it, since the game's own is destroyed by then.
    engine::GameObject* old = remade ? remade->game_object() : Controller(type).game_object();
    // Read before the old object is destroyed, because the new controller is placed under the same
    // parent.
    engine::Transform* parent = old->transform().parent();
    engine::Object::destroy_immediate(old);
    remade = engine::Handle<EventWorldController>(
        engine::Templates::instantiate(EventWorldController::TemplatePath(*WorldRows::Of(type)), parent)
            ->get_component<EventWorldController>());
    // Making the object is not enough here: the event is started by hand, after the handle is
    // stored.
    remade->StartEvent();
  }
  // Empty until the first restart, which is how RestartController tells whether the game's own
  // controller is still the one to destroy.
  engine::Handle<EventWorldController> remade;
  // Turns the runtime parameter into the template argument JoinAsPlayer needs. Anything other than
  // Ocean joins Avian.
  void Join(TypeGameEvent type) {
    if (type == Ocean) {
      JoinAsPlayer<Ocean>();
    } else {
      JoinAsPlayer<Avian>();
    }
  }
  // The shown elements are unloaded first and the records behind them emptied afterwards. Tests
  // that count amber start from here, so that the income comes from creatures they put down
  // themselves.
  static void Clear(TypeGameEvent type) {
    Board(type).UnloadElements();
    World(type).GetCreatures()->clear();
    World(type).GetEggs()->clear();
  }
  static Creature* Put(int level, float x, float y, TypeGameEvent type) {
    return Board(type).SpawnCreature(Board(type).CreateCreature(level, engine::Vector3{x, y, 0}), false);
  }
  // The world's art made current, as its download does.
  void MakeArtCurrent(const char* world) {
    auto bundle = engine::AssetBundle::load_from_folder(std::string("events/") + world);
    ASSERT_NE(bundle, nullptr) << world;
    // A second call adds to these lists and replaces nothing, so the first world's bundle and
    // database live on after another world's art has become current.
    bundles.push_back(bundle);
    art.push_back(EventAssetsDB::InitializeFromBundle(*bundle));
  }
  // Asks for a sprite first, so that a creature still waiting for art can be queried like a drawn
  // one. The texture path is enough to tell worlds apart, since the tests look for the world's
  // name in it.
  static std::string Skin(const Creature& creature) {
    const engine::SpriteRenderer& skin = *creature.creatureRenderingLogic->skin;
    return skin.has_sprite() ? skin.sprite().texture.path() : std::string();
  }

  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
  std::vector<std::shared_ptr<EventAssetsDB>> art;
};

// A popup's message fits its box, and the box lies above the popup's buttons.
void ExpectMessageAboveButtons(engine::Text& message, engine::GameObject& popup) {
  // The preferred height is asked for at the box's own width, so wrapped lines are counted in, and
  // it may equal the box's height but not exceed it.
  auto* box = message.game_object()->get_component<engine::RectTransform>();
  EXPECT_LE(message.preferred_height(box->size().x), box->size().y) << message.text;
  // Screen y grows upwards here: the lower edge of the message's box must lie above the top edge
  // of both buttons, and touching is not enough.
  const engine::Rect shown = GameDriver::ScreenRect(*message.game_object());
  for (const char* button : {"Yes", "No"}) {
    engine::Transform* found = popup.transform().find(std::string("Window/") + button);
    ASSERT_NE(found, nullptr) << button;
    EXPECT_GT(shown.y, GameDriver::ScreenRect(*found->game_object()).y_max()) << button;
  }
}

// Compares the clip names of the playing 2D sources with the audio name of the merge entry. An
// entry missing from the sound list counts as not playing.
bool OceanAvianMergeSoundPlays() {
  const SoundItem* merge = SoundsList::Get("creature_merge");
  if (!merge) return false;
  for (const auto& source : SoundController::Current().Sources2D())
    if (source->clip() && source->is_playing() && source->clip()->name() == merge->Audio) return true;
  return false;
}

// Goes from the space map to the calendar by a real click, then checks each card against the
// window in screen coordinates.
TEST_F(OceanAvianWorlds, TheCalendarHoldsEveryWorldsCardInsideItsWindowWithThreeSeasonsRunning) {
  OpenMap();
  // The corner with the worlds whose seasons run, Avian's among them.
  ASSERT_EQ(Map().gameEventPlanetsZone->GetPlanets().size(), 4u);
  // The raptors' planet stays in the list though it is inactive, so the count of four includes it.
  // The planets of other types must be active.
  for (IGameEventPlanet* planet : Map().gameEventPlanetsZone->GetPlanets())
    EXPECT_EQ(planet->GetGameObject()->active_self(), planet->GetTypeGameEvent() != static_cast<int>(Raptors));
  const engine::Vector3 zone = Map().gameEventPlanetsZone->transform()->position();
  Map().ScrollToPosition({zone.x, zone.y}, 0);
  game.Seconds(0.5);
  gametest::KeepShot(game.Screenshot(), "event-planets-ocean-avian-running.png");
  engine::GameObject* button = game.Find("EventCorner/EventsCalendar");
  ASSERT_NE(button, nullptr);
  const engine::Vector3 at = button->transform().position();
  // The picture of the planets left the map scrolled to their zone, so the calendar button is
  // brought into view before it is clicked.
  Map().ScrollToPosition({at.x, at.y}, 0);
  game.Step();
  ASSERT_TRUE(game.Click(button));
  EventsCalendarPopup* popup = worldscreen::Shown<EventsCalendarPopup>(game);
  ASSERT_NE(popup, nullptr);
  gametest::KeepShot(game.Screenshot(), "events-calendar-three-running.png");
  const engine::Rect window = GameDriver::ScreenRect(*popup->windowRectTransform->game_object());
  ASSERT_EQ(popup->eventItems.size(), 4u);
  for (const auto& card : popup->eventItems) {
    SCOPED_TRACE(TypeGameEventName(card->typeEvent));
    // The raptors' card is listed although it is not active, so the window has to hold it along
    // with the running worlds' cards.
    EXPECT_EQ(card->EventIsActive(), card->typeEvent != Raptors) << "the raptors' season is over";
    const engine::Rect r = GameDriver::ScreenRect(*card->itemRect->game_object());
    // Only the vertical edges are compared. A card may touch the window's edge but not pass it.
    EXPECT_GE(r.y, window.y);
    EXPECT_LE(r.y_max(), window.y_max());
  }
}

// Adds the world as a parameter, so each TEST_P below runs once for Ocean and once for Avian, with
// a fresh fixture each time.
class OceanAvianWorldsByWorld : public OceanAvianWorlds, public ::testing::WithParamInterface<TypeGameEvent> {};

// The lambda ends each instance's name with the world's name where an index would stand. Such
// names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Worlds, OceanAvianWorldsByWorld, ::testing::Values(Ocean, Avian),
                         [](const auto& info) { return std::string(TypeGameEventName(info.param)); });

TEST_P(OceanAvianWorldsByWorld, ItsOwnJoinQuestionJoinsOnlyThisWorldAndATapOnAFirstLevelCreatureCreditsOne) {
  const TypeGameEvent type = GetParam();
  ASSERT_NO_FATAL_FAILURE(Join(type));
  EXPECT_NE(World(type).GetUnrewardedSeason(), nullptr) << "joined";
  // Two fixed worlds plus whichever of Ocean and Avian is not under test, so joining one must
  // leave the other three without a season.
  for (TypeGameEvent other : {Raptors, Bugs, type == Ocean ? Avian : Ocean})
    EXPECT_EQ(World(other).GetUnrewardedSeason(), nullptr) << TypeGameEventName(other);
  ASSERT_NE(EventAssetsDB::Current(), nullptr);
  // The art came from the world's own bundle and its background is drawn over the main board's.
  engine::Transform* background = Controller(type).transform()->find("Board/Background");
  ASSERT_NE(background, nullptr);
  const auto* picture = background->game_object()->get_component<engine::SpriteRenderer>();
  ASSERT_TRUE(picture->has_sprite());
  // The name is searched for between slashes, as a folder of the path, so a longer word that
  // merely contains it does not match.
  const std::string bundle = std::string("/") + TypeGameEventName(type) + "/";
  EXPECT_NE(picture->sprite().texture.path().find(bundle), std::string::npos) << picture->sprite().texture.path();
  engine::GameObject* mainBackground = engine::GameObject::find("Background");
  ASSERT_NE(mainBackground, nullptr);
  const auto mainPictures = mainBackground->get_components_in_children<engine::SpriteRenderer>();
  ASSERT_FALSE(mainPictures.empty()) << "the main board's region pictures";
  // Compared with each main-board picture, since a single one of equal or higher order could be
  // drawn over the world's background.
  for (const auto* main : mainPictures) EXPECT_GT(picture->sorting_order(), main->sorting_order());

  // The payments checked below need a known income, so whatever joining left on the board goes
  // first.
  Clear(type);
  // A level-3 creature earns 15 a second, so its ticks cannot pass for the tap's 1.
  Put(3, 1.5f, 1.5f, type);
  Creature* first = Put(0, -1, -1, type);
  game.Seconds(1);
  gametest::KeepShot(game.Screenshot(), fmt::format("event-new-creature-{}.png", TypeGameEventName(type)).c_str());
  AnswerNewLevels();
  std::vector<double> added;
  World(type).OnAddAmbersEvent.add(this, [&added](double amber) { added.push_back(amber); });
  const int clicks = World(type).GetStatiscticDataGetter()->GetDwEventClickCount(false);
  ASSERT_TRUE(TapCreature(*first));
  game.Frames(2);
  World(type).OnAddAmbersEvent.remove_all_of(this);
  // Income ticks may arrive beside the tap's payment, so the list is searched and not compared
  // whole: a 1 and a tick pass, two payments of 1 do not. The loop below then rejects amounts that
  // are neither.
  EXPECT_EQ(std::count(added.begin(), added.end(), 1.0), 1) << fmt::format("{}", fmt::join(added, " "));
  for (double amber : added) EXPECT_TRUE(amber == 1 || amber == World(type).GetAmberPerSecondValue()) << amber;
  EXPECT_EQ(World(type).GetStatiscticDataGetter()->GetDwEventClickCount(false), clicks + 1);
  gametest::KeepShot(game.Screenshot(), fmt::format("event-world-{}-board.png", TypeGameEventName(type)).c_str());
}

TEST_P(OceanAvianWorldsByWorld, CreaturesShownBeforeTheArtWaitWithoutTheMergeSoundAndOneHiddenMeanwhileStaysHidden) {
  const TypeGameEvent type = GetParam();
  // A precondition: with art already current the creatures would not wait, as the creature spawned
  // at the end shows.
  ASSERT_EQ(EventAssetsDB::Current(), nullptr);
  auto record = [](int level) {
    return std::make_shared<WorldCreatureItem>(WorldCreatureItem{level, MyVector3(0.5f, -1, 0)});
  };
  Creature* waiting = Board(type).SpawnCreature(record(3), true);
  Creature* hidden = Board(type).SpawnCreature(record(1), false);
  ASSERT_TRUE(waiting->IsWaitingForArt());
  EXPECT_EQ(waiting->GetCreatureAI(), nullptr) << "no behaviour yet";
  EXPECT_EQ(Skin(*waiting), "");
  // Hidden while still waiting: the arriving art must complete this creature without making its
  // object active.
  hidden->Hide();
  game.Frames(2);
  EXPECT_FALSE(OceanAvianMergeSoundPlays());

  const char* own = TypeGameEventName(type);
  MakeArtCurrent(own);
  // No frame is run after MakeArtCurrent, so the waiting creatures must be completed before that
  // call returns.
  EXPECT_FALSE(waiting->IsWaitingForArt());
  EXPECT_NE(Skin(*waiting).find(own), std::string::npos) << Skin(*waiting);
  EXPECT_NE(waiting->GetCreatureAI(), nullptr);
  EXPECT_FALSE(OceanAvianMergeSoundPlays()) << "a creature that waited comes without the merge sound";
  EXPECT_FALSE(hidden->IsWaitingForArt());
  EXPECT_FALSE(hidden->game_object()->active_self()) << "hidden while it waited: it stays hidden";

  // Shown while art is current: it never waits and keeps its skin when other art comes.
  Creature* later = Board(type).SpawnCreature(record(2), false);
  EXPECT_FALSE(later->IsWaitingForArt());
  const std::string skin = Skin(*later);
  EXPECT_NE(skin.find(own), std::string::npos) << skin;
  // The other world's art becomes current now, and the path noted just before must still be the
  // one drawn.
  MakeArtCurrent(type == Ocean ? "Avian" : "Ocean");
  EXPECT_EQ(Skin(*later), skin);
}

TEST_P(OceanAvianWorldsByWorld, ItsAmberBoxPopupPaysIntoItsOwnWorldEvenOpenedWithoutTheWrapper) {
  const TypeGameEvent type = GetParam();
  // Both seasons are started in the data, without a join. The raptors' world takes part so that
  // amber paid to the wrong world would show.
  World(type).StartNewSeason(*GameEventSystem::GetSeasonManager(type)->GetActualSeason());
  World(Raptors).StartNewSeason(*GameEventSystem::GetSeasonManager(Raptors)->GetActualSeason());
  for (TypeGameEvent world : {Raptors, type}) World(world).ClearAmberBox();
  // The box fills while the player is away; the map's closing with the world open opens the world's own popup.
  World(type).AddNewCreature(std::make_shared<WorldCreatureItem>(WorldCreatureItem{2, MyVector3(0, 0, 0)}));
  worldscreen::CloseAll(game);
  Controller(type).game_object()->set_active(true);
  // Three hours of absence, 10800 seconds, for which the level-2 creature added above fills the
  // box.
  BoardEvents::AbsenceCountedEvent.invoke(3 * 3600);
  // Closing the map also pays the time away since the last save: none here.
  PlayerData::SetSyncTimeOfLastSave(TimeController::Instance().GetCurrentTime());
  GuiController::Instance()->OnCloseSpaceScreenEvent.invoke();
  const PopupType popupType = EventStartCollectedPopup::TypeOf(type);
  ASSERT_TRUE(game.RunUntil([&] { return PopupSystem::Instance()->GetActivePopup(popupType) != nullptr; }, 240));
  // Asked for with the default type: the worlds share this popup class, so the type alone tells
  // their popups apart.
  EXPECT_EQ(game.Popup<EventStartCollectedPopup>(), nullptr) << "not the raptors' popup";
  auto* shown = static_cast<EventStartCollectedPopup*>(PopupSystem::Instance()->GetActivePopup(popupType));
  EXPECT_EQ(shown->GetData(), &World(type));
  worldscreen::CloseAll(game);
  // With the controller inactive again, the popup opened next has no open world to go by.
  Controller(type).game_object()->set_active(false);

  // Opened by its type alone, it takes its world at its start and the collect button pays there.
  World(type).AddTimeOfWorkingAmberBox(600);
  // An amount far from the small per-second income, so that its payment can be picked out of the
  // ticks.
  World(type).AddAmberInAmberBox(1234);
  const double before = World(type).Amber(), raptorsBefore = World(Raptors).Amber();
  auto* popup = static_cast<EventStartCollectedPopup*>(PopupSystem::Instance()->OpenPopup(popupType));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->typeGameEvent, type);
  game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
  EXPECT_EQ(popup->GetData(), &World(type));
  std::vector<double> paid;
  // Income ticks equal the per-second value and are left out, so the list should end up holding
  // the box's one payment, 1234.
  World(type).OnAddAmbersEvent.add(this, [&paid, type](double amber) {
    if (amber != World(type).GetAmberPerSecondValue()) paid.push_back(amber);
  });
  // The only popup open: its collect button is the one on screen.
  ASSERT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 1);
  ASSERT_TRUE(game.Click(game.Find("Collect")));
  game.Seconds(1);
  World(type).OnAddAmbersEvent.remove_all_of(this);
  EXPECT_EQ(paid, std::vector<double>{1234});
  // A lower bound, since income may go on during the second that was waited. The raptors' gain is
  // likewise only held below 1234, while the box itself must be exactly empty.
  EXPECT_GE(World(type).Amber(), before + 1234);
  EXPECT_EQ(World(type).GetAmberInAmberBox(), 0);
  EXPECT_LT(World(Raptors).Amber() - raptorsBefore, 1234) << "nothing of it in the raptors' world";
}

TEST_P(OceanAvianWorldsByWorld, TheEncyclopediasEventButtonNeverLeadsToItsCollectionButItsControllerDoes) {
  const TypeGameEvent type = GetParam();
  // Loaded directly, because this test does not join the season, which would bring the art by
  // download.
  MakeArtCurrent(TypeGameEventName(type));
  worldscreen::CloseAll(game);
  WikiPopup::Open();
  ASSERT_NE(worldscreen::Shown<WikiPopup>(game), nullptr);
  engine::GameObject* button = game.InPopup<WikiPopup>("EventWiki");
  ASSERT_NE(button, nullptr);
  // Whatever world the button were made for, only the raptors' collection opens from the encyclopedia.
  button->get_component<GameEventWikiOpeningButton>()->gameEvent = static_cast<int>(type);
  ASSERT_TRUE(game.Click(button));
  // A second is run before the check, so that a collection opening with some delay would still be
  // noticed.
  game.Seconds(1);
  EXPECT_EQ(game.Popup<EventWikiPopup>(), nullptr);
  worldscreen::CloseAll(game);

  // The counterpart to the button: asked directly, the controller opens the collection of its own
  // world, which the first entry's type confirms.
  Controller(type).OpenWiki();
  EventWikiPopup* popup = worldscreen::Shown<EventWikiPopup>(game);
  ASSERT_NE(popup, nullptr);
  ASSERT_FALSE(popup->creatures.empty());
  EXPECT_EQ(popup->creatures.front()->typeGameEvent, type);
  gametest::KeepShot(game.Screenshot(), fmt::format("event-collection-{}.png", TypeGameEventName(type)).c_str());
}

TEST_P(OceanAvianWorldsByWorld, ATapOnItsNebulaAnnouncesItsOwnRewardPlanet) {
  const TypeGameEvent type = GetParam();
  // The number in the name's key is one above the planet id checked below: planet_name_7 goes with
  // id 6, planet_name_9 with id 8.
  const std::string planetTitle = Localizator::Translate(type == Ocean ? "planet_name_7" : "planet_name_9") + "!";
  World(type).StartNewSeason(*GameEventSystem::GetSeasonManager(type)->GetActualSeason());
  OpenMap();
  Nebula* nebula = nullptr;
  // Entries of the list can be null and are skipped. If two nebulas had this world's type, the
  // later one would be taken.
  for (const auto& n : Map().game_object()->get_component<BugHideEventPlanetAnalytic>()->nebulas)
    if (n && n->GetGameEventType() == type) nebula = n.get();
  ASSERT_NE(nebula, nullptr);
  EXPECT_EQ(nebula->planetId, type == Ocean ? 6 : 8);
  // Reads the position and scrolls anew at each call, so it serves both before and after the first
  // announcement.
  auto tap = [&] {
    const engine::Vector3 at = nebula->transform()->position();
    Map().ScrollToPosition({at.x, at.y}, 0);
    game.Step();
    return game.Click(nebula->game_object());
  };
  ASSERT_TRUE(tap());
  auto* plain = worldscreen::Shown<EventPlanetAnouncementPopup>(game);
  ASSERT_NE(plain, nullptr) << "the season runs, its score is short of the planet";
  EXPECT_EQ(plain->title->text, planetTitle);
  ExpectMessageAboveButtons(*plain->message, *plain->game_object());
  gametest::KeepShot(game.Screenshot(), fmt::format("event-announcement-{}.png", TypeGameEventName(type)).c_str());
  worldscreen::CloseAll(game);

  // Once the season's score earns the planet, the announcement with the timer; Ocean's keeps its template's title.
  World(type).AddScore(Balance::GetEventFullRewardScore());
  // The score was added straight to the world's data, so the nebula is refreshed by hand before
  // the second tap.
  nebula->Refresh();
  ASSERT_TRUE(tap());
  auto* timed = worldscreen::Shown<EventPlanetAnouncementWithTimerPopup>(game);
  ASSERT_NE(timed, nullptr);
  EXPECT_EQ(timed->title->text, type == Ocean
                                    ? Localizator::Translate(EventPlanetAnouncementWithTimerPopup::TemplateTitleKey)
                                    : planetTitle);
  engine::Transform* message = timed->windowRectTransform->transform()->find("Text");
  ASSERT_NE(message, nullptr);
  ExpectMessageAboveButtons(*message->game_object()->get_component<engine::Text>(), *timed->game_object());
  gametest::KeepShot(game.Screenshot(),
                     fmt::format("event-announcement-timer-{}.png", TypeGameEventName(type)).c_str());
}

TEST_P(OceanAvianWorldsByWorld, ATapOnItsAmberPanelOpensTheStoreAtItsSectionWhoseTileBuysItsAmber) {
  const TypeGameEvent type = GetParam();
  ASSERT_NO_FATAL_FAILURE(Join(type));
  Clear(type);
  Put(2, 0, -1, type);  // 7 a second
  AnswerNewLevels();
  // Twenty diamonds are added to cover the pack's price, which the checks below put at 5.
  PlayerData::DataResources->AddMoney(20, TypeMoney::Diamond, false);
  const std::string controller = WorldRows::Of(type)->ControllerName;
  ASSERT_TRUE(game.Click(game.Find(controller + "/Canvas/Hud/Ambers")));
  StoreDiamondPopup* store = worldscreen::Shown<StoreDiamondPopup>(game);
  ASSERT_NE(store, nullptr);
  game.Seconds(1);
  // The store's sections are indexed by the world's enum value.
  const auto& section = store->eventInappsContainers[static_cast<std::size_t>(type)];
  ASSERT_TRUE(section);
  EXPECT_EQ(section->transform()->sibling_index(), 0) << "its own section first";
  // The section object's name is built from the world's save key, and the lookups add the (Clone)
  // suffix of an instantiated template.
  const std::string name = std::string("AmberStore ") + WorldRows::Of(type)->SaveRootKey;
  engine::GameObject* title = game.InPopup<StoreDiamondPopup>(name + "(Clone)/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->get_component<engine::Text>()->text,
            Localizator::Translate(WorldRows::Of(type)->StoreSectionTitleKey));
  gametest::KeepShot(game.Screenshot(), fmt::format("event-amber-store-{}.png", TypeGameEventName(type)).c_str());

  std::vector<double> added;
  World(type).OnAddAmbersEvent.add(this, [&added](double amber) { added.push_back(amber); });
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();
  ASSERT_TRUE(game.Click(game.InPopup<StoreDiamondPopup>(name + "(Clone)/Packs/AmberPack1/Buy")));
  game.Frames(2);
  World(type).OnAddAmbersEvent.remove_all_of(this);
  // The pack pays 1800 seconds of income at once: 7 * 1800 = 12600. Ticks of 7 may stand beside it
  // in the list, so that amount is counted and must occur exactly once.
  EXPECT_EQ(std::count(added.begin(), added.end(), 7.0 * 1800), 1);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds - 5);
  // The spending has to be booked in this world's statistics alone, with the raptors' still at
  // zero.
  EXPECT_EQ(World(type).GetStatiscticDataGetter()->GetDwSpentDiamonds(false), 5);
  EXPECT_EQ(World(Raptors).GetStatiscticDataGetter()->GetDwSpentDiamonds(false), 0);
}

TEST_P(OceanAvianWorldsByWorld, ItsInvitationAndItsEndsSoonNoticeAreItsOwn) {
  const TypeGameEvent type = GetParam();
  // Checks the schedules before the popups: should the seasons' dates move, this comparison fails
  // and explains the popup failures that follow.
  const double left =
      GameEventSystem::GetSeasonManager(type)->GetActualSeason()->EndDate - TimeController::Instance().GetCurrentTime();
  // The game's schedules: Ocean's season ends within two days, Avian's has only begun.
  EXPECT_EQ(left <= EventWorldController::EndsSoonSeconds, type == Ocean) << left;
  // The branch supplies the template argument. Ocean must show the notice, Avian must not.
  if (type == Ocean) {
    ExpectOwnSeasonPopups<Ocean>(true);
  } else {
    ExpectOwnSeasonPopups<Avian>(false);
  }
  gametest::KeepShot(game.Screenshot(), fmt::format("event-season-popup-{}.png", TypeGameEventName(type)).c_str());
}

}  // namespace
