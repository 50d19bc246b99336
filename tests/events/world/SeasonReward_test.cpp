#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/CatsLifeZone.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/cloud/GamesLeaderboards.h"
#include "core/cloud/GamesServices.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/links/LinkList.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/time/SynchronizedTime.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "core/wrappers/PlayerProgressDataWrapper.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/resources/AssetBundle.h"
#include "engine/services/Config.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/IRewardSeasonManager.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "events/world/reward/EndEventResults.h"
#include "events/world/reward/EventEndSeasonPopup.h"
#include "events/world/reward/RewardSeasonManager.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/popups/DownloadingAssetsPopup.h"
#include "planets/SpaceMapServices.h"
#include "platform/ShareDialog.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

// A finished season paid out in the running game: the score posted, then the player's place read back, the
// diamonds by tier and the reward planet, the save, the planet's callback and the end-season popup.
namespace {

using gametest::GameDriver;
namespace fs = std::filesystem;

// The games services' boards, answering when the test delivers: every post, and the player's own row.
class Boards : public cloud::IGamesLeaderboards {
 public:
  // The post is recorded at once but its answer is only queued, so the caller sees nothing come
  // back until the test delivers.
  void ReportScore(int64_t value, const std::string& key, std::function<void(bool)> done) override {
    posts.emplace_back(key, value);
    trail.push_back("post " + key);
    pending.push_back([this, done, key] {
      // Written before done runs, because done may ask for the own row straight away. The other
      // order would put "own row" ahead of "posted" in the trail.
      trail.push_back("posted " + key);
      // postSucceeds is read when the answer is delivered, not when the score was posted, so it
      // must keep its value until then.
      done(postSucceeds);
    });
  }
  void LoadScores(const std::string& key, cloud::LeaderboardStart start, int, cloud::LeaderboardCollection,
                  cloud::LeaderboardTimeSpan, std::function<void(cloud::ScorePage)> done) override {
    // A request that is not centred on the player gets no answer at all: its callback is dropped
    // and leaves no trace in the trail.
    if (start != cloud::LeaderboardStart::PlayerCentered) return;
    trail.push_back("own row " + key);
    // The row is built when it is asked for, so ownId and rank must be set before the delivery
    // that triggers the request. Changing them afterwards does not alter a row already queued.
    cloud::ScorePage page{cloud::Status::Success, {}, cloud::ScoreEntry{ownId.empty() ? localId : ownId, rank, 0}};
    pending.push_back([done, page] { done(page); });
  }
  // The callback is dropped, so code that waits for user profiles would wait forever here.
  void LoadUsers(const std::vector<std::string>&, std::function<void(std::vector<cloud::UserProfilePtr>)>) override {}
  cloud::UserProfilePtr LocalUserProfile() override { return nullptr; }

  // One round of answers: those asked for meanwhile wait for the next.
  void DeliverOnce() {
    // The queue is swapped for an empty one before the answers run. An answer that queues a new
    // request therefore neither disturbs this loop nor is answered in the same round.
    for (auto& answer : std::exchange(pending, {})) answer();
  }
  // Runs rounds until nothing is waiting. A normal reward takes two: the post's answer, which asks
  // for the own row, then the row itself.
  void Deliver() {
    while (!pending.empty()) DeliverOnce();
  }
  // Each comparison adds 1 or 0, so this counts the posts to one board over the whole life of the
  // test, not since the last reward.
  int PostsTo(const std::string& key) const {
    int count = 0;
    for (const auto& post : posts) count += post.first == key;
    return count;
  }

  // Filled in by Start from the games services, so that a row carrying it passes for the player's
  // own.
  std::string localId;
  // The id the own row answers with (the local player's when empty).
  std::string ownId;
  // The place as the board counts it, from 1. The save keeps it minus one, so 4 here becomes Rank
  // 3 there; 0 or less stands for a row without a place.
  int rank = 1;
  bool postSucceeds = true;
  std::vector<std::pair<std::string, int64_t>> posts;
  // Requests and post answers in the order they happened, which the separate list of posts cannot
  // show.
  std::vector<std::string> trail;
  // Answers not yet given, in the order they were asked for.
  std::vector<std::function<void()>> pending;
};

// WorldOfRaptors: its first season, then one that starts at the short season's second (16.8.2019).
constexpr const char* ShortSeasonSchedule = "r0,1.8.2019,15.8.2019\nr1,16.8.2019,31.8.2019";

// Tests follow one order: Start, LoadArt, Joined, Reward, then Deliver. Art comes before the
// reward because the end-season popup otherwise opens a download as well.
class SeasonRewardTest : public ::testing::Test {
 protected:
  SeasonRewardTest() { engine::Log::set_echo(false); }
  ~SeasonRewardTest() override { engine::Log::set_echo(true); }

