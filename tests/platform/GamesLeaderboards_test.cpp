#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "engine/services/Config.h"
#include "platform/EmbeddedServer.h"
#include "platform/GamesLeaderboardsRoute.h"
#include "platform/GamesLeaderboardsStandIn.h"
#include "platform/GamesServicesStandIn.h"

namespace {

using ::testing::SizeIs;

class GamesLeaderboardsTest : public gametest::GameTest {
 protected:
  GamesLeaderboardsTest() {
    auto& services = platform::GamesServicesStandIn::instance();
    services.Activate();
    services.Authenticate({});
    // The sign-in is answered on a frame, so the player's id is read after this step.
    app.step();
    player = services.LocalUserId();
  }
  // A test that answers with bodies of its own puts the real routes back.
  ~GamesLeaderboardsTest() override { platform::GamesLeaderboardsRoute::add_to(platform::EmbeddedServer::instance()); }

  void Frames(int frames = 3) {
    // A fixed step of 0.02 s makes frame counts into times: 50 frames are one second, which the
    // picture delay below relies on.
    for (int i = 0; i < frames; ++i) app.step(0.02f);
  }
  cloud::ScorePage Page(const std::string& key, cloud::LeaderboardStart start, int rows) {
    std::optional<cloud::ScorePage> answer;
    boards().LoadScores(key, start, rows, cloud::LeaderboardCollection::Public, cloud::LeaderboardTimeSpan::AllTime,
                        [&](cloud::ScorePage page) { answer = std::move(page); });
    // The loop ends at the first answer or after ten frames. No answer gives a default page here
    // and false in Post(), so a test fails instead of hanging.
    for (int i = 0; i < 10 && !answer; ++i) Frames(1);
    return answer.value_or(cloud::ScorePage{});
  }
  bool Post(const std::string& key, int64_t value) {
    std::optional<bool> answer;
    boards().ReportScore(value, key, [&](bool success) { answer = success; });
    for (int i = 0; i < 10 && !answer; ++i) Frames(1);
    return answer.value_or(false);
  }
  static platform::GamesLeaderboardsStandIn& boards() { return platform::GamesLeaderboardsStandIn::instance(); }

