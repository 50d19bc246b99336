// The back key (Escape, as a key event through the input path) closes the topmost thing open, one at a time: a popup,
// a page or panel inside it, a panel over the board, the space map; with nothing left open it asks to quit.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "economy/CreatureStorePopup.h"
#include "economy/UpgradeShopPopup.h"
#include "economy/sinks/RoulettePopup.h"
#include "economy/store/StoreDiamondPopup.h"
#include "engine/services/Config.h"
#include "goals/social/FriendListPopup.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/QuitPopup.h"
#include "kit/settings/SettingsPopup.h"
#include "kit/share/ShareCardPart.h"
#include "planets/NebulaInfoPopup.h"
#include "planets/SpaceMap.h"
#include "planets/collection/WikiPopup.h"
#include "planets/missions/MissionPopup.h"
#include "screens/GuiController.h"
#include "screens/hud/LevelProgressTooltip.h"
#include "screens/hud/MergeScaleController.h"
#include "screens/popups/NewLevelPopup.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// Declared ahead because OpenThing's functions take the fixture, while the fixture's parameter
// type is itself built from OpenThing.
class BackKeyOverScreens;

// One thing the player opens on top of what is open already, and how to tell it is still there.
struct OpenThing {
  // Used in failure messages only.
  const char* what;
  // Does what the player would do, waits for the result and returns whether it worked. It may rely
  // on the things below it in the stack being open already.
  std::function<bool(BackKeyOverScreens&)> open;
  // Must turn false once the back key has closed the thing and stay true while only something
  // above it closes; the test waits on the first and checks the second.
  std::function<bool(BackKeyOverScreens&)> shown;
};

struct Screens {
  const char* name;
  // Listed from the bottom up: the first entry opens first and closes last.
  std::vector<OpenThing> stack;
};

// GoogleTest finds this function by its name and prints the row with it. Without it, a failure
// would show the raw bytes of the struct.
void PrintTo(const Screens& row, std::ostream* out) { *out << row.name; }

class BackKeyOverScreens : public ::testing::TestWithParam<Screens> {
 public:
  BackKeyOverScreens() {
    engine::Log::set_echo(false);
    // Must be loaded before StartGame, so that the game starts with the developer controls that
    // one of the rows opens.
    engine::Config::instance().load_text(R"({"DeveloperControls": true})", "test settings");
    EXPECT_TRUE(game.StartGame());
    // Three regions' creatures found, without their popups, and a region changed: the menu shows its stores and the
    // collection.
    PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
    // Goes on from the creatures already open and stops at id 12, with the region worked out from
    // the id.
    for (int id = progress.GetNumberOpenedCreatures(); id < 13; ++id)
      progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
    PlayerData::DataStatistic->SetCountChangeRegions(1);
    GuiController::Instance()->Refresh(false);
    game.Step();
    // Popups that came up with the start are closed and waited out. Otherwise the first Escape
    // would close one of those and not the top of the tested stack.
    PopupSystem::Instance()->CloseAll();
    game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 240);
  }
  // The configuration is shared by the whole process, so the setting must not reach the tests that
  // follow.
  ~BackKeyOverScreens() override {
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }

  // The controller hands out a more general type. The result is dereferenced unchecked, so the
  // game must be running with a SpaceMap in place.
  static SpaceMap& Map() { return *dynamic_cast<SpaceMap*>(GuiController::Instance()->GetSpaceMap()); }
  // A popup of type P open and past its opening, so the back key may close it.
  template <class P>
  bool Ready() {
    // False when the limit passes first, which makes the opening step and with it the test fail.
    return game.RunUntil([this] { return game.Popup<P>() && game.Popup<P>()->IsAvailableForBackPressing(); }, 240);
  }
  template <class P>
  bool Shown() {
    return game.Popup<P>() != nullptr;
  }
  // False when nothing is found under the path or the click does not land. Otherwise there are 0.6
  // s for whatever the click sets off to settle.
  bool ClickAndWait(const char* path) {
    engine::GameObject* object = game.Find(path);
    if (!object || !game.Click(object)) return false;
    game.Seconds(0.6);
    return true;
  }

  GameDriver game;
};

// A popup opened by a control of the screen under it.
template <class P>
OpenThing PopupBy(const char* what, const char* control) {
  // The fixture comes in as an argument at the call, because the rows are built before any fixture
  // exists. Only the pointer to the control's path is captured, so it has to be a string literal
  // or live as long.
  return {what, [control](BackKeyOverScreens& t) { return t.ClickAndWait(control) && t.Ready<P>(); },
          [](BackKeyOverScreens& t) { return t.Shown<P>(); }};
}
const OpenThing TheMap{
    "the space map",
    [](BackKeyOverScreens& t) {
      // Being open is not enough: the map must also be no longer blocked before anything on it can
      // be clicked. Whether it is still shown afterwards depends on IsClosed alone.
      GuiController::Instance()->OpenSpaceScreen(true);
      return t.game.RunUntil(
          [] { return !BackKeyOverScreens::Map().IsClosed() && !BackKeyOverScreens::Map().IsBlocked(); }, 600);
    },
    [](BackKeyOverScreens&) { return !BackKeyOverScreens::Map().IsClosed(); }};