  // The game with fixed schedules, every season of them over; BugsWorld has twelve.
  void Start(const std::string& raptors = ShortSeasonSchedule) {
    // The schedule files and the setting that points to them must be in place before StartGame,
    // since the wait below needs seasons read from them.
    const fs::path folder = game.DataFolder() / "schedules";
    fs::create_directories(folder);
    std::ofstream(folder / "WorldOfRaptors.txt") << raptors;
    std::ofstream bugs(folder / "BugsWorld.txt");
    // Two-day seasons back to back: i = 0 gives "b0,1.1.2019,2.1.2019" and i = 11 gives
    // "b11,23.1.2019,24.1.2019".
    for (int i = 0; i < 12; ++i) bugs << "b" << i << "," << 1 + 2 * i << ".1.2019," << 2 + 2 * i << ".1.2019\n";
    bugs << "b12,1.1.2020,31.12.2099\n";  // still running
    // Closing writes out what the stream still buffers before the game reads the file. The
    // raptors' stream is a temporary and closes at the end of its own statement.
    bugs.close();
    engine::Config::instance().load_text(R"({"SeasonSchedulesFolder": ")" + folder.string() + R"("})", "test settings");
    ASSERT_TRUE(game.StartGame());
    ASSERT_TRUE(game.RunUntil(
        [] {
          // A season manager may not exist yet while the game starts, so a null one counts as not
          // ready instead of being dereferenced.
          auto inited = [](TypeGameEvent type) {
            ISeasonManager* manager = GameEventSystem::GetSeasonManager(type);
            return manager && manager->GetActualSeason();
          };
          return SocialServicesInitializer::IsAuthenticated() && SynchronizedTime::IsTimeSynced &&
                 inited(TypeGameEvent::WorldOfRaptors) && inited(TypeGameEvent::BugsWorld);
        },
        1200));
    // Read after the wait because the player is signed in only by then. The test's boards then
    // replace the real ones for each later post and row.
    boards.localId = cloud::GamesServices::Get()->LocalUserId();
    cloud::GamesLeaderboards::Set(&boards);
  }
  // The world's art, as after the world was opened once.
  static void LoadArt(const char* world = "WorldOfRaptors") {
    // The bundle is read from the source tree under the name "events/" plus the world, so no
    // download takes part.
    auto bundle = engine::AssetBundle::load_from_path(fs::path(GLIMMORA_SOURCE_DIR) / "assets/bundles/events" / world,
                                                      std::string("events/") + world);
    ASSERT_NE(bundle, nullptr);
    ASSERT_NE(EventAssetsDB::InitializeFromBundle(*bundle), nullptr);
  }

  static EventDataWrapper& World(TypeGameEvent type) {
    return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
  }
  // A season the player joined, with that score, waiting for its reward.
  static void Joined(TypeGameEvent type, int id, double score) {
    EventDataWrapper& world = World(type);
    // The entry goes straight into the save's list with Unrewarded as its rank, bypassing the
    // game's own way of joining. LoadUnrewardedScore has to follow the push, as the wrapper took
    // no part in it.
    world.GetSeasonDatas()->push_back({0, id, SeasonData::Unrewarded, score});
    world.LoadUnrewardedScore();
  }
  // The season must have been joined before, as the result is dereferenced without a check.
  static SeasonData& Season(TypeGameEvent type, int id) { return *World(type).GetSeasonData(id); }
  // The key comes from the schedule, not from the save, so the id must be one the schedule lists.
  // The test with an unlisted season counts posts as a whole for that reason.
  static std::string Key(TypeGameEvent type, int id) {
    return GameEventSystem::GetSeasonManager(type)->GetSeason(id)->LeaderboardKey;
  }
  // As the world's event planet asks.
  void Reward(TypeGameEvent type) {
    // The callback notes the rank of the last season in the list, which works because tests reward
    // the season they joined last. A noted rank of Unrewarded would mean the callback ran before
    // the save was updated.
    GameEventSystem::GetGameEventControllerAs<IRewardSeasonManager>(type)->Reward([this, type] {
      ++callbacks;
      ranksSeenByCallback.push_back(World(type).GetSeasonDatas()->back().Rank);
    });
  }
  // Null when the controller handed out is a template that was never started.
  static RewardSeasonManager* Manager(TypeGameEvent type) {
    return GameEventSystem::GetGameEventControllerAs<EventWorldController>(type)->GetRewardSeasonManager();
  }
  static double Diamonds() { return static_cast<double>(PlayerData::DataResources->Diamonds()); }
  // Diamonds put into the safe (it shows them multiplied).
  static double Safe() {
    // Dividing by the multiplier brings the safe back to plain diamonds, so a reward of 80 reads
    // as 80 more. The cast comes first to keep the division from cutting off a fraction.
    return static_cast<double>(PlayerData::DataResources->DiamondsInSafe()) /
           PlayerResourcesDataWrapper::DiamondSafeMultiplier;
  }
  // The reward planets used in these tests are 5 for BugsWorld, 6 for Ocean, 7 for WorldOfRaptors
  // and 8 for Avian.
  static bool HasPlanet(int id) { return PlayerData::DataPlanets->IsPlanetCreated(id); }
  // Null when no such popup is open. The pointer is of no use once the popup has closed, so tests
  // ask again after each reward.
  EventEndSeasonPopup* Popup() { return game.Popup<EventEndSeasonPopup>(); }
  // The player closes it with its cross.
  void ClosePopup() {
    game.Seconds(0.6);
    ASSERT_TRUE(game.Click(game.InPopup<EventEndSeasonPopup>("Close")));
    // Waiting until it is gone keeps the next reward's checks and clicks from landing on the old
    // popup.
    ASSERT_TRUE(game.RunUntil([&] { return Popup() == nullptr; }, 120));
  }