  std::string player;
};

TEST_F(GamesLeaderboardsTest, ABoardIsSeededWithCompetitorsAndKeepsThePlayersBestWithTiesToTheEarlier) {
  const auto top = Page("glimmora_all_events", cloud::LeaderboardStart::TopScores, 10);
  ASSERT_EQ(top.Result, cloud::Status::Success);
  ASSERT_THAT(top.Scores, SizeIs(10));
  // Reading a board seeds it but does not enter the player, who has no score until the first post.
  EXPECT_FALSE(top.PlayerScore);
  for (size_t i = 0; i < top.Scores.size(); ++i) {
    EXPECT_EQ(top.Scores[i].Rank, static_cast<int>(i) + 1);
    EXPECT_TRUE(top.Scores[i].PlayerId.starts_with("rival-"));
    // Equal neighbours are allowed, since ties are ranked by the order of posting.
    if (i > 0) {
      EXPECT_GE(top.Scores[i - 1].Value, top.Scores[i].Value);
    }
  }
  // The player's 0 goes in last among the 30 competitors.
  ASSERT_TRUE(Post("glimmora_all_events", 0));
  auto own = Page("glimmora_all_events", cloud::LeaderboardStart::PlayerCentered, 1);
  ASSERT_TRUE(own.PlayerScore);
  EXPECT_EQ(own.PlayerScore->PlayerId, player);
  // 30 competitors are ahead of the 0, which makes the player number 31.
  EXPECT_EQ(own.PlayerScore->Rank, 31);
  EXPECT_EQ(own.Scores.front().PlayerId, player);
  // A post keeps the best; a tie ranks the earlier post first.
  const auto tenth = top.Scores[9];
  // The player now equals the tenth competitor, who was there earlier and stays ahead, so the rank
  // is 11. The 3 posted next is lower and changes neither value nor rank.
  ASSERT_TRUE(Post("glimmora_all_events", tenth.Value));
  ASSERT_TRUE(Post("glimmora_all_events", 3));
  own = Page("glimmora_all_events", cloud::LeaderboardStart::PlayerCentered, 1);
  EXPECT_EQ(own.PlayerScore->Value, tenth.Value);
  EXPECT_EQ(own.PlayerScore->Rank, 11);
  // The same board again, after a new start of the game, as the file keeps it.
  const auto stored = nlohmann::json::parse(std::ifstream(platform::GamesLeaderboardsRoute::File()));
  // The 30 competitors and one entry for the player: three posts did not add three rows.
  EXPECT_THAT(stored["boards"]["glimmora_all_events"], SizeIs(31));
}

TEST_F(GamesLeaderboardsTest, ProfilesComeWithNamesAndFourInFivePicturesHalfASecondLater) {
  std::vector<std::string> ids;
  for (int i = 1; i <= 10; ++i) ids.push_back("rival-" + std::to_string(i));
  // An unknown id is left out of the answer, so eleven ids give ten profiles.
  ids.push_back("nobody");
  std::vector<cloud::UserProfilePtr> profiles;
  boards().LoadUsers(ids, [&](std::vector<cloud::UserProfilePtr> found) { profiles = std::move(found); });
  Frames(2);
  ASSERT_THAT(profiles, SizeIs(10));
  EXPECT_EQ(profiles[0]->userName(), "StarHopper");
  EXPECT_EQ(profiles[0]->state(), cloud::UserState::Offline);
  EXPECT_EQ(profiles[1]->state(), cloud::UserState::Online);
  Frames(20);  // 0.4 s
  // 22 frames, or 0.44 s, have passed since the request. The names are there already, but the
  // pictures are still to come.
  EXPECT_FALSE(profiles[0]->image().valid());
  // Ten more frames make 0.64 s, past the half second.
  Frames(10);
  for (size_t i = 0; i < profiles.size(); ++i) {
    SCOPED_TRACE(profiles[i]->id());
    // Profile i belongs to rival i + 1, so rival-5 and rival-10 (i = 4 and 9) have no picture and
    // the other eight do.
    EXPECT_EQ(profiles[i]->image().valid(), (i + 1) % 5 != 0);
  }
  EXPECT_EQ(profiles[0]->image().width(), 128);
  // The local player's own profile, with a picture of its own.
  auto local = boards().LocalUserProfile();
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->id(), player);
  EXPECT_EQ(local->userName(), "You");
  // The player's picture has a delay of its own, counted from the call above; 35 frames are 0.7 s.
  Frames(35);
  EXPECT_TRUE(local->image().valid());
}

TEST_F(GamesLeaderboardsTest, AKeyWithRouteCharactersStaysOneBoardName) {
  // Put into a URL as it stands, this key would break apart: `?` and `&` would begin new
  // parameters and `#` would cut off the rest. It has to be escaped on the way out and restored by
  // the route.
  const std::string key = "a/b?board=x&player=y#z";
  ASSERT_TRUE(Post(key, 77));
  const auto stored = nlohmann::json::parse(std::ifstream(platform::GamesLeaderboardsRoute::File()));
  ASSERT_TRUE(stored["boards"].contains(key));
  // A single board proves that no part of the key, such as "x" or "a", was taken for a board name.
  EXPECT_THAT(stored["boards"], SizeIs(1));
  EXPECT_EQ(Page(key, cloud::LeaderboardStart::PlayerCentered, 1).PlayerScore->Value, 77);
}

TEST_F(GamesLeaderboardsTest, AnUnreadableStoreIsKeptAsideAndTheBoardsSeededAnew) {
  const auto file = platform::GamesLeaderboardsRoute::File();
  std::filesystem::create_directories(file.parent_path());
  // The JSON stops in the middle of an entry. Asking for a page is enough to have the file set
  // aside and board "x" seeded with competitors again.
  std::ofstream(file) << "{\"boards\": {\"x\": [ {\"player\": 5";
  const auto top = Page("x", cloud::LeaderboardStart::TopScores, 10);
  EXPECT_EQ(top.Result, cloud::Status::Success);
  EXPECT_THAT(top.Scores, SizeIs(10));
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().starts_with("leaderboards.json.corrupt-")) {
      ++kept;
      std::ifstream in(entry.path());
      // The copy keeps the unreadable text unchanged, so it can still be looked into.
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"boards\": {\"x\": [ {\"player\": 5");
    }
  EXPECT_EQ(kept, 1);
  EXPECT_THAT(log.with("LEADERBOARDS: the leaderboards store is unreadable; kept as leaderboards.json.corrupt-"),
              SizeIs(1));
}

