#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Config.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "events/world/WorldTypes.h"
#include "events/world/board/Creature.h"
#include "events/world/board/Egg.h"
#include "events/world/board/EventPool.h"
#include "events/world/board/GameElementsController.h"
#include "events/world/collection/EventNewCreaturePopup.h"
#include "events/world/popups/EventSeasonPopups.h"
#include "kit/popups/PopupSystem.h"
#include "planets/SpaceMap.h"
#include "screens/GuiController.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"

namespace worldboard {

using gametest::GameDriver;
using gametest::OnTop;
using gametest::ScreenAt;
using worldtypes::Bugs;
using worldtypes::Raptors;

// A height in the middle of the worlds' ground, the strip of their picture below its horizon (board units).
constexpr float GroundY = -3.6f;

// The join question of a world's first opening in a season; BugsWorld asks it with its start popup, whose No is
// its close button.
inline PopupType FirstOpenPopup(TypeGameEvent world) {
  return world == Bugs ? EventSeasonPopups::TypeOf<EventStartEventPopup>(world)
                       : EventSeasonPopups::TypeOf<EventFirstOpenPlanetPopup>(world);
}

// The running game with the worlds' controllers, opened the way a player opens a world: the space map, the
// world's planet, Yes on the join question, the download of its art.
class WorldBoardTest : public ::testing::Test {
 protected:
  WorldBoardTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  // What a test sets before the game starts.
  struct Before {
    // Fixed schedules, one text per world name ("WorldOfRaptors", "BugsWorld", "Ocean", "Avian"); none: the
    // built-in server's.
    std::map<std::string, std::string> schedules;
    // The worlds queue their season invitations, as in the game's own run.
    bool seasonPopups = false;
    // The developer's DEV panel with the open world's shortcuts.
    bool developerControls = false;
    // Headless at 540 x 960, or a window of another size.
    GameDriver::Options driver{};
  };
  explicit WorldBoardTest(const Before& before) : game(before.driver) {
    engine::Log::set_echo(false);
    std::string settings;
    if (!before.schedules.empty()) {
      const std::filesystem::path folder = game.DataFolder() / "schedules";
      std::filesystem::create_directories(folder);
      for (const auto& [world, text] : before.schedules) std::ofstream(folder / (world + ".txt")) << text;
      settings = R"("SeasonSchedulesFolder": ")" + folder.string() + R"(")";
    }
    if (before.developerControls)
      settings += std::string(settings.empty() ? "" : ", ") + R"("DeveloperControls": true)";
    if (!settings.empty()) engine::Config::instance().load_text("{" + settings + "}", "test settings");
    if (before.seasonPopups) engine::Config::instance().set_builtin(EventWorldController::SeasonPopupsSetting, "on");
    EXPECT_TRUE(game.StartGame());
  }
  ~WorldBoardTest() override {
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }

  static EventWorldController& Controller(TypeGameEvent type = Raptors) {
    return *GameEventSystem::GetGameEventControllerAs<EventWorldController>(type);
  }
  static EventDataWrapper& World(TypeGameEvent type = Raptors) {
    return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
  }
  static GameElementsController& Board(TypeGameEvent type = Raptors) {
    return *Controller(type).GetGameElementsController();
  }
  static EventPool& Pool(TypeGameEvent type = Raptors) { return *Controller(type).GetPool(); }
  static SpaceMap& Map() { return *dynamic_cast<SpaceMap*>(GuiController::Instance()->GetSpaceMap()); }
  static bool IsOpen(TypeGameEvent type = Raptors) { return Controller(type).game_object()->active_self(); }