  // Declared ahead of the game, so it is built before it and destroyed after it.
  gametest::LogLines log;
  GameDriver game;
  Boards boards;
  int callbacks = 0;
  // One entry per callback, holding the stored rank at that moment; it shows whether the season
  // was settled before the caller was told.
  std::vector<int> ranksSeenByCallback;
};

TEST_F(SeasonRewardTest, ATenThousandPointSeasonStoresItsPlaceAndPaysEightyDiamondsAndThePlanetWithACreature) {
  Start();
  LoadArt();
  Joined(TypeGameEvent::WorldOfRaptors, 0, 10000);
  boards.rank = 4;
  // Later checks compare with these starting amounts, so they do not depend on what a new player
  // owns.
  const double diamonds = Diamonds(), safe = Safe();
  const uint32_t saves = PlayerData::GetCountSaves();
  double added = 0;
  PlayerData::DataResources->AddMoneyEvent.add(this, [&](double count, TypeMoney type) {
    // Summed rather than overwritten, so an event raised twice for one reward would show as 160.
    if (type == TypeMoney::Diamond) added += count;
  });
  // A planet already owned is not given again, so the checks below would prove nothing without
  // this.
  ASSERT_FALSE(HasPlanet(7));

  Reward(TypeGameEvent::WorldOfRaptors);
  // Checked before any delivery: the post leaves within the request itself.
  EXPECT_EQ(boards.posts,
            (std::vector<std::pair<std::string, int64_t>>{{Key(TypeGameEvent::WorldOfRaptors, 0), 10000}}));
  boards.Deliver();

  EXPECT_EQ(Season(TypeGameEvent::WorldOfRaptors, 0).Rank, 3) << "the place minus one";
  EXPECT_EQ(Diamonds(), diamonds + 80);
  EXPECT_EQ(Safe(), safe + 80) << "the same amount into the safe";
  EXPECT_EQ(added, 80) << "with the money-added event";
  ASSERT_TRUE(HasPlanet(7));
  EXPECT_TRUE(PlayerData::DataProgress->CreatureCollection().IsCreatureInCollection(0, TypeRace::Dragons));
  const auto& creatures = PlayerData::DataPlanets->GetPlanet(7)->GetData().PlanetResourceData.Cretures;
  ASSERT_EQ(creatures.size(), 1u);
  EXPECT_EQ(creatures[0]->Id, 0);
  EXPECT_FALSE(creatures[0]->IsShowedLight);
  // The running game has a board area, so the creature is placed at once. The last test in the
  // file covers the case where there is none.
  const engine::Vector2 centre = CatsLifeZone::GetCenterOfZone();
  ASSERT_NE(creatures[0]->Position, nullptr);
  EXPECT_FLOAT_EQ(creatures[0]->Position->x, centre.x);
  EXPECT_FLOAT_EQ(creatures[0]->Position->y, centre.y);
  EXPECT_GT(PlayerData::GetCountSaves(), saves) << "saved";
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(ranksSeenByCallback, std::vector<int>{3}) << "the callback sees the season rewarded";
  EXPECT_FALSE(Manager(TypeGameEvent::WorldOfRaptors)->IsPending());

  EventEndSeasonPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  game.Seconds(1);
  // The popup carries the place as the board gave it, while the save holds 3 for the same season.
  EXPECT_EQ(popup->playerRank, 4) << "the board's place";
  EXPECT_EQ(popup->rankMedalText->text, "4");
  EXPECT_EQ(popup->rankText->text, "Your place: 4");
  EXPECT_EQ(popup->diamondsText->text, "+ 80");
  EXPECT_TRUE(popup->planetRewardImage->active_self());
  EXPECT_TRUE(popup->rewardPicture->game_object()->active_self());
  // Places 4 to 10 share the message that ends in 10.
  EXPECT_EQ(popup->shareTraslationString, "RaptorsEvent.EndSeasonPopup.ShareRankMessage.10");
  gametest::KeepShot(game.Screenshot(), "event-end-season.png");

  // The place shared: a card of the world's picture with the place, paid with nothing but counted.
  const std::string google = LinkList::Instance().GetLink(TypeLink::ShareLink, LinkList::Platform::GooglePlay);
  const std::string apple = LinkList::Instance().GetLink(TypeLink::ShareLink, LinkList::Platform::AppStore);
  ASSERT_FALSE(google.empty());
  EXPECT_EQ(popup->ShareText(), "Top ten of the raptor season: place 4! Play with me: " + google + " " + apple +
                                    " https://glim.link/season");
  // A share is counted twice, once for the player and once for the world, so both counters are
  // noted beforehand.
  const int sharing = PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing;
  const int worldShares = World(TypeGameEvent::WorldOfRaptors).GetStatiscticDataGetter()->GetDwEventShareCount(false);
  const double beforeShare = Diamonds();
  ASSERT_TRUE(game.Click(game.InPopup<EventEndSeasonPopup>("Share")));
  ASSERT_TRUE(game.RunUntil([] { return platform::ShareDialog::IsOpen(); }, 60));
  ASSERT_TRUE(game.Click(game.Find("ShareSheet/Panel/Share")));
  game.Seconds(1);
  EXPECT_EQ(PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing, sharing + 1);
  EXPECT_EQ(World(TypeGameEvent::WorldOfRaptors).GetStatiscticDataGetter()->GetDwEventShareCount(false),
            worldShares + 1);
  EXPECT_EQ(Diamonds(), beforeShare);

  // OK shows the planet won before the popup goes.
  ASSERT_TRUE(game.Click(game.InPopup<EventEndSeasonPopup>("Ok")));
  // With a planet won, Ok does not close the popup but fades in its second part; the time given
  // lets the fade reach full alpha. The cross closes the popup directly, even when a planet was
  // won.
  game.Seconds(1.2);
  ASSERT_TRUE(popup->secondPartPopup->active_self());
  EXPECT_FLOAT_EQ(popup->secondPartPopupCanvasGroup->get_alpha(), 1);
  gametest::KeepShot(game.Screenshot(), "event-end-season-planet.png");
  ASSERT_TRUE(game.Click(game.InPopup<EventEndSeasonPopup>("CloseSecond")));
  EXPECT_TRUE(game.RunUntil([&] { return Popup() == nullptr; }, 120));
}

TEST_F(SeasonRewardTest, ThePlaceIsReadOnlyOnceThePostHasAnsweredEvenWhenThePostFailed) {
  Start();
  LoadArt();
  for (bool postSucceeds : {true, false}) {
    SCOPED_TRACE(postSucceeds);
    // Each round needs its own season, because one that has been rewarded is not paid again. Both
    // ids are in the short schedule.
    const int id = postSucceeds ? 0 : 1;
    Joined(TypeGameEvent::WorldOfRaptors, id, 2500);
    const std::string key = Key(TypeGameEvent::WorldOfRaptors, id);
    // The boards live through both rounds, so the first round's entries must go before the second
    // is compared.
    boards.trail.clear();
    boards.postSucceeds = postSucceeds;
    boards.rank = 12;
    Reward(TypeGameEvent::WorldOfRaptors);
    EXPECT_EQ(boards.trail, std::vector<std::string>{"post " + key}) << "no place asked before the post answered";
    // One round answers the post alone. The row request made by that answer stays queued, which is
    // why the trail ends with "own row" and the season is not settled yet.
    boards.DeliverOnce();
    EXPECT_EQ(boards.trail, (std::vector<std::string>{"post " + key, "posted " + key, "own row " + key}));
    boards.Deliver();
    EXPECT_EQ(Season(TypeGameEvent::WorldOfRaptors, id).Rank, 11);
    ClosePopup();
  }
}

// The steps seen here are nothing below 2000, then 10, from 4000 on 20, later 40, and 80 from
// 8000. The planet comes on top at 10000 and does not raise the diamonds. Scores of 1999.99,
// 3999.99, 7999.99 and 9999.99 pin the lower side of four of these edges.
TEST_F(SeasonRewardTest, TheScoreTiersPayTheirDiamondsAndTheTopOneThePlanetOnlyOnce) {
  Start();
  LoadArt("BugsWorld");
  struct Case {
    double score;
    double diamonds;
    // Whether this reward gives the planet, not whether the player owns it afterwards. The last
    // case is false although the planet is there.
    bool planet;
  };
  // In season order; the second 10000 finds the planet already owned.
  const std::vector<Case> cases = {{0, 0, false},     {1999.99, 0, false},  {2000, 10, false}, {3999.99, 10, false},
                                   {4000, 20, false}, {7999.99, 40, false}, {8000, 80, false}, {9999.99, 80, false},
                                   {10000, 80, true}, {10000, 80, false}};
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.score);
    // The case's index is also the season's id, so ten cases use up seasons 0 to 9 of the twelve
    // finished ones. A further case must stay below 12, as season 12 is still running.
    Joined(TypeGameEvent::BugsWorld, static_cast<int>(i), c.score);
    const double diamonds = Diamonds(), safe = Safe();
    const bool hadPlanet = HasPlanet(5);
    Reward(TypeGameEvent::BugsWorld);
    boards.Deliver();
    EXPECT_EQ(Diamonds() - diamonds, c.diamonds);
    EXPECT_EQ(Safe() - safe, c.diamonds);
    // Once won, the planet stays, so the last case expects it owned through hadPlanet while the
    // popup must report no planet reward.
    EXPECT_TRUE(HasPlanet(5) == (hadPlanet || c.planet));
    EventEndSeasonPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->eventResults->GetDiamondsReward(), c.diamonds);
    EXPECT_EQ(popup->eventResults->GetPlanetReward(), c.planet);
    EXPECT_EQ(popup->planetRewardImage->active_self(), c.planet);
    EXPECT_EQ(popup->diamondsReward->game_object()->active_self(), c.diamonds > 0) << "no diamonds, none shown";
    if (!c.planet) {
      EXPECT_EQ(popup->diamondsReward->anchored_position(), engine::Vector2(0, 0)) << "alone, centred";
    }
    EXPECT_FALSE(HasPlanet(7)) << "BugsWorld's planet is 5";
    ClosePopup();
  }
  EXPECT_TRUE(PlayerData::DataProgress->CreatureCollection().IsCreatureInCollection(0, TypeRace::Bugs));
  // Reaching 10000 twice must not put a second creature on the planet.
  EXPECT_EQ(PlayerData::DataPlanets->GetPlanet(5)->GetData().PlanetResourceData.Cretures.size(), 1u);
}