TEST_F(GamesLeaderboardsTest, BodiesThatAreNotWhatTheyShouldBeAreFailuresOrNoPicture) {
  auto& server = platform::EmbeddedServer::instance();
  server.add_route("gameservices/leaderboards/page",
                   [](const platform::EmbeddedServer::Request&, engine::SchemeResponse& response) {
                     // Valid JSON with a rank that is text instead of a number: the whole page
                     // counts as failed, not just the entry.
                     response.body = R"({"scores":[{"player":"rival-1","rank":"first"}]})";
                   });
  server.add_route("gameservices/players",
                   [](const platform::EmbeddedServer::Request&, engine::SchemeResponse& response) {
                     response.body = R"({"players":[{"id":"rival-1","name":"A","picture":true}]})";
                   });
  // The profile promises a picture, but the body holds six bytes that do not decode to an image.
  // The profile itself is still delivered, without a picture.
  server.add_route("gameservices/players/picture", [](const platform::EmbeddedServer::Request&,
                                                      engine::SchemeResponse& response) { response.body = "GIF89a"; });
  EXPECT_EQ(Page("x", cloud::LeaderboardStart::TopScores, 10).Result, cloud::Status::InternalError);
  EXPECT_THAT(log.with("LEADERBOARDS: a score page that is not a list of scores"), SizeIs(1));
  std::vector<cloud::UserProfilePtr> profiles;
  boards().LoadUsers({"rival-1"}, [&](std::vector<cloud::UserProfilePtr> found) { profiles = std::move(found); });
  // 40 frames are 0.8 s, enough for the names and the delayed picture request.
  Frames(40);
  ASSERT_THAT(profiles, SizeIs(1));
  EXPECT_FALSE(profiles[0]->image().valid());
  EXPECT_THAT(log.with("LEADERBOARDS: a player's picture is not a picture"), SizeIs(1));
  // Signed out, nothing is asked.
  platform::GamesServicesStandIn::instance().Reset();
  // The replaced page route is still in place and would lead to InternalError; NotSignedIn shows
  // that the sign-in is checked before its answer counts.
  EXPECT_EQ(Page("x", cloud::LeaderboardStart::TopScores, 10).Result, cloud::Status::NotSignedIn);
  EXPECT_FALSE(Post("x", 1));
  EXPECT_EQ(boards().LocalUserProfile(), nullptr);
}

TEST_F(GamesLeaderboardsTest, AFolderInTheStoresPlaceIsKeptAsideAndTheBoardsStartAnew) {
  const auto file = platform::GamesLeaderboardsRoute::File();
  std::filesystem::create_directories(file);
  std::ofstream(file / "inside") << "someone's file";
  // The first post has to move the folder away and write a regular file in its place, all within
  // one call.
  ASSERT_TRUE(Post("x", 5)) << "not a failure run after run";
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().starts_with("leaderboards.json.corrupt-")) {
      ++kept;
      EXPECT_TRUE(std::filesystem::exists(entry.path() / "inside"));
    }
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(Page("x", cloud::LeaderboardStart::PlayerCentered, 1).PlayerScore->Value, 5);
}

TEST_F(GamesLeaderboardsTest, AnOrderCounterAtItsEndIsRenumberedAndTiesStillRankTheEarlierFirst) {
  const auto file = platform::GamesLeaderboardsRoute::File();
  std::filesystem::create_directories(file.parent_path());
  // The counter stands at the largest int64 value, so it cannot be raised for another post.
  // rival-1 has the lower order and so the earlier post, although it comes second in the file; its
  // place in the array must not decide the tie.
  std::ofstream(file) << R"({"boards": {"y": [{"player": "rival-2", "value": 10, "order": 9223372036854775806},
                                              {"player": "rival-1", "value": 10, "order": 9223372036854775805}]},
                             "next": 9223372036854775807})";
  ASSERT_TRUE(Post("y", 10));
  const auto top = Page("y", cloud::LeaderboardStart::TopScores, 3);
  ASSERT_THAT(top.Scores, SizeIs(3));
  EXPECT_EQ(top.Scores[0].PlayerId, "rival-1");
  EXPECT_EQ(top.Scores[1].PlayerId, "rival-2");
  EXPECT_EQ(top.Scores[2].PlayerId, player) << "the latest of three equal scores";
  const auto stored = nlohmann::json::parse(std::ifstream(file));
  // With three entries on the board the counter ends at 4, far from its limit, and the order among
  // the older entries has survived the renumbering.
  EXPECT_EQ(stored["next"], 4);
}

}  // namespace