// The wheel's button floats on the map once a first mission has started, from the next change of the open popups.
const OpenThing TheWheel{"the wheel",
                         [](BackKeyOverScreens& t) {
                           // Needs the map open below it. The flag alone does not bring out the
                           // button, so a popup is opened and closed again to change the number of
                           // open popups.
                           PlayerData::DataProgress->SetHasStartedFistMission();
                           PopupSystem::Instance()->OpenPopup<NebulaInfoPopup>();
                           t.game.Frames(3);
                           PopupSystem::Instance()->CloseAll();
                           // The helper popup must be gone before the click, or it would lie over
                           // the wheel's button and count as one more thing to close.
                           t.game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 120);
                           return t.ClickAndWait("SpaceMap/Map/Zoom/Scroll/Content/RouletteBerth/RouletteButton") &&
                                  t.Ready<RoulettePopup>();
                         },
                         [](BackKeyOverScreens& t) { return t.Shown<RoulettePopup>(); }};

// Before a first mission the station's popup opens on its list of missions, a page of its own with a Back button.
const OpenThing TheMissionList{"the list of missions",
                               [](BackKeyOverScreens& t) {
                                 // Nothing is clicked here: the list comes up with the popup below
                                 // it in the stack, so opening only confirms that it is there.
                                 MissionPopup* popup = t.game.Popup<MissionPopup>();
                                 return popup && popup->IsListOpen();
                               },
                               [](BackKeyOverScreens& t) {
                                 // A popup that is gone counts as a closed list. The back key
                                 // should close the list alone, and the entry below then checks
                                 // that the popup still stands.
                                 MissionPopup* popup = t.game.Popup<MissionPopup>();
                                 return popup && popup->IsListOpen();
                               }};

const OpenThing TheLevelTooltip{
    "the planet's level panel",
    [](BackKeyOverScreens& t) {
      // Brings the planet up to at least eight creatures and adds none if it already has more.
      PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
      for (int id = progress.GetNumberOpenedCreatures(); id < 8; ++id)
        progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
      MergeScaleController::Refresh();
      t.game.Step();
      // The tooltip's data is looked up after the click, so a click that opened nothing counts as
      // a failed opening.
      return t.ClickAndWait("MergeBar/Frame") && t.game.Find("MergeBar/Tooltip/Data");
    },
    [](BackKeyOverScreens& t) { return t.game.Find("MergeBar/Tooltip/Data") != nullptr; }};

// The planet's level taken at the full merge bar: its popup, whose share page the card brings.
const OpenThing TheNewLevel{"the new level",
                            [](BackKeyOverScreens& t) {
                              MergeScaleController::Refresh();
                              // Merges are added until the level has a reward that is not yet
                              // taken. The same frame that otherwise opens the level panel then
                              // brings up the popup of the new level.
                              PlanetLevelDataWrapper& level =
                                  *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetLevelData;
                              while (level.IsRewardGotten()) level.AddMerge();
                              t.game.Step();
                              return t.ClickAndWait("MergeBar/Frame") && t.Ready<NewLevelPopup>();
                            },
                            [](BackKeyOverScreens& t) { return t.Shown<NewLevelPopup>(); }};
const OpenThing TheSharePage{"the share page",
                             [](BackKeyOverScreens& t) {
                               // Relies on the new level popup being open below it, as the pointer
                               // is used without a check.
                               NewLevelPopup* popup = t.game.Popup<NewLevelPopup>();
                               // The share button does not come with the popup at once, so the
                               // test waits for it before clicking.
                               if (!t.game.RunUntil([popup] { return popup->IsShareButtonShown(); }, 60) ||
                                   !t.game.Click(t.game.InPopup<NewLevelPopup>("MainPart/Share")))
                                 return false;
                               // A little longer than the fade, so that the page is fully in.
                               // GetPart must then be exactly 1, which rules out a page still
                               // fading.
                               t.game.Seconds(ShareCardPart::FadeSeconds + 0.2);
                               return popup->GetPart() == 1.f;
                             },
                             [](BackKeyOverScreens& t) {
                               // The page is a part of the popup and not a popup of its own, so
                               // its own object tells whether it is open while NewLevelPopup
                               // stays.
                               NewLevelPopup* popup = t.game.Popup<NewLevelPopup>();
                               return popup && popup->share.sharePart->game_object()->active_self();
                             }};

// The controls exist because the fixture loaded their setting before the game started.
const OpenThing TheDeveloperPanel{
    "the developer panel", [](BackKeyOverScreens& t) { return t.ClickAndWait("DeveloperControls/Dev"); },
    [](BackKeyOverScreens& t) { return t.game.Find("DeveloperControls/Panel") != nullptr; }};