// The visible graphics under a popup's object, with their rects on screen.
std::vector<std::pair<engine::Graphic*, engine::Rect>> ShownGraphicsUnder(engine::GameObject& root) {
  std::vector<std::pair<engine::Graphic*, engine::Rect>> out;
  // Brings the layout up to date first; the rects read below could otherwise be those of an
  // earlier layout.
  engine::RectTransform::force_update_canvases();
  for (auto* graphic : root.get_components_in_children<engine::Graphic>()) {
    // Disabled, inactive through a parent, or fully transparent by its own colour counts as
    // hidden. A fade set on a CanvasGroup is not considered.
    if (!graphic->enabled() || !graphic->game_object()->active_in_hierarchy() || graphic->color.a <= 0) continue;
    auto* text = dynamic_cast<engine::Text*>(graphic);
    // An empty text still has a box, which would widen the measured card without the player seeing
    // anything.
    if (text && text->text.empty()) continue;
    if (auto* rect = graphic->game_object()->get_component<engine::RectTransform>())
      out.emplace_back(graphic, rect->screen_rect());
  }
  return out;
}

// What a player reads at the end of a season: the place (on the medal as well when there is one), the season's
// score, and the reward really given on a row centred in the window; a season that gave nothing shows no reward, no
// caption for it and no planet.
TEST_F(SeasonRewardTest, TheSeasonOverPopupShowsThePlaceTheScoreAndTheRewardGivenOnACentredCard) {
  Start();
  LoadArt("BugsWorld");
  struct Case {
    double score;
    int rank;
    double diamonds;
    bool planet;
  };
  // The three cases cover a medal with both rewards, a medal with diamonds alone, and no medal
  // with no reward.
  const Case cases[] = {{12000, 1, 80, true}, {4500, 7, 20, false}, {500, 31, 0, false}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("place " + std::to_string(c.rank));
    Joined(TypeGameEvent::BugsWorld, static_cast<int>(i), c.score);
    // Must be set before the delivery, because the row takes the rank when it is asked for.
    boards.rank = c.rank;
    const double diamonds = Diamonds();
    Reward(TypeGameEvent::BugsWorld);
    boards.Deliver();
    EventEndSeasonPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    game.Seconds(1);
    EXPECT_EQ(Diamonds() - diamonds, c.diamonds);

    engine::GameObject& first = *popup->rankText->transform()->parent()->game_object();
    const auto shown = ShownGraphicsUnder(first);
    int placeTexts = 0;
    bool scoreShown = false;
    for (const auto& [graphic, rect] : shown)
      if (auto* text = dynamic_cast<engine::Text*>(graphic)) {
        // For place 7 this counts the medal's "7" and the line "Your place: 7". The space in front
        // keeps a longer number from matching by its last digit, as "31" would for place 1.
        placeTexts += text->text == std::to_string(c.rank) || text->text.ends_with(" " + std::to_string(c.rank));
        scoreShown |= text->text == "Score: " + std::to_string(static_cast<int>(c.score));
      }
    // The medal goes as far as place 10; the medal test below checks 10 and 11.
    const bool medal = c.rank <= 10;
    EXPECT_EQ(placeTexts, medal ? 2 : 1) << "the line, and the medal's number only on a medal";
    EXPECT_EQ(popup->rankMedalText->game_object()->active_in_hierarchy(), medal);
    EXPECT_TRUE(scoreShown);
    EXPECT_EQ(popup->rewardCaption->active_self(), c.diamonds > 0 || c.planet);
    EXPECT_EQ(popup->planetRewardImage->active_self(), c.planet) << "no planet card without a planet";
    if (c.diamonds > 0) {
      EXPECT_EQ(popup->diamondsText->text, "+ " + std::to_string(static_cast<int>(c.diamonds)));
    }

    // The row's pictures and texts, as one card, stand in the middle of the window.
    engine::GameObject* row = game.InPopup<EventEndSeasonPopup>("RewardRow");
    ASSERT_NE(row, nullptr);
    const auto card = ShownGraphicsUnder(*row);
    if (c.diamonds > 0 || c.planet) {
      ASSERT_FALSE(card.empty());
      // Start values beyond any screen, so the first graphic replaces both.
      float left = 1e9f, right = -1e9f;
      for (const auto& [graphic, rect] : card) {
        // A text's preferred width is in its own units. Multiplied by the box's screen width over
        // its local width it becomes screen units: 50 in a box 200 wide that is drawn 100 wide
        // gives 25. The minimum keeps a text too long for its box at the box's width.
        auto* text = dynamic_cast<engine::Text*>(graphic);
        // A text's letters, not its box: centred in it.
        const float width =
            text ? std::min(rect.width, text->preferred_size().x * rect.width / text->rect_transform()->rect().width)
                 : rect.width;
        // The letters are taken to sit in the middle of their box. For a box at x = 10, 100 wide,
        // with letters 25 wide, the left edge is 10 + 75 / 2 = 47.5 and the right edge 10 + 125 /
        // 2 = 72.5.
        left = std::min(left, rect.x + (rect.width - width) / 2);
        right = std::max(right, rect.x + (rect.width + width) / 2);
      }
      const engine::Rect window = GameDriver::ScreenRect(*popup->rankText->transform()->parent()->game_object());
      // Compares the middle of the outermost edges with the middle of the window, allowing 10
      // units of screen either way.
      EXPECT_NEAR((left + right) / 2, window.x + window.width / 2, 10);
    } else {
      // The row itself still exists without a reward, but nothing in it may be visible.
      EXPECT_TRUE(card.empty());
    }
    gametest::KeepShot(game.Screenshot(), ("season-over-place-" + std::to_string(c.rank) + ".png").c_str());
    ASSERT_TRUE(game.Click(game.InPopup<EventEndSeasonPopup>("Ok")));
    game.Seconds(1.2);
    // Ok closes the popup at once unless a planet was won; then the second part has to be closed
    // too.
    if (c.planet) {
      ASSERT_TRUE(game.Click(game.InPopup<EventEndSeasonPopup>("CloseSecond")));
    }
    ASSERT_TRUE(game.RunUntil([&] { return Popup() == nullptr; }, 120));
  }
}