  // The season invitations it brings are answered, unless the test looks at them.
  void OpenMap(bool answerInvitations = true) {
    GuiController::Instance()->OpenSpaceScreen(false);
    ASSERT_TRUE(game.RunUntil([] { return !Map().IsBlocked() && !Map().IsClosed(); }, 300));
    if (answerInvitations) DismissInvitations();
  }
  // The world's planet chosen on the map: the join question when the season was not joined.
  void ChoosePlanet(TypeGameEvent type) { Map().SelectEventPlanet(static_cast<int>(type), {0, 0}); }
  template <TypeGameEvent W>
  EventSeasonPopup* WaitForJoinQuestion() {
    game.RunUntil([] { return PopupSystem::Instance()->GetActivePopup(FirstOpenPopup(W)) != nullptr; }, 120);
    auto* popup = game.Popup<EventSeasonPopup>(FirstOpenPopup(W));
    if (popup) game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    return popup;
  }
  // Plays until the world is open and the map has gone.
  bool WaitOpened(TypeGameEvent type) {
    return game.RunUntil([type] { return IsOpen(type) && Map().IsClosed(); }, 900);
  }
  // The new-level popups of creatures put on the board, answered with their OK.
  void AnswerNewLevels() {
    for (int i = 0; i < 10; ++i) {
      game.Seconds(0.5);
      engine::GameObject* ok = game.InPopup<EventNewCreaturePopup>("Ok");
      if (!ok) return;
      game.Click(ok);
    }
  }
  // The worlds' invitations to their seasons, queued when the map opened, answered with their OK (BugsWorld's,
  // which has Join instead, closed).
  void DismissInvitations() {
    for (int i = 0; i < 4; ++i) {
      game.Seconds(0.6);
      engine::GameObject* ok = game.InPopup(EventSeasonPopups::TypeOf<EventStartEventPopup>(Raptors), "Ok");
      if (!ok) ok = game.InPopup(EventSeasonPopups::TypeOf<EventStartEventPopup>(Bugs), "Close");
      if (!ok) return;
      game.Click(ok);
    }
  }
  template <TypeGameEvent W>
  void OpenAsPlayer() {
    OpenMap();
    ChoosePlanet(W);
    ASSERT_NE(WaitForJoinQuestion<W>(), nullptr);
    ASSERT_TRUE(game.Click(game.InPopup(FirstOpenPopup(W), "Yes")));
    ASSERT_TRUE(WaitOpened(W));
    DismissInvitations();
  }

  // A click on a board object that nothing covers, retried while creatures walk over it.
  bool Tap(engine::GameObject& object, const std::function<engine::Vector3()>& where) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      const engine::Vector2 at = ScreenAt(where());
      if (OnTop(game, at, object)) {
        game.ClickAt(at);
        return true;
      }
      game.Seconds(0.3);
    }
    return false;
  }
  bool TapCreature(Creature& creature) {
    return Tap(*creature.game_object(), [&] { return creature.GetCenterPosition(); });
  }
  bool TapEgg(Egg& egg) {
    return Tap(*egg.game_object(), [&] { return egg.transform()->position(); });
  }
  // One of two equal creatures dragged onto the other, the one nothing covers; true once they merged.
  bool DragMerge(Creature& one, Creature& other) {
    const int before = static_cast<int>(Pool().GetAllCreatures().size());
    for (int attempt = 0; attempt < 20; ++attempt) {
      Creature* moved = OnTop(game, ScreenAt(one.GetCenterPosition()), *one.game_object())       ? &one
                        : OnTop(game, ScreenAt(other.GetCenterPosition()), *other.game_object()) ? &other
                                                                                                 : nullptr;
      if (!moved) {
        game.Seconds(0.5);
        continue;
      }
      Creature& onto = moved == &one ? other : one;
      game.PlayScript(std::to_string(engine::Time::time() + 0.02) + " drag " +
                      gametest::ScriptPoint(ScreenAt(moved->GetCenterPosition())) + " " +
                      gametest::ScriptPoint(ScreenAt(onto.GetCenterPosition())) + " 0.3\n");
      if (game.RunUntil([&] { return static_cast<int>(Pool().GetAllCreatures().size()) == before - 1; }, 120))
        return true;
    }
    return false;
  }
  // Board creatures of a level, shown.
  static std::vector<Creature*> OfLevel(int level, TypeGameEvent type = Raptors) {
    std::vector<Creature*> out;
    for (Creature* creature : Pool(type).GetAllCreatures())
      if (creature->GetId() == level) out.push_back(creature);
    return out;
  }

  GameDriver game;
};

}  // namespace worldboard
