/*
 * Checks the friends list from log-in to invite: one test clicks through the whole game, others
 * open the popup directly over an embedded server whose routes they can replace. Logging in
 * requests the friends, the returned ids become rows and are saved with the player's resources,
 * and the saved friends raise the income factor by 0.01 each. Answers arrive some frames after a
 * request, so the tests step frames before they look. Routes, config, share sheet and SDK live
 * outside the tests: the fixture's destructor restores the routes, and the test bodies put back
 * the others.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/wrappers/CoinsPerSecond.h"
#include "engine/core/Object.h"
#include "engine/services/Config.h"
#include "goals/SocialNetworkModel.h"
#include "goals/social/FriendListPopup.h"
#include "kit/popups/PopupTestSupport.h"
#include "kit/settings/SettingsPopup.h"
#include "kit/share/IShareSheet.h"
#include "platform/EmbeddedServer.h"
#include "platform/SocialNetworkRoute.h"
#include "platform/SocialNetworkStandIn.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;
using ::testing::ElementsAre;
using ::testing::SizeIs;

// A row pointer that no longer holds an item becomes "(gone)", so the list keeps its length and a
// mismatch shows which position was lost.
std::vector<std::string> Names(const FriendListPopup& popup) {
  std::vector<std::string> names;
  for (const auto& row : popup.createdItems) names.push_back(row ? row->friendName->text : "(gone)");
  return names;
}

// The player finds the friends through the settings, logs in, sees them, and sends an invite.
TEST(FriendsClicks, TheSettingsFriendsButtonLogsInListsTheFriendsRaisesTheIncomeAndSharesTheInvite) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  // Taken before the log-in because the bonus is checked as a difference, whatever the factor
  // starts from.
  const double factorBefore = CoinsPerSecond::GetGeneralBonusFactor();
  ASSERT_TRUE(game.Click(game.Find("TopBar/Settings")));
  ASSERT_TRUE(game.RunUntil(
      [&] { return game.Popup<SettingsPopup>() && game.Popup<SettingsPopup>()->IsAvailableForBackPressing(); }));
  ASSERT_TRUE(game.Click(game.InPopup<SettingsPopup>("Friends")));
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<FriendListPopup>() != nullptr; }));
  FriendListPopup* popup = game.Popup<FriendListPopup>();
  // Log-in starts after the popup accepts the back key, the same sign used above to tell that the
  // settings popup is ready.
  game.RunUntil([&] { return popup->IsAvailableForBackPressing(); });
  EXPECT_TRUE(popup->logInPanel->active_self());
  EXPECT_FALSE(popup->myPanel->game_object()->active_self());
  gametest::KeepShot(game.Screenshot(), "friends-login.png");

  ASSERT_TRUE(game.Click(game.InPopup<FriendListPopup>("LogInPanel/LogIn")));
  // The rows exist before their pictures do. Waiting for the last friend's icon and the player's
  // own keeps the screenshot and the checks below from running on a half-filled list.
  ASSERT_TRUE(game.RunUntil([&] {
    return popup->createdItems.size() == 4 && popup->createdItems.back()->friendIcon->enabled() &&
           popup->myPanel->friendIcon->enabled();
  }));
  EXPECT_FALSE(popup->logInPanel->active_self());
  EXPECT_THAT(Names(*popup), ElementsAre("Tova Brightwater", "Orrin Mapleleaf", "Kessa Dunmoor", "Pim Willowby"));
  EXPECT_EQ(popup->myPanel->friendName->text, "You");
  EXPECT_EQ(popup->countFriendText->text, "4");
  EXPECT_EQ(popup->percentText->text, "4 %");
  // The rows stand before the invite row, in the list's order.
  auto& list = *popup->listContainer->transform();
  // Four friend rows and the invite row make five children, so the invite row is at index 4.
  ASSERT_EQ(list.child_count(), 5u);
  EXPECT_EQ(list.child(4)->game_object()->name(), "InviteRow");
  EXPECT_THAT(PlayerData::DataResources->GetData().Friends,
              ElementsAre("sn-20417", "sn-31552", "sn-48210", "sn-59903"));
  // Four friends at one percent each add 0.04 to the factor. It is added to the old factor, not
  // multiplied into it.
  EXPECT_NEAR(CoinsPerSecond::GetGeneralBonusFactor(), factorBefore + 0.04, 1e-9);
  gametest::KeepShot(game.Screenshot(), "friends-list.png");

  ASSERT_TRUE(game.Click(game.InPopup<FriendListPopup>("MyPanel/Scroll/Content/InviteRow/Invite")));
  ASSERT_TRUE(popup->shareInvitePopup->game_object()->active_self());
  gametest::KeepShot(game.Screenshot(), "friends-invite.png");
  ASSERT_TRUE(game.Click(game.InPopup<FriendListPopup>("InvitePanel/Share")));
  // The link goes out through the share sheet, where the player shares it.
  ASSERT_TRUE(game.RunUntil([&] { return game.Find("ShareSheet/Panel/Share") != nullptr; }, 60));
  gametest::KeepShot(game.Screenshot(), "friends-invite-sheet.png");
  ASSERT_TRUE(game.Click(game.Find("ShareSheet/Panel/Share")));
  EXPECT_TRUE(game.RunUntil([&] { return !popup->shareInvitePopup->game_object()->active_self(); }));

  // Logging out takes the rows away and keeps the friends and their bonus.
  ASSERT_TRUE(game.Click(game.InPopup<FriendListPopup>("MyPanel/LogOut")));
  // Leaves time for the removed rows to leave the container, where the invite row alone should
  // remain.
  game.Frames(2);
  EXPECT_TRUE(popup->logInPanel->active_self());
  EXPECT_TRUE(popup->createdItems.empty());
  EXPECT_EQ(list.child_count(), 1u);
  EXPECT_EQ(PlayerData::DataResources->GetNumberOfFriends(), 4);
  EXPECT_NEAR(CoinsPerSecond::GetGeneralBonusFactor(), factorBefore + 0.04, 1e-9);
}

// Runs the popup without the whole game, on a fresh set of player resources for each test.
class FriendsTest : public popuptest::PopupTest {
 protected:
  // The wrapper is built over the member, so the tests can read resources.Friends directly to see
  // what the popup saved.
  FriendsTest() { PlayerData::DataResources = std::make_unique<PlayerResourcesDataWrapper>(resources); }
  // A test that answers with its own bodies puts the real routes back.
  ~FriendsTest() override { platform::SocialNetworkRoute::add_to(platform::EmbeddedServer::instance()); }

  // Opens the popup inside a frame and hands back a plain pointer, which is good until the popup
  // is closed or destroyed. Tests that close it call Open again for a new one.
  FriendListPopup* Open() {
    FriendListPopup* popup = nullptr;
    InFrame([&] { popup = FriendListPopup::Open(); });
    return popup;
  }
  // Steps are 0.02 s, so the default four make 0.08 s and the 40 used after closing popups make
  // 0.8 s.
  void Frames(int frames = 4) {
    for (int i = 0; i < frames; ++i) app.step(0.02f);
  }
  // The friends list answers these ids; names and pictures are not found.
  static void ListOnly(std::vector<std::string> ids) {
    // The handler runs long after this function has returned, so it holds its own copy of the ids.
    // Being a prefix route, it also receives the profile and picture requests, which is why it
    // looks at the path and answers 404 to anything but the friends list.
    platform::EmbeddedServer::instance().add_prefix_route(
        "social/graph/", [ids](const platform::EmbeddedServer::Request& request, engine::SchemeResponse& response) {
          if (request.url.path != "/social/graph/me/friends") {
            response.status = 404;
            return;
          }
          nlohmann::json data = nlohmann::json::array();
          for (const auto& id : ids) data.push_back({{"id", id}, {"name", id}});
          response.body = nlohmann::json{{"data", data}}.dump();
        });
  }

  PlayerResourcesData resources;
};

TEST_F(FriendsTest, AFriendListedTwiceOrAgainAfterARestartCountsOnce) {
  ListOnly({"sn-1", "sn-2", "sn-1"});
  FriendListPopup* popup = Open();
  popup->LogInSocialNetwork();
  Frames(6);
  // Rows follow the answer as it came, so the repeated id gets a third row, while the saved list
  // and the percentage count two different friends.
  EXPECT_THAT(popup->createdItems, SizeIs(3));
  EXPECT_THAT(resources.Friends, ElementsAre("sn-1", "sn-2"));
  EXPECT_EQ(popup->percentText->text, "2 %");
  // A new run forgets the log-in but not the save.
  popups().CloseAll();
  Frames(40);
  SocialNetworkModel::Reset();
  platform::SocialNetworkStandIn::instance().Reset();
  popup = Open();
  EXPECT_TRUE(popup->logInPanel->active_self());
  popup->LogInSocialNetwork();
  Frames(6);
  EXPECT_THAT(resources.Friends, ElementsAre("sn-1", "sn-2"));
  EXPECT_EQ(popup->countFriendText->text, "2");
}

TEST_F(FriendsTest, TheLogInFollowsTheScriptAndAFailedOrCancelledOneLeavesThePanel) {
  // The script holds three answers, split by a comma or a space, and each log-in takes the next:
  // cancel, fail, then ok.
  engine::Config::instance().load_text(R"({"SocialScript": "cancel, fail ok"})", "test settings");
  FriendListPopup* popup = Open();
  // The words just label the trace. The outcome comes from the script, so their order has to match
  // it.
  for (const char* expected : {"cancelled", "failed"}) {
    SCOPED_TRACE(expected);
    popup->LogInSocialNetwork();
    Frames();
    EXPECT_TRUE(popup->logInPanel->active_self());
    EXPECT_FALSE(SocialNetworkModel().IsLoggedIn());
  }
  popup->LogInSocialNetwork();
  Frames();
  EXPECT_FALSE(popup->logInPanel->active_self());
  EXPECT_TRUE(SocialNetworkModel().IsLoggedIn());
  // The config is a single shared instance, so the script would otherwise still be there for tests
  // that run later.
  engine::Config::instance().clear();
}

TEST_F(FriendsTest, TheInvitePanelClosesWhetherTheShareWorkedOrNot) {
  // Through the share sheet, whatever the player answers there.
  ASSERT_NE(ShareSheet::Get(), nullptr);
  // One answer for each pass of the loop below, taken in this order.
  engine::Config::instance().load_text(R"({"ShareScript": "shared 0.1, cancelled 0.1, failed 0.1"})", "test settings");
  for (int answer = 0; answer < 3; ++answer) {
    SCOPED_TRACE(answer);
    FriendListPopup* popup = Open();
    popup->OpenInvitePopup();
    popup->shareInvitePopup->ShareInvite();
    EXPECT_TRUE(popup->shareInvitePopup->game_object()->active_self()) << "until the answer";
    // Thirty steps of 0.02 s give 0.6 s for the scripted answer to arrive and the panel to close.
    Frames(30);
    EXPECT_FALSE(popup->shareInvitePopup->game_object()->active_self());
    popups().CloseAll();
    Frames(40);
  }
  engine::Config::instance().clear();
  // Without a sheet, through the social network's own share route.
  IShareSheet* sheet = ShareSheet::Get();
  // With no sheet set, the invite takes the other path, a request to "social/share". The old sheet
  // is kept in a local so that it can be set again at the end.
  ShareSheet::Set(nullptr);
  for (bool works : {true, false}) {
    SCOPED_TRACE(works);
    // The route is registered anew in each pass, with its own copy of the flag: first a body with
    // a post id, then status 500. The panel has to close after either.
    platform::EmbeddedServer::instance().add_route(
        "social/share", [works](const platform::EmbeddedServer::Request&, engine::SchemeResponse& response) {
          if (works)
            response.body = R"({"post_id":"p1"})";
          else
            response.status = 500;
        });
    FriendListPopup* popup = Open();
    popup->OpenInvitePopup();
    ASSERT_TRUE(popup->shareInvitePopup->game_object()->active_self());
    popup->shareInvitePopup->ShareInvite();
    EXPECT_TRUE(popup->shareInvitePopup->game_object()->active_self()) << "until the answer";
    Frames();
    EXPECT_FALSE(popup->shareInvitePopup->game_object()->active_self());
    popups().CloseAll();
    Frames(40);
  }
  ShareSheet::Set(sheet);
}

TEST_F(FriendsTest, AnswersAfterThePopupWentReachNothingAndBadBodiesChangeNothing) {
  FriendListPopup* popup = Open();
  Frames(3);
  popup->LogInSocialNetwork();
  // The popup goes while the log-in is still under way, so the answer comes back to find its
  // listener gone. The model still becomes logged in, but no friends are saved, since saving them
  // is left to the popup.
  engine::Object::destroy(popup->game_object());
  Frames(6);
  EXPECT_EQ(PopupSystem::Instance()->GetActivePopup<FriendListPopup>(), nullptr);
  EXPECT_TRUE(SocialNetworkModel().IsLoggedIn());
  EXPECT_TRUE(resources.Friends.empty()) << "no popup listed them";

  // A friends list whose entries have no id: logged, nothing listed.
  platform::EmbeddedServer::instance().add_prefix_route(
      "social/graph/", [](const platform::EmbeddedServer::Request&, engine::SchemeResponse& response) {
        response.body = R"({"data": [{"name": "no id"}]})";
      });
  // The model is still logged in from the first half, so this popup goes straight to the list and
  // asks for friends without a log-in call.
  popup = Open();
  Frames(6);
  EXPECT_FALSE(popup->logInPanel->active_self());
  EXPECT_TRUE(popup->createdItems.empty());
  EXPECT_TRUE(resources.Friends.empty());
  // One entry in the log shows that the bad answer was noticed and not taken for an empty friends
  // list.
  EXPECT_THAT(log.with("SOCIAL: an answer of the social network that is not what was asked for"), SizeIs(1));
  EXPECT_EQ(popup->myPanel->friendName->text, "You") << "the own profile had come before";
}

// Notes the graph requests it is asked for.
class RecordingSdk : public ISocialNetworkSdk {
 public:
  // Calls back from inside Api, before it returns, so a test using it needs no frames to pass. The
  // log-in and share calls drop their callbacks, so code that waits for those would wait forever.
  void Init() override {}
  void LogInWithReadPermissions(const std::vector<std::string>&, std::function<void(const SocialResult&)>) override {}
  void LogOut() override {}
  void Api(const std::string& query, std::function<void(const SocialResult&)> done) override {
    queries.push_back(query);
    SocialResult answer;
    answer.RawResult = R"({"name":"N"})";
    // A picture request is told apart by the end of its path and gets a 2 by 2 texture, while
    // other queries carry just the name.
    if (query.ends_with("/picture")) answer.Texture = engine::Texture::from_image(engine::Image(2, 2));
    done(answer);
  }
  void ShareLink(const std::string&, const std::string&, const std::string&,
                 std::function<void(const SocialResult&)>) override {}
  std::vector<std::string> queries;
};

TEST_F(FriendsTest, AFriendsIdGoesIntoTheRequestPathAsOneEncodedSegment) {
  RecordingSdk sdk;
  SocialNetworkSdk::Set(&sdk);
  // The id holds slashes, a question mark and an equals sign. Unencoded, it would change the path
  // and start a query; encoded, "/" is %2F, "?" is %3F and "=" is %3D, while the dots stay as they
  // are.
  auto player = Player::Create("a/../me/friends?x=1");
  EXPECT_THAT(sdk.queries, ElementsAre("/a%2F..%2Fme%2Ffriends%3Fx%3D1", "/a%2F..%2Fme%2Ffriends%3Fx%3D1/picture"));
  EXPECT_TRUE(player->HasReceivedData());
  std::string heard;
  // The data is already there, so a late subscriber is called at once, and with the raw id, not
  // the encoded one.
  player->SubscribeToPlayerData(
      [&](const std::string& id, const std::string& name, const engine::Texture&) { heard = id + " " + name; });
  EXPECT_EQ(heard, "a/../me/friends?x=1 N");
  // The SDK object is a local of this test, so the global pointer to it must be cleared before it
  // goes out of scope.
  SocialNetworkSdk::Set(nullptr);
}

}  // namespace