TEST_F(SeasonRewardTest, InTheShortFirstSeason5370PointsAlreadyGiveThePlanet) {
  Start();
  LoadArt();
  // 1565913600 is 16.8.2019 at midnight UTC, the start of r1. If the schedule were read in another
  // time zone, this fails first and points at the cause rather than at the planet.
  ASSERT_EQ(GameEventSystem::GetSeasonManager(TypeGameEvent::WorldOfRaptors)->GetActualSeason()->StartDate, 1565913600);
  Joined(TypeGameEvent::WorldOfRaptors, 0, 5369.99);
  Reward(TypeGameEvent::WorldOfRaptors);
  boards.Deliver();
  EXPECT_FALSE(HasPlanet(7)) << "5369.99 is short of it";
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->eventResults->GetDiamondsReward(), 20);
  ClosePopup();

  // Taken again after the first payout, so only the second season's 20 is measured.
  const double diamonds = Diamonds();
  Joined(TypeGameEvent::WorldOfRaptors, 1, 5370);
  Reward(TypeGameEvent::WorldOfRaptors);
  boards.Deliver();
  EXPECT_TRUE(HasPlanet(7));
  // The lower bar concerns the planet alone: 5370 points still pay the 20 diamonds of their tier.
  EXPECT_EQ(Diamonds() - diamonds, 20);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(Popup()->eventResults->GetPlanetReward());
}

TEST_F(SeasonRewardTest, WithAnyOtherSeasonStart5370PointsGiveOnlyTheirDiamonds) {
  // The second season starts one day later than in the short schedule, and that day is enough to
  // lose the lower bar.
  Start("r0,1.8.2019,15.8.2019\nr1,17.8.2019,31.8.2019");
  LoadArt();
  Joined(TypeGameEvent::WorldOfRaptors, 0, 5370);
  const double diamonds = Diamonds();
  Reward(TypeGameEvent::WorldOfRaptors);
  boards.Deliver();
  EXPECT_EQ(Diamonds() - diamonds, 20);
  EXPECT_FALSE(HasPlanet(7));
}

