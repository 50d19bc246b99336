/*
 * Checks how leaderboard scores are loaded, joined with player profiles, cached, posted and given
 * pictures. The manager's requests go to a fake set of boards that queues its answers, and nothing
 * comes back until the test calls Deliver, which makes the state between request and answer
 * visible. Score pages lead to profile requests, and the results land in a LeaderboardData that
 * the test owns. Pictures take another path: they are looked for over time, so those tests step
 * the clock. The profile cache is reached through static calls, so a board's key matters when a
 * test loads it more than once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/cloud/GamesLeaderboards.h"
#include "core/cloud/GamesServices.h"
#include "goals/leaderboards/LeaderboardData.h"
#include "goals/leaderboards/LeaderboardsManager.h"
#include "goals/leaderboards/LeaderboardsSpritesManager.h"
#include "platform/GamesServicesStandIn.h"

namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// A player's profile with a picture that can arrive late: the texture starts out empty and a test
// assigns it when it wants the image to be ready. Each call of image() is counted, even though the
// method is const, so tests can tell how often the picture was looked for.
class FakeProfile : public cloud::IUserProfile {
 public:
  FakeProfile(std::string id, std::string name, cloud::UserState state = cloud::UserState::Online)
      : id_(std::move(id)), name_(std::move(name)), state_(state) {}
  std::string userName() const override { return name_; }
  std::string id() const override { return id_; }
  bool isFriend() const override { return false; }
  cloud::UserState state() const override { return state_; }
  engine::Texture image() const override {
    ++looks;
    return picture;
  }
  engine::Texture picture;
  mutable int looks = 0;

 private:
  std::string id_, name_;
  cloud::UserState state_;
};

// The platform's boards, answering when the test delivers: a page for every load, a profile per id unless told.
class FakeBoards : public cloud::IGamesLeaderboards {
 public:
  // The post is recorded at once, in call order, while its success is reported at the next
  // delivery.
  void ReportScore(int64_t value, const std::string& key, std::function<void(bool)> done) override {
    posts.emplace_back(key, value);
    pending.push_back([done] { done(true); });
  }
  // Chooses the page by start position and copies it now, so changing page or ownPage later
  // affects new requests but not those already queued. The key and the requested row count don't
  // shape the answer; the count is just noted.
  void LoadScores(const std::string&, cloud::LeaderboardStart start, int rowCount, cloud::LeaderboardCollection,
                  cloud::LeaderboardTimeSpan, std::function<void(cloud::ScorePage)> done) override {
    ++pageRequests;
    rowCounts.push_back(rowCount);
    cloud::ScorePage answer = start == cloud::LeaderboardStart::PlayerCentered ? ownPage : page;
    pending.push_back([done, answer] { done(answer); });
  }
  // Answers with at most profilesPerAnswer profiles, taken from the front of the list. With five
  // ids and a limit of 3 it returns the first three, whatever was asked before.
  void LoadUsers(const std::vector<std::string>& ids,
                 std::function<void(std::vector<cloud::UserProfilePtr>)> done) override {
    ++userRequests;
    std::vector<cloud::UserProfilePtr> found;
    for (size_t i = 0; i < ids.size() && i < profilesPerAnswer; ++i) found.push_back(ProfileOf(ids[i]));
    pending.push_back([done, found] { done(found); });
  }
  cloud::UserProfilePtr LocalUserProfile() override { return ProfileOf(localId); }

  // Creates a profile on first use and then returns that same object, so a test can set the
  // picture or read the count on the very profile the manager was given.
  std::shared_ptr<FakeProfile> ProfileOf(const std::string& id) {
    auto& profile = profiles[id];
    if (!profile) profile = std::make_shared<FakeProfile>(id, "Name of " + id);
    return profile;
  }
  // Answers may queue new requests while they run, as a score page does when it asks for profiles.
  // The queue is therefore swapped out before it is walked, since adding to a vector during the
  // loop would invalidate it. The outer loop goes on until a round adds nothing, so one call plays
  // a whole chain of requests.
  void Deliver() {
    while (!pending.empty()) {
      auto now = std::exchange(pending, {});
      for (auto& answer : now) answer();
    }
  }

  cloud::ScorePage page{cloud::Status::Success, {}, std::nullopt};
  cloud::ScorePage ownPage{cloud::Status::Success, {}, std::nullopt};
  size_t profilesPerAnswer = 1000;
  std::string localId;
  std::map<std::string, std::shared_ptr<FakeProfile>> profiles;
  std::vector<std::pair<std::string, int64_t>> posts;
  std::vector<int> rowCounts;
  int pageRequests = 0;
  int userRequests = 0;
  std::vector<std::function<void()>> pending;
};

// PageOf(4) gives p1 to p4 with ranks 1 to 4 and scores 1000, 990, 980 and 970. PlayerScore stays
// unset, which for an own-row load means that the player has no entry.
cloud::ScorePage PageOf(int players, int firstRank = 1) {
  cloud::ScorePage page{cloud::Status::Success, {}, std::nullopt};
  for (int i = 0; i < players; ++i) page.Scores.push_back({"p" + std::to_string(i + 1), firstRank + i, 1000 - 10 * i});
  return page;
}

class LeaderboardsTest : public gametest::GameTest {
 protected:
  // The local id is read after the sign-in has had a frame to finish. The fake boards are then set
  // in place of the platform's, so requests made by the tests end up in their queue.
  LeaderboardsTest() {
    auto& services = platform::GamesServicesStandIn::instance();
    services.Activate();
    services.Authenticate({});
    app.step();
    boards.localId = services.LocalUserId();
    cloud::GamesLeaderboards::Set(&boards);
  }
  // Adding 0.02 repeatedly can end a hair below the target and cause one step too many. The small
  // margin prevents that, so Seconds(0.5) makes 25 steps.
  void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) app.step(0.02f);
  }

  FakeBoards boards;
};

TEST_F(LeaderboardsTest, APageOfFourScoresHasTenRowsWithFreePositionsAfterThePlayers) {
  boards.page = PageOf(4);
  auto data = std::make_shared<LeaderboardData>(3);
  auto manager = LeaderboardsManager::Create();
  int raised = 0;
  manager->OnLoadedPlayersScoresEvent.add([&] { ++raised; });
  manager->LoadPlayersScoreAndProfile("board", data);
  // Drops the test's one reference while the page request is still queued. The load must finish
  // and raise its event all the same, so the queued answer has to hold the manager.
  manager.reset();  // the answers keep it alive
  EXPECT_FALSE(data->playersLoadingStatus);
  boards.Deliver();
  ASSERT_TRUE(data->playersLoadingStatus);
  EXPECT_EQ(raised, 1);
  EXPECT_THAT(boards.rowCounts, ElementsAre(10));
  const auto rows = data->GetPlayersScores();
  ASSERT_THAT(rows, SizeIs(10));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i]->ProfileID, "p" + std::to_string(i + 1));
    EXPECT_EQ(rows[i]->Name, "Name of p" + std::to_string(i + 1));
    EXPECT_EQ(rows[i]->Rank, i + 1);
    EXPECT_EQ(rows[i]->Score, 1000 - 10 * i);
    EXPECT_TRUE(rows[i]->IsOnline);
  }
  // Four scores leave six of the ten rows to fill. They have rank -1 and an empty id, which sets
  // them apart from a real player whose score is 0.
  for (int i = 4; i < 10; ++i) {
    EXPECT_EQ(rows[i]->ProfileID, "");
    EXPECT_EQ(rows[i]->Name, "Free position");
    EXPECT_EQ(rows[i]->Rank, -1);
    EXPECT_EQ(rows[i]->Score, 0);
    EXPECT_FALSE(rows[i]->IsOnline);
  }
  // The own row has not come: the board is not loaded yet.
  EXPECT_FALSE(data->GetLoadingStatus());
  EXPECT_THAT(log.with("Leaderboard:  10 players datas are complited!"), SizeIs(1));
}

TEST_F(LeaderboardsTest, ThreeProfilesForFiveScoresAreAskedTwentyOneTimesAndTheRestAreAnonymous) {
  boards.page = PageOf(5);
  boards.profilesPerAnswer = 3;
  auto data = std::make_shared<LeaderboardData>();
  LeaderboardsManager::Create()->LoadPlayersScoreAndProfile("board", data);
  boards.Deliver();
  // Each answer covers three of the five ids, so the manager asks again until it gives up after 21
  // requests. One Deliver call plays all those rounds.
  EXPECT_EQ(boards.userRequests, 21);
  const auto rows = data->GetPlayersScores();
  ASSERT_THAT(rows, SizeIs(10));
  EXPECT_EQ(rows[2]->Name, "Name of p3");
  // A player without a profile keeps the id, rank and score from the page and loses just the name
  // and the online state.
  for (int i : {3, 4}) {
    EXPECT_EQ(rows[i]->Name, "Anonymous");
    EXPECT_EQ(rows[i]->ProfileID, "p" + std::to_string(i + 1));
    EXPECT_FALSE(rows[i]->IsOnline);
    EXPECT_EQ(rows[i]->Rank, i + 1);
    EXPECT_EQ(rows[i]->Score, 1000 - 10 * i);
  }
  // Only real profiles are cached.
  EXPECT_THAT(*LeaderboardsManager::GetCacheOfProfiles().GetProfilesFromLeaderboards("board"), SizeIs(3));
}

TEST_F(LeaderboardsTest, TheCacheServesABoardOnlyAboveAPageOfEntries) {
  struct Case {
    int cached;
    bool served;
  };
  for (Case c : {Case{10, false}, Case{11, true}}) {
    SCOPED_TRACE(c.cached);
    // Each case has its own key, so the profiles cached by the first can't count toward the
    // second.
    const std::string key = "board" + std::to_string(c.cached);
    boards.page = PageOf(c.cached);
    // This first load fills the cache. The load under test is the second one, which is why the
    // request count is noted in between.
    LeaderboardsManager::Create()->LoadPlayersScoreAndProfile(key, std::make_shared<LeaderboardData>());
    boards.Deliver();
    ASSERT_THAT(*LeaderboardsManager::GetCacheOfProfiles().GetProfilesFromLeaderboards(key), SizeIs(c.cached));
    const int before = boards.pageRequests;
    auto data = std::make_shared<LeaderboardData>();
    auto manager = LeaderboardsManager::Create();
    int raised = 0;
    manager->OnLoadedPlayersScoresEvent.add([&] { ++raised; });
    manager->LoadPlayersScoreAndProfile(key, data);
    // Served at once, without asking, or asked again.
    EXPECT_EQ(data->playersLoadingStatus, c.served);
    EXPECT_EQ(boards.pageRequests - before, c.served ? 0 : 1);
    boards.Deliver();
    EXPECT_EQ(raised, 1);
    // The cached board returns its 11 entries, more than the ten rows of a page, while the board
    // with 10 entries is loaded again and gives ten.
    EXPECT_THAT(data->GetPlayersScores(), SizeIs(c.served ? 11 : 10));
  }
}

// The own page holds a valid entry, so a request would have produced a row. With the id left
// empty, both kinds of load stop before they ask.
TEST_F(LeaderboardsTest, ABoardWhosePlayerIdIsEmptyNeverLoadsItsOwnRow) {
  boards.ownPage = PageOf(1);
  boards.ownPage.PlayerScore = boards.ownPage.Scores.front();
  auto data = std::make_shared<LeaderboardData>();
  auto manager = LeaderboardsManager::Create();
  manager->LoadPlayerScoreAndProfile("board", data);
  manager->LoadPlayerScore("board", data);
  boards.Deliver();
  EXPECT_EQ(boards.pageRequests, 0);
  EXPECT_FALSE(data->currentPlayerLoadingStatus);
  EXPECT_EQ(data->GetCurrentPlayerScores(), nullptr);
}

TEST_F(LeaderboardsTest, ScoresArePostedTruncatedTowardZero) {
  struct Case {
    double posted;
    int64_t reported;
  };
  // The cases tell truncation from its neighbours: rounding would make 10000.99 into 10001, and
  // rounding down would make -3.7 into -4.
  for (Case c : {Case{10000.99, 10000}, Case{-3.7, -3}, Case{0.4, 0}, Case{12, 12}})
    LeaderboardsManager::UpdateLeaderboard("board", c.posted);
  boards.Deliver();
  EXPECT_THAT(boards.posts,
              ElementsAre(std::pair<std::string, int64_t>{"board", 10000}, std::pair<std::string, int64_t>{"board", -3},
                          std::pair<std::string, int64_t>{"board", 0}, std::pair<std::string, int64_t>{"board", 12}));
  EXPECT_THAT(log.with("Leaderboard board: Score updating is finished - True"), SizeIs(4));
}

TEST_F(LeaderboardsTest, TheOwnRowCarriesTheLocalProfileAndItsRankOrNothingWhenThePlayerNeverPosted) {
  // A page without the player's entry is a failed load: no row, no event.
  auto data = std::make_shared<LeaderboardData>();
  data->PlayerId = boards.localId;
  auto manager = LeaderboardsManager::Create();
  int raised = 0;
  manager->OnLoadedPlayerScoreEvent.add([&] { ++raised; });
  // The page reports success but has no PlayerScore, so a good status alone must not count as a
  // loaded row.
  boards.ownPage = PageOf(0);
  manager->LoadPlayerScoreAndProfile("board", data);
  boards.Deliver();
  EXPECT_FALSE(data->currentPlayerLoadingStatus);
  EXPECT_EQ(raised, 0);

  // The same manager and data are used again, so the earlier failure must not block a later load,
  // and the handler added above is still heard.
  boards.ownPage.Scores = {{boards.localId, 57, 321}};
  boards.ownPage.PlayerScore = boards.ownPage.Scores.front();
  manager->LoadPlayerScoreAndProfile("board", data);
  boards.Deliver();
  ASSERT_TRUE(data->currentPlayerLoadingStatus);
  EXPECT_EQ(raised, 1);
  const LeaderboardItemPtr own = data->GetCurrentPlayerScores();
  EXPECT_EQ(own->ProfileID, boards.localId);
  EXPECT_EQ(own->Name, "Name of " + boards.localId);
  EXPECT_EQ(own->Rank, 57);
  EXPECT_EQ(own->Score, 321);
  EXPECT_TRUE(own->IsCurrentPlayer);
  // The rank-only load: a free-position row that knows its rank and whose it is.
  data->PlayerId = "someone else";
  // The answer still belongs to the local player while the data now names another, so the row must
  // not be marked as the current player's.
  manager->LoadPlayerScore("board", data);
  boards.Deliver();
  EXPECT_EQ(data->GetCurrentPlayerScores()->Name, "Free position");
  EXPECT_EQ(data->GetCurrentPlayerScores()->Rank, 57);
  EXPECT_FALSE(data->GetCurrentPlayerScores()->IsCurrentPlayer);
}

TEST_F(LeaderboardsTest, AFailedRankLoadDropsItsHandlersSoALaterLoadNeverRunsThem) {
  auto data = std::make_shared<LeaderboardData>();
  data->PlayerId = boards.localId;
  boards.ownPage = {cloud::Status::NetworkError, {}, std::nullopt};
  auto failing = LeaderboardsManager::Create();
  int heard = 0;
  failing->OnLoadedPlayerScoreEvent.add([&] { ++heard; });
  failing->LoadPlayerScore("board", data);
  boards.Deliver();
  EXPECT_THAT(log.with("Leaderboard board: Fail loading a player  - NetworkError"), SizeIs(1));
  boards.ownPage = {cloud::Status::Success, {{boards.localId, 2, 50}}, cloud::ScoreEntry{boards.localId, 2, 50}};
  // The same manager loads again, this time with a good page. The row arrives, yet heard stays 0,
  // because the failure removed the handler. A second manager loads the same board as well and
  // must not reach that handler either.
  failing->LoadPlayerScore("board", data);
  LeaderboardsManager::Create()->LoadPlayerScore("board", data);
  boards.Deliver();
  EXPECT_TRUE(data->currentPlayerLoadingStatus);
  EXPECT_EQ(heard, 0);
}

TEST_F(LeaderboardsTest, AnswersForADroppedBoardReachNothing) {
  boards.page = PageOf(3);
  boards.ownPage = {cloud::Status::Success, {{boards.localId, 1, 5}}, cloud::ScoreEntry{boards.localId, 1, 5}};
  auto data = std::make_shared<LeaderboardData>();
  data->PlayerId = boards.localId;
  std::weak_ptr<LeaderboardData> watch = data;
  auto manager = LeaderboardsManager::Create();
  int raised = 0;
  manager->OnLoadedPlayerScoreEvent.add([&] { ++raised; });
  manager->LoadPlayersScoreAndProfile("board", data);
  manager->LoadPlayerScoreAndProfile("board", data);
  // The requests are still queued here, so the expired pointer shows that they don't own the data.
  // The manager itself stays alive, which leaves the missing data as the reason that no event is
  // raised.
  data.reset();
  EXPECT_TRUE(watch.expired());
  boards.Deliver();
  EXPECT_EQ(raised, 0);
}

TEST_F(LeaderboardsTest, RowsOfOnePlayerShareOnePictureLoadAndALaterRowGetsItAtOnce) {
  auto profile = boards.ProfileOf("p1");
  // Both rows are made before the picture exists. The second joins the load that the first one
  // started, as the single log entry shows.
  const auto first = LeaderboardsManager::GeneratePlayerData({"p1", 1, 10}, profile);
  const auto second = LeaderboardsManager::GeneratePlayerData({"p1", 1, 10}, profile);
  const engine::Texture creature = first->Avatar.texture;
  EXPECT_THAT(log.with("Leaderboard: start loading image for player p1"), SizeIs(1));
  // Time passes with the profile's picture still empty, and the row must keep its first avatar and
  // not take the empty texture.
  Seconds(0.5);
  EXPECT_EQ(first->Avatar.texture, creature);
  // The picture is wider than it is high, so the width of 16 checked below shows that the sprite
  // covers the new picture and not the old avatar's area.
  profile->picture = engine::Texture::from_image(engine::Image(16, 8, {1, 2, 3, 255}));
  Seconds(0.3);
  EXPECT_EQ(first->Avatar.texture, profile->picture);
  EXPECT_EQ(second->Avatar.texture, profile->picture);
  EXPECT_EQ(first->Avatar.pixel_rect().width, 16);
  EXPECT_EQ(first->Avatar.pivot, (engine::Vector2{0, 0}));
  // Counted after the load has finished: a third row gets the finished picture without another
  // look at the profile.
  const int looks = profile->looks;
  const auto third = LeaderboardsManager::GeneratePlayerData({"p1", 1, 10}, profile);
  EXPECT_EQ(third->Avatar.texture, profile->picture);
  EXPECT_EQ(profile->looks, looks);
  EXPECT_THAT(log.with("Leaderboard: Loading image for player p1 is finished!"), SizeIs(1));
}

TEST_F(LeaderboardsTest, APictureThatNeverComesIsLookedForFifteenTimesThenDropped) {
  auto profile = boards.ProfileOf("p2");
  const auto row = LeaderboardsManager::GeneratePlayerData({"p2", 4, 10}, profile);
  // A copy, because the row's own sprite would be replaced if a picture came.
  const engine::Sprite creature = row->Avatar;
  Seconds(4);
  // The count stands at exactly 15 after 4 s, and together with IsLoading being false this shows
  // that the search has ended and is not just between two looks.
  EXPECT_EQ(profile->looks, 15);
  EXPECT_EQ(row->Avatar.texture, creature.texture);
  EXPECT_FALSE(LeaderboardsSpritesManager::Instance().IsLoading("p2"));
  EXPECT_THAT(log.with("Leaderboard: Hard break loading image for player p2"), SizeIs(1));
  // A new request starts again.
  LeaderboardsManager::GeneratePlayerData({"p2", 4, 10}, profile);
  // Giving up isn't remembered against the player, so a later row can still get a picture that has
  // become ready since.
  EXPECT_TRUE(LeaderboardsSpritesManager::Instance().IsLoading("p2"));
}

}  // namespace