// The friends popup, logged in, shows its list with the invite row.
const OpenThing TheFriends{"the friends",
                           [](BackKeyOverScreens& t) {
                             // Starts from the settings popup, which has to be the entry below in
                             // the stack.
                             if (!t.game.Click(t.game.InPopup<SettingsPopup>("Friends")) || !t.Ready<FriendListPopup>())
                               return false;
                             FriendListPopup* popup = t.game.Popup<FriendListPopup>();
                             // The list fills some time after the log in. Waiting for the four
                             // items makes sure the next entry can reach the invite row.
                             return t.game.Click(t.game.InPopup<FriendListPopup>("LogInPanel/LogIn")) &&
                                    t.game.RunUntil([popup] { return popup->createdItems.size() == 4; }, 600);
                           },
                           [](BackKeyOverScreens& t) { return t.Shown<FriendListPopup>(); }};
const OpenThing TheInvite{
    "the invitation panel",
    [](BackKeyOverScreens& t) {
      // The button sits in the row that the friends list has created, so this entry works only on
      // top of TheFriends.
      return t.game.Click(t.game.InPopup<FriendListPopup>("MyPanel/Scroll/Content/InviteRow/Invite")) &&
             t.game.InPopup<FriendListPopup>("InvitePanel");
    },
    [](BackKeyOverScreens& t) { return t.game.InPopup<FriendListPopup>("InvitePanel") != nullptr; }};

TEST_P(BackKeyOverScreens, EscapeClosesTheTopmostThingFirstAndAsksToQuitOnlyWithNothingOpen) {
  const std::vector<OpenThing>& stack = GetParam().stack;
  // Opened from the bottom up. An assertion stops at the first thing that fails, since the later
  // ones could not be opened without it.
  for (const OpenThing& thing : stack) {
    ASSERT_TRUE(thing.open(*this)) << "opening " << thing.what;
    ASSERT_TRUE(thing.shown(*this)) << thing.what;
  }
  // The comparison comes before the decrement, so a stack of three visits 2, 1 and 0, and the
  // unsigned index is never used after wrapping round.
  for (std::size_t top = stack.size(); top-- > 0;) {
    SCOPED_TRACE(stack[top].what);
    game.PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(game.RunUntil([&] { return !stack[top].shown(*this); }, 600)) << "the back key closes it";
    // Extra time after the closing, so that a key press which also closed the next thing or
    // brought up the quit question would show itself.
    game.Seconds(0.8);
    EXPECT_EQ(game.Popup<QuitPopup>(), nullptr) << "no question while something is open";
    // For the friends row, closing the invitation at index 2 must leave both the settings and the
    // friends shown.
    for (std::size_t under = 0; under < top; ++under)
      EXPECT_TRUE(stack[under].shown(*this)) << stack[under].what << " stays open under it";
  }
  // The stack is empty now, so the same key must lead to the question.
  game.PressKey(engine::KeyCode::Escape);
  ASSERT_TRUE(Ready<QuitPopup>()) << "with nothing open, the back key asks to quit";
  ASSERT_TRUE(game.Click(game.InPopup<QuitPopup>("No")));
  game.Seconds(0.8);
  // Answering "No" must leave the game running: the key press alone may not request a quit.
  EXPECT_FALSE(game.QuitRequested());
}

// Rows with several entries depend on their order, as each entry uses what the one before it
// opened. The last argument turns the row's name into part of the test's name, so names must be
// unique and made of letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyOverScreens,
    ::testing::Values(
        Screens{"Settings", {PopupBy<SettingsPopup>("the settings", "TopBar/Settings")}},
        Screens{"DiamondStore", {PopupBy<StoreDiamondPopup>("the store", "TopBar/Store")}},
        Screens{"CreatureStore", {PopupBy<CreatureStorePopup>("the creature store", "MainMenuButtons/CreatureStore")}},
        Screens{"Upgrades", {PopupBy<UpgradeShopPopup>("the upgrades", "MainMenuButtons/Upgrades")}},
        Screens{"Collection", {PopupBy<WikiPopup>("the collection", "MainMenuButtons/Collection")}},
        Screens{"LevelPanel", {TheLevelTooltip}}, Screens{"DeveloperPanel", {TheDeveloperPanel}},
        Screens{"SpaceMap", {TheMap}}, Screens{"Wheel", {TheMap, TheWheel}},
        Screens{"MissionList", {TheMap, PopupBy<MissionPopup>("the station", "Station"), TheMissionList}},
        Screens{"LevelShare", {TheNewLevel, TheSharePage}},
        Screens{"FriendsInvite", {PopupBy<SettingsPopup>("the settings", "TopBar/Settings"), TheFriends, TheInvite}}),
    [](const ::testing::TestParamInfo<Screens>& info) { return std::string(info.param.name); });

}  // namespace