TEST_F(SeasonRewardTest, ASecondRequestWhileTheFirstWaitsDoesNothingAndAFinishedRewardWaitsForTheNextStart) {
  Start();
  LoadArt();
  Joined(TypeGameEvent::WorldOfRaptors, 0, 4000);
  Reward(TypeGameEvent::WorldOfRaptors);
  int otherCallbacks = 0;
  // The second caller is dropped, not queued: its callback never runs, even after the first reward
  // has finished.
  GameEventSystem::GetGameEventControllerAs<IRewardSeasonManager>(TypeGameEvent::WorldOfRaptors)->Reward([&] {
    ++otherCallbacks;
  });
  EXPECT_EQ(boards.PostsTo(Key(TypeGameEvent::WorldOfRaptors, 0)), 1);
  boards.Deliver();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(otherCallbacks, 0);
  // The boards answer with place 1 by default, which is stored as 0. Zero therefore means
  // rewarded, and must not be mistaken for Unrewarded.
  EXPECT_EQ(Season(TypeGameEvent::WorldOfRaptors, 0).Rank, 0);
  ClosePopup();

  // Nothing left to reward: the manager stays pending, so a season joined later waits for a new manager.
  Reward(TypeGameEvent::WorldOfRaptors);
  EXPECT_TRUE(Manager(TypeGameEvent::WorldOfRaptors)->IsPending());
  Joined(TypeGameEvent::WorldOfRaptors, 1, 4000);
  Reward(TypeGameEvent::WorldOfRaptors);
  boards.Deliver();
  // Nothing was posted, so the delivery before this had no answers to give: the pending manager
  // turned the request away.
  EXPECT_EQ(boards.PostsTo(Key(TypeGameEvent::WorldOfRaptors, 1)), 0);
  EXPECT_EQ(Season(TypeGameEvent::WorldOfRaptors, 1).Rank, SeasonData::Unrewarded);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(SeasonRewardTest, AnOwnRowOfSomeoneElseOrWithoutAPlaceDropsTheRewardForNow) {
  Start();
  LoadArt();
  Joined(TypeGameEvent::WorldOfRaptors, 0, 10000);
  const double diamonds = Diamonds();
  struct Case {
    const char* what;
    std::string ownId;
    int rank;
  };
  // The first row has a usable place but the wrong id. The other two leave ownId empty, which
  // makes them the player's own rows, with a place of 0 and of -1.
  for (const Case& c :
       {Case{"another player's row", "someone-else", 3}, Case{"no place", "", 0}, Case{"a negative place", "", -1}}) {
    SCOPED_TRACE(c.what);
    boards.ownId = c.ownId;
    boards.rank = c.rank;
    // Counted anew in each round, because each failed attempt still posts the score before the row
    // is refused.
    const int posts = boards.PostsTo(Key(TypeGameEvent::WorldOfRaptors, 0));
    Reward(TypeGameEvent::WorldOfRaptors);
    boards.Deliver();
    EXPECT_EQ(boards.PostsTo(Key(TypeGameEvent::WorldOfRaptors, 0)), posts + 1) << "each request tries again";
    EXPECT_EQ(Season(TypeGameEvent::WorldOfRaptors, 0).Rank, SeasonData::Unrewarded);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_FALSE(HasPlanet(7));
    // The caller is not told about a dropped reward; it has to ask again.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Popup(), nullptr);
    // Unlike a request that finds nothing to reward, a refused row frees the manager, and that is
    // what lets the next round post again.
    EXPECT_FALSE(Manager(TypeGameEvent::WorldOfRaptors)->IsPending());
  }
  // A usable row at last.
  boards.ownId.clear();
  boards.rank = 1;
  Reward(TypeGameEvent::WorldOfRaptors);
  boards.Deliver();
  EXPECT_EQ(Season(TypeGameEvent::WorldOfRaptors, 0).Rank, 0);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->shareTraslationString, "RaptorsEvent.EndSeasonPopup.ShareRankMessage.1");
}

TEST_F(SeasonRewardTest, ASeasonTheScheduleNoLongerListsOrThatStillRunsIsLoggedAndNotRewarded) {
  Start();
  struct Case {
    TypeGameEvent world;
    int season;
    const char* failure;
  };
  // The raptors' schedule holds r0 and r1, so season 9 is unknown to it; BugsWorld's season 12
  // runs until the end of 2099. Both scores would otherwise earn a planet.
  for (const Case& c : {Case{TypeGameEvent::WorldOfRaptors, 9, "Unable to create rewards for the Raptor Enemy Event"},
                        Case{TypeGameEvent::BugsWorld, 12, "Unable to create rewards for the Bugs Enemy Event"}}) {
    SCOPED_TRACE(c.season);
    Joined(c.world, c.season, 10000);
    const size_t posts = boards.posts.size();
    Reward(c.world);
    boards.Deliver();
    // Exactly one line for each failure, so a request that is logged twice or retried by itself
    // would fail here.
    EXPECT_THAT(log.with(c.failure), ::testing::SizeIs(1));
    EXPECT_EQ(boards.posts.size(), posts) << "nothing posted";
    EXPECT_EQ(Season(c.world, c.season).Rank, SeasonData::Unrewarded);
    EXPECT_FALSE(Manager(c.world)->IsPending()) << "dropped for now";
  }
  EXPECT_FALSE(HasPlanet(7));
  EXPECT_FALSE(HasPlanet(5));
  EXPECT_EQ(callbacks, 0);
}

// The space map's finished event planet asks through the map's services.
TEST_F(SeasonRewardTest, TheSpaceMapsRequestReachesTheWorldsReward) {
  Start();
  LoadArt();
  Joined(TypeGameEvent::WorldOfRaptors, 0, 6000);
  int planetInits = 0;
  // Checks that the slot has been filled before it is called.
  ASSERT_TRUE(SpaceMapServices::Get().RewardSeason);
  SpaceMapServices::Get().RewardSeason(static_cast<int>(TypeGameEvent::WorldOfRaptors), [&] { ++planetInits; });
  // The map's request takes the same road through the boards, so its callback also waits for both
  // answers.
  boards.Deliver();
  EXPECT_EQ(planetInits, 1);
  EXPECT_NE(Season(TypeGameEvent::WorldOfRaptors, 0).Rank, SeasonData::Unrewarded);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->eventResults->GetDiamondsReward(), 40);
}

