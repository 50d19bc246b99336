#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "WorldBoardOnScreen.h"
#include "events/world/WorldOnScreen.h"

// BugsWorld's start popup serves three roles: the season's invitation, the join question of the world's first
// opening and the world's information popup. The first two show Join, the last Continue.
namespace {

using namespace worldboard;
const PopupType BugsStart = EventSeasonPopups::TypeOf<EventStartEventPopup>(Bugs);

class StartPopupRoles : public WorldBoardTest {
 protected:
  StartPopupRoles() : WorldBoardTest({.schedules = {}, .seasonPopups = true}) {}

  // The popup once it can be tapped; null when none came.
  EventStartEventPopup* Shown() {
    game.RunUntil(
        [this] {
          auto* popup = game.Popup<EventStartEventPopup>(BugsStart);
          return popup && popup->IsAvailableForBackPressing();
        },
        240);
    return game.Popup<EventStartEventPopup>(BugsStart);
  }
  void DismissRaptorsInvitation() {
    const PopupType RaptorsStart = EventSeasonPopups::TypeOf<EventStartEventPopup>(Raptors);
    if (game.RunUntil([this, &RaptorsStart] { return game.InPopup(RaptorsStart, "Ok") != nullptr; }, 180)) {
      game.Seconds(0.5);
      game.Click(game.InPopup(RaptorsStart, "Ok"));
    }
  }
  // BugsWorld's season not joined yet, the world closed, the map open with no popup (the other worlds' queued
  // invitations closed as they come).
  void Unjoined() {
    if (IsOpen(Bugs)) Controller(Bugs).ClosePlanet();
    World(Bugs).GetSeasonDatas()->clear();
    for (int i = 0; i < 5; ++i) {
      game.Seconds(1);
      if (PopupSystem::Instance()->GetAmountActivePopups() == 0) break;
      worldscreen::CloseAll(game);
    }
  }
};

TEST_F(StartPopupRoles, BugsWorldsStartPopupInvitesAsksAndInforms) {
  struct Role {
    const char* name;
    std::function<void()> open;
    bool information;
    // The button tapped, and what it leaves.
    const char* button;
    bool joined;
    bool worldOpen;
    // Then the season is left unjoined and the world closed for the next role.
    bool startAgain;
  };
  const Role roles[] = {
      // Queued at the start, shown at the first opening of the map (one region opened), after the raptors' own.
      {"invitation", [this] { DismissRaptorsInvitation(); }, false, "Yes", true, false, true},
      {"first opening", [this] { ChoosePlanet(Bugs); }, false, "Yes", true, true, false},
      // The HUD's information button on the open world.
      {"information",
       [this] {
         AnswerNewLevels();
         ASSERT_TRUE(game.Click(game.Find("BugsWorldEventController/Canvas/Hud/InfoButton")));
       },
       true, "Continue", true, true, false},
  };
  OpenMap(false);
  for (const Role& role : roles) {
    SCOPED_TRACE(role.name);
    role.open();
    EventStartEventPopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->joinButton->active_self(), !role.information);
    EXPECT_EQ(popup->continueButton->active_self(), role.information);
    worldscreen::Keep(game, (std::string("bugs-start-popup-") + role.name + ".png").c_str());
    ASSERT_TRUE(game.Click(game.InPopup(BugsStart, role.button)));
    if (role.worldOpen) {
      EXPECT_TRUE(WaitOpened(Bugs));
    } else {
      game.Seconds(1.5);
      EXPECT_FALSE(IsOpen(Bugs));
    }
    game.Frames(30);
    EXPECT_EQ(game.Popup<EventStartEventPopup>(BugsStart), nullptr);
    EXPECT_EQ(World(Bugs).GetUnrewardedSeason() != nullptr, role.joined);
    if (role.startAgain) Unjoined();
  }
  Unjoined();
  // The raptors' start popup is only an invitation.
  Controller(Raptors).OpenInfoPopup();
  game.Frames(3);
  EXPECT_EQ((game.Popup<EventStartEventPopup>(EventSeasonPopups::TypeOf<EventStartEventPopup>(Raptors))), nullptr);
}

}  // namespace