// A world whose controller is gone (its scene ended, or its world left the build) is still rewarded: the registry
// hands out the row's template, never started, which takes the save wrapper and makes its reward manager then.
TEST_F(SeasonRewardTest, WithoutItsControllerTheWorldsTemplateSettlesTheSeason) {
  Start();
  LoadArt();
  Joined(TypeGameEvent::WorldOfRaptors, 0, 6000);
  EventController* running = GameEventSystem::GetRunningGameEventController(TypeGameEvent::WorldOfRaptors);
  ASSERT_NE(running, nullptr);
  engine::Object::destroy(running->game_object());
  // The object needs a few frames to be gone; the assertion that follows confirms that no running
  // controller is left before the template is asked for.
  game.Frames(3);
  ASSERT_EQ(GameEventSystem::GetRunningGameEventController(TypeGameEvent::WorldOfRaptors), nullptr);
  // This lookup falls back to the template, while the one for running controllers returns null.
  auto* stand_in = GameEventSystem::GetGameEventControllerAs<EventWorldController>(TypeGameEvent::WorldOfRaptors);
  ASSERT_NE(stand_in, nullptr);
  EXPECT_EQ(stand_in->GetData(), nullptr) << "never started";
  EXPECT_EQ(stand_in->GetRewardSeasonManager(), nullptr);
  EXPECT_FALSE(stand_in->game_object()->active_in_hierarchy());
  const double diamonds = Diamonds();

  Reward(TypeGameEvent::WorldOfRaptors);
  boards.Deliver();
  EXPECT_NE(Season(TypeGameEvent::WorldOfRaptors, 0).Rank, SeasonData::Unrewarded);
  EXPECT_EQ(callbacks, 1);
  // 6000 points pay 40, the same as with a running controller.
  EXPECT_EQ(Diamonds(), diamonds + 40);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_FALSE(World(TypeGameEvent::WorldOfRaptors).IsFirstSeenEventPopup()) << "the next season's start popup shows";
}

TEST_F(SeasonRewardTest, ThePlaceChoosesTheMedalAndTheShareMessage) {
  Start();
  LoadArt("BugsWorld");
  struct Case {
    int rank;
    int medal;  // -1: none shown
    const char* key;
  };
  // The ranks stand on both sides of each change: 3 and 4, 10 and 11, 500 and 501. Past 500 the
  // message stays the one for 500.
  for (const Case& c : {Case{1, 0, "1"}, Case{2, 1, "2"}, Case{3, 2, "3"}, Case{4, 3, "10"}, Case{10, 3, "10"},
                        Case{11, -1, "500"}, Case{500, -1, "500"}, Case{501, -1, "500"}}) {
    SCOPED_TRACE(c.rank);
    // The popup is opened straight from results that hold nothing but a place, so no season, post
    // or payout is involved and no diamonds are shown.
    EndEventResults results;
    results.SetPlayerRank(c.rank);
    EventEndSeasonPopup* popup = EventEndSeasonPopup::Open(results, TypeGameEvent::BugsWorld);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewardPicture->game_object()->active_self(), c.medal >= 0);
    if (c.medal >= 0) {
      const auto& medal = popup->rewardPictureSprites[static_cast<size_t>(c.medal)];
      EXPECT_EQ(popup->rewardPicture->color, medal.color);
      EXPECT_EQ(popup->rewardPicture->sprite->texture.path(), ArtList::GetSprite(medal.art)->texture.path());
    }
    EXPECT_EQ(popup->shareTraslationString, std::string("BugsEvent.EndSeasonPopup.ShareRankMessage.") + c.key);
    EXPECT_EQ(popup->rankText->text, "Your place: " + std::to_string(c.rank)) << "the raptors' rank label";
    EXPECT_FALSE(popup->diamondsReward->game_object()->active_self()) << "nothing won";
    ClosePopup();
  }
}

TEST_F(SeasonRewardTest, WithoutTheWorldsArtThePopupFetchesItAndShowsAtOnce) {
  Start();
  // With art left over from elsewhere the popup would have nothing to fetch, and the test would
  // prove nothing.
  ASSERT_EQ(EventAssetsDB::Current(), nullptr);
  Joined(TypeGameEvent::WorldOfRaptors, 0, 2000);
  Reward(TypeGameEvent::WorldOfRaptors);
  boards.Deliver();
  // No time passes between the delivery and these checks: both popups must be there already,
  // rather than the season's waiting for the download.
  EXPECT_NE(Popup(), nullptr);
  EXPECT_NE(game.Popup<DownloadingAssetsPopup>(), nullptr);
}

TEST_F(SeasonRewardTest, EachWorldGivesItsOwnPlanetAndOnlyTheOceanAndAvianWorldsClearTheProgressAndKeepTheirShareText) {
  // Ocean's second season starts at the raptors' short-season second: no lower bar for it.
  const fs::path folder = game.DataFolder() / "schedules";
  // These two files are written before Start, which loads the settings and starts the game. Start
  // creates the same folder again, which does no harm when it exists.
  fs::create_directories(folder);
  std::ofstream(folder / "Ocean.txt") << "o0,1.8.2019,15.8.2019\no1,16.8.2019,31.8.2019";
  std::ofstream(folder / "Avian.txt") << "a0,1.8.2019,15.8.2019";
  Start();
  // Start waits for the raptors and the bugs only, so the two added worlds need a wait of their
  // own.
  ASSERT_TRUE(game.RunUntil(
      [] {
        for (TypeGameEvent type : {TypeGameEvent::Ocean, TypeGameEvent::Avian}) {
          ISeasonManager* manager = GameEventSystem::GetSeasonManager(type);
          if (!manager || !manager->GetActualSeason()) return false;
        }
        return true;
      },
      600));
  // Ocean's season from the raptors' short-season second: 6000 points give their diamonds and no planet.
  LoadArt("Ocean");
  // 6000 is above the raptors' lower bar of 5370 but below 10000, so a planet here would mean the
  // bar had leaked into Ocean.
  Joined(TypeGameEvent::Ocean, 1, 6000);
  const double diamonds = Diamonds();
  Reward(TypeGameEvent::Ocean);
  boards.Deliver();
  EXPECT_EQ(Diamonds() - diamonds, 40);
  EXPECT_FALSE(HasPlanet(6));
  ASSERT_NE(Popup(), nullptr);
  EXPECT_FALSE(Popup()->eventResults->GetPlanetReward());
  ClosePopup();

  struct Case {
    TypeGameEvent world;
    int planet;
    TypeRace race;
    const char* art;
    const char* shareKey;  // place 4
    const char* rankLabel;
    // Whether the reward sets CurrentGameEventProgress back to 0 or leaves it at the 5 put there
    // beforehand.
    bool clearsProgress;
    // Whether the place is written into the share message or the message goes out with its "{0}"
    // untouched.
    bool formatsShare;
  };
  const Case cases[] = {
      {TypeGameEvent::Ocean, 6, TypeRace::Merfolk, "Ocean", "OceanEvent.EndSeasonPopup.ShareRankMessage.10",
       "OceanEvent.EndSeasonPopup.RankText", true, false},
      {TypeGameEvent::Avian, 8, TypeRace::Avians, "Avian", "AvianEvent.EndSeasonPopup.ShareRankMessage.10",
       "AvianEvent.EndSeasonPopup.RankText", true, false},
      {TypeGameEvent::WorldOfRaptors, 7, TypeRace::Dragons, "WorldOfRaptors",
       "RaptorsEvent.EndSeasonPopup.ShareRankMessage.10", "RaptorsEvent.EndSeasonPopup.RankText", false, true},
  };
  boards.rank = 4;
  // A message that holds a place for the rank.
  const std::string withPlaceholder = "RaptorsEvent.EndSeasonPopup.ShareRankMessage.2";
  const std::string message = Localizator::Translate(withPlaceholder);
  // Without a placeholder in the message, formatted and unformatted text would look the same and
  // the comparison below would be empty.
  ASSERT_NE(message.find("{0}"), std::string::npos) << message;
  for (const Case& c : cases) {
    SCOPED_TRACE(TypeGameEventName(c.world));
    if (c.world != TypeGameEvent::Ocean) LoadArt(c.art);  // Ocean's came for its first season
    PlayerData::DataStatistic->GetData().CurrentGameEventProgress = 5;
    // Season 0 is free in each world; Ocean's earlier reward used season 1.
    Joined(c.world, 0, 10000);
    const uint32_t saves = PlayerData::GetCountSaves();
    ASSERT_FALSE(HasPlanet(c.planet));
    Reward(c.world);
    boards.Deliver();
    ASSERT_TRUE(HasPlanet(c.planet));
    EXPECT_TRUE(PlayerData::DataProgress->CreatureCollection().IsCreatureInCollection(0, c.race));
    const auto& creatures = PlayerData::DataPlanets->GetPlanet(c.planet)->GetData().PlanetResourceData.Cretures;
    ASSERT_EQ(creatures.size(), 1u);
    EXPECT_EQ(creatures[0]->Id, 0);
    EXPECT_EQ(PlayerData::DataStatistic->GetData().CurrentGameEventProgress, c.clearsProgress ? 0 : 5);
    EXPECT_GT(PlayerData::GetCountSaves(), saves);

    EventEndSeasonPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    game.Seconds(1);
    EXPECT_EQ(popup->rankText->text, Localizator::Translate(c.rankLabel) + " 4");
    EXPECT_EQ(popup->shareTraslationString, c.shareKey);
    // Each world gets the same message with a placeholder, whatever its own key was. ShareText
    // reads the key when it is called, so the replacement takes effect.
    popup->shareTraslationString = withPlaceholder;
    const std::string shared = popup->ShareText();
    const std::string link = " https://glim.link/season";
    // Must hold before the link is cut off: with a shorter text the subtraction of sizes would
    // wrap round.
    ASSERT_TRUE(shared.ends_with(link)) << shared;
    const std::string text = shared.substr(0, shared.size() - link.size());
    if (c.formatsShare) {
      EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
      EXPECT_NE(text.find('4'), std::string::npos) << text;
    } else {
      EXPECT_EQ(text, message) << "as written";
    }
    ClosePopup();
  }
}

}  // namespace

namespace {

// The player's data without any board laid out yet.
class SeasonRewardPlanetTest : public gametest::GameTest {
 protected:
  // The saves are loaded before Init, and no game is started, so no board area comes into being by
  // itself.
  SeasonRewardPlanetTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
  }
  // Returns the live list by reference, so each call shows what later steps have added.
  static std::vector<std::shared_ptr<CreatureItem>>& Creatures(int planet) {
    return PlayerData::DataPlanets->GetPlanet(planet)->GetData().PlanetResourceData.Cretures;
  }
};

TEST_F(SeasonRewardPlanetTest, APlanetWonBeforeABoardAreaExistsGetsItsCreatureOnceOneIsLaidOut) {
  // A zone left by another test would place the creature at once and hide the case meant here.
  ASSERT_EQ(CatsLifeZone::Current(), nullptr);
  PlayerData::DataPlanets->CreatePlanet(7);
  RewardSeasonManager::AddFirstCreature(7);
  EXPECT_TRUE(Creatures(7).empty()) << "no centre to put it at yet";

  auto* board = engine::GameObject::create("Board");
  auto* zone = board->add_component<CatsLifeZone>();
  // Laying out the area is what brings the waiting creature in. The centre of this rect is x = -2
  // + 4 / 2 = 0 and y = -3 + 8 / 2 = 1, the position checked below.
  zone->SetRect({-2, -3, 4, 8});
  ASSERT_EQ(Creatures(7).size(), 1u);
  EXPECT_EQ(Creatures(7)[0]->Id, 0);
  EXPECT_FLOAT_EQ(Creatures(7)[0]->Position->x, 0);
  EXPECT_FLOAT_EQ(Creatures(7)[0]->Position->y, 1);
  // A second layout has a new centre but finds no creature waiting, so the planet keeps its single
  // one.
  zone->SetRect({0, 0, 2, 2});
  EXPECT_EQ(Creatures(7).size(), 1u) << "once";
}

}  // namespace
