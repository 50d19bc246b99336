/*
 * Checks the operations of the saved records themselves: how new planets, creatures and timers
 * start out, what copies share, how lookups treat duplicates, and how vectors turn into text and
 * back. The timer tests pass the time in as an argument, so nothing waits and every expected value
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/data/AchievementItem.h"
#include "core/data/CreatureItem.h"
#include "core/data/CreatureShopInfoData.h"
#include "core/data/HatsOfCatItem.h"
#include "core/data/MoneyBoxData.h"
#include "core/data/MyVector3.h"
#include "core/data/PlayerPlanetsData.h"
#include "core/data/PlayerTimersData.h"
#include "engine/json/Json.h"

namespace {

TEST(PlayerPlanetsData, NewPlanetHasItsFirstRegionOpenAndIsAppended) {
  PlayerPlanetsData planets;
  planets.CreateNewPlanetItem(0, TypeRace::Simple, false);
  const auto planet = planets.CreateNewPlanetItem(4, TypeRace::Bugs, false);

  ASSERT_EQ(planets.PlanetsList.size(), 2u);
  EXPECT_EQ(planets.PlanetsList.back(), planet);
  EXPECT_EQ(planet->IdPlanet, 4);
  const auto& progress = planet->PlanetProgressData;
  EXPECT_EQ(progress.ActualRace, TypeRace::Bugs);
  ASSERT_EQ(progress.OpenedRegions.size(), 1u);
  EXPECT_TRUE(progress.OpenedRegions[0]->IsShowedForPlayer);
  ASSERT_EQ(progress.OpenedRegions[0]->OpenedCreatures.size(), 1u);
  EXPECT_FALSE(progress.OpenedRegions[0]->OpenedCreatures[0]->IsShowedInWiki);
  EXPECT_FALSE(progress.OpenedRegions[0]->OpenedCreatures[0]->IsBoughtInStore);
  ASSERT_EQ(progress.CreatureShopInfoDatas.size(), 1u);
  EXPECT_EQ(progress.CreatureShopInfoDatas[0]->NumberOfPurchasesForCoins, 0);
  EXPECT_TRUE(progress.Improvements.empty());
  // Capsule data is laid out for five regions from the start, although just the first region is
  // open.
  EXPECT_EQ(planet->PlanetCapsuleData.RegionData.size(), 5u);
}

TEST(PlayerPlanetsData, EventRewardPlanetsStartUnseen) {
  struct Case {
    bool isEventReward;
    bool firstSeen;
  };
  // The seen flag is the inverse of the event-reward argument, so both values are tried.
  for (const auto c : {Case{false, true}, Case{true, false}}) {
    PlayerPlanetsData planets;
    EXPECT_EQ(planets.CreateNewPlanetItem(7, TypeRace::Merfolk, c.isEventReward)->PlanetProgressData.FirstSeenPlanet,
              c.firstSeen)
        << c.isEventReward;
  }
}

TEST(PlayerPlanetsData, GetPlanetAnswersTheFirstOfAnIdOrNull) {
  PlayerPlanetsData planets;
  EXPECT_EQ(planets.GetPlanet(0), nullptr);
  planets.CreateNewPlanetItem(2, TypeRace::Simple, false);
  const auto first = planets.CreateNewPlanetItem(5, TypeRace::Robots, false);
  // Appended after the Robots planet with the same id. A lookup by id stops at the first match, so
  // this one stays in the list but GetPlanet(5) does not return it.
  planets.CreateNewPlanetItem(5, TypeRace::Chaos, false);  // duplicates are not refused

  EXPECT_EQ(planets.PlanetsList.size(), 3u);
  EXPECT_EQ(planets.GetPlanet(5), first);
  EXPECT_EQ(planets.GetPlanet(3), nullptr);
}

TEST(PlanetProgressData, CloneSharesEntriesButNotTheLists) {
  PlanetProgressData live;
  live.Improvements.push_back(std::make_shared<ImprovementData>(TypeImprovement::Magnet));
  live.OpenedRegions.push_back(std::make_shared<RegionInfo>());

  // The clone has lists of its own holding the same shared pointers. Clearing a list leaves the
  // live one alone, but changing an entry through the clone would change the live entry too.
  PlanetProgressData copy = live.Clone();
  EXPECT_EQ(copy.OpenedRegions[0], live.OpenedRegions[0]);
  copy.Improvements.clear();  // what the cloud copy does
  ASSERT_EQ(live.Improvements.size(), 1u);
  // The id is the numeric value of the improvement type: 4 for Magnet, as it is 6 for Mutagen
  // further down.
  EXPECT_EQ(live.Improvements[0]->id, 4);
}

TEST(CreatureItem, CreatedFromIdAndRegionWaitsForAPositionAndItsLight) {
  const CreatureItem item(3, 1);
  // A fresh item has -1 as its unique id and a null position, so code that reads the position has
  // to allow for null.
  EXPECT_EQ(item.UniqueId, -1);
  EXPECT_EQ(item.Id, 3);
  EXPECT_EQ(item.IdRegion, 1);
  EXPECT_EQ(item.Position, nullptr);
  EXPECT_TRUE(item.IsShowedLight);
  EXPECT_FALSE(item.IsMutant);
}

TEST(CreatureItem, CopiesAllSixFieldsOfALegacyCat) {
  CatItem cat(8, 2, std::make_shared<MyVector3>(1.f, 2.f, 3.f), false);
  cat.UniqueId = 41;
  cat.IsMutant = true;
  const CreatureItem item(cat);
  EXPECT_EQ(item.UniqueId, 41);
  EXPECT_EQ(item.Id, 8);
  EXPECT_EQ(item.IdRegion, 2);
  EXPECT_FALSE(item.IsShowedLight);
  EXPECT_TRUE(item.IsMutant);
  ASSERT_NE(item.Position, nullptr);
  // The position is copied into a new object of equal value, so moving the creature does not move
  // the cat it was made from.
  EXPECT_NE(item.Position, cat.Position);
  EXPECT_EQ(item.Position->ToVector3(), cat.Position->ToVector3());

  // A cat without a position must give a creature without one; the copy may not read through the
  // null pointer.
  const CreatureItem unplaced{CatItem(1, 0)};
  EXPECT_EQ(unplaced.Position, nullptr);
}

TEST(Records, ParameterisedCreation) {
  EXPECT_EQ(MoneyBoxData().TypeCoins, TypeCoins::Default);
  EXPECT_EQ(MoneyBoxData(TypeCoins::Ocean).TypeCoins, TypeCoins::Ocean);

  const ImprovementData improvement(TypeImprovement::Mutagen);
  EXPECT_EQ(improvement.id, 6);
  EXPECT_TRUE(improvement.IsActive);
  EXPECT_EQ(improvement.level, 0);

  const AchievementItem achievement(TypeAchievement::PlanetPurchase, "key_21");
  EXPECT_EQ(achievement.TypeAchievement, TypeAchievement::PlanetPurchase);
  EXPECT_EQ(achievement.Key, "key_21");
  EXPECT_FALSE(achievement.IsRewardGotten);

  const CreatureShopInfoData shop(CountBoughtCats{3, 4, true});
  EXPECT_EQ(shop.NumberOfPurchasesForCoins, 3);
  EXPECT_EQ(shop.NumberOfPurchasesForDiamonds, 4);
  EXPECT_TRUE(shop.IsShowedInStore);

  // A new record already holds hat 0, not an empty list.
  EXPECT_EQ(HatsOfCatItem().BoughtHats, std::vector<int32_t>{0});
}

// A timer kind with data of its own is saved as a plain timer; its owner rebuilds it from TimerProperties.
struct BoosterLikeTimer : TimerObject {
  int32_t Booster = 0;
  void Initialize(::TypeTimer typeTimer, double timeStart, double timeEnd, std::vector<int32_t> args) override {
    // The base call keeps the arguments in TimerProperties, the one place from which the booster
    // value reaches the save.
    TimerObject::Initialize(typeTimer, timeStart, timeEnd, args);
    // at() throws std::out_of_range when no argument is given, where plain indexing would be
    // undefined.
    Booster = args.at(0);
  }
};

TEST(TimerObject, DerivedTimersAreSavedAsPlainRecords) {
  PlayerTimersData timers;
  auto booster = std::make_shared<BoosterLikeTimer>();
  booster->Initialize(TypeTimer::BoosterTimer, 100, 400, {3});
  timers.Timers.push_back(booster);

  const auto dom = engine::json::to_dom(timers);
  // Compares the whole object, and ordered_json also compares key order. An added Booster key or a
  // reordered field would fail here.
  EXPECT_EQ(dom["Timers"][0],
            nlohmann::ordered_json::parse(R"({"TypeTimer":6,"TimeStart":100,"TimeEnd":400,"TimerProperties":[3]})"));
  const auto read = engine::json::from_string<PlayerTimersData>(engine::json::to_string(timers));
  ASSERT_EQ(read.Timers.size(), 1u);
  EXPECT_EQ(read.Timers[0]->TypeTimer, TypeTimer::BoosterTimer);
  EXPECT_EQ(read.Timers[0]->TimerProperties, std::vector<int32_t>{3});
}

TEST(TimerObject, PauseKeepsTheTimeLeft) {
  TimerObject timer;
  timer.Initialize(TypeTimer::MissionTimer, 100, 200, {});
  timer.SetPause(true, 150);
  EXPECT_EQ(timer.PauseTime, 150);
  // Progress is measured at the pause, not at 190: (150 - 100) / 100 = 0.5.
  EXPECT_FLOAT_EQ(timer.GetProgress(190), 0.5f);  // frozen while paused
  // Were PauseTime moved to 170 here, resuming at 180 would shift the timer by 10 instead of 30
  // and lose 20 of the time left.
  timer.SetPause(true, 170);                      // already paused: nothing moves
  EXPECT_EQ(timer.PauseTime, 150);
  // Resuming at 180 is 30 after the pause, so both ends move by 30: 100 to 130 and 200 to 230. The
  // 50 left at the pause is still left.
  timer.SetPause(false, 180);
  EXPECT_EQ(timer.TimeStart, 130);
  EXPECT_EQ(timer.TimeEnd, 230);
  EXPECT_FALSE(timer.IsPause);
  timer.SetPause(false, 500);  // not paused: nothing moves
  EXPECT_EQ(timer.TimeEnd, 230);
}

TEST(TimerObject, StopRestartAndProgress) {
  TimerObject timer;
  timer.Initialize(TypeTimer::CreateCapsuleTimer, 100, 160, {});
  // The elapsed share of the full time: 15 / 60 = 0.25, and at 220 it is 120 / 60 = 2.
  EXPECT_FLOAT_EQ(timer.GetProgress(115), 0.25f);
  EXPECT_FLOAT_EQ(timer.GetProgress(220), 2.0f);  // not clamped
  EXPECT_EQ(timer.GetFullTime(), 60);

  // Moves both ends around the given time and keeps the length of 60. Half done at 1000 means a
  // start 30 before and an end 30 after.
  timer.SetCurrentProgress(0.5f, 1000);
  EXPECT_EQ(timer.TimeStart, 970);
  EXPECT_EQ(timer.TimeEnd, 1030);

  timer.Stop(990);
  EXPECT_TRUE(timer.IsDone);
  EXPECT_EQ(timer.TimeEnd, 990);
  // Stopping moves the end to 990, just 20 after the start, yet the full time is still 60. The
  // length is thus not read from the two ends, and Restart can give 2000 + 60 = 2060.
  EXPECT_EQ(timer.GetFullTime(), 60);
  // A finished timer reports 1 whatever time it is asked for, even one before its start.
  EXPECT_EQ(timer.GetProgress(0), 1.0f);

  // Set by hand, so that Restart is seen to clear the pause as well as the done flag.
  timer.IsPause = true;
  timer.Restart(2000);
  EXPECT_FALSE(timer.IsDone);
  EXPECT_FALSE(timer.IsPause);
  EXPECT_EQ(timer.TimeStart, 2000);
  EXPECT_EQ(timer.TimeEnd, 2060);

  timer.RestartWithNewDuration(3000, 5);
  EXPECT_EQ(timer.TimeEnd, 3005);
}

TEST(MyVector3, TextForm) {
  EXPECT_EQ(MyVector3().ToString(), "0,0,0");
  // At most three decimals are written, without trailing zeros, so 0.12345 becomes 0.123.
  EXPECT_EQ(MyVector3(1.5f, -2.f, 0.12345f).ToString(), "1.5,-2,0.123");
  // Rounding comes first: 2.9996 becomes 3, and -0.0001 becomes a plain 0 with no minus sign.
  EXPECT_EQ(MyVector3(-0.0001f, 2.9996f, 10.f).ToString(), "0,3,10");

  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"1,2,3", true},    {"1.5, -2.25 ,+3e2", true}, {"1,2", false},
      {"1,2,3,4", false}, {"1,x,3", false},           {"1,,3", false},
      {"", false},        {"1,2,3x", false},
  };
  // TryParse wants exactly three complete numbers. Spaces around them, a plus sign and an exponent
  // are fine; a fourth part, an empty part or trailing letters are not.
  for (const auto& c : cases) EXPECT_EQ(MyVector3::TryParse(c.text), c.valid) << c.text;

  const auto parsed = MyVector3::Parse("1.5, -2.25 ,+3e2");
  EXPECT_EQ(parsed.ToVector3(), engine::Vector3(1.5f, -2.25f, 300.f));
  // Parse is looser than TryParse, which refuses a fourth part, so the two can disagree on the
  // same text.
  EXPECT_EQ(MyVector3::Parse("1,2,3,junk").z, 3.f);  // Parse reads only the first three parts
  EXPECT_THROW(MyVector3::Parse("1,2"), std::invalid_argument);
  EXPECT_THROW(MyVector3::Parse("1,two,3"), std::invalid_argument);

  const engine::Vector3 v(0.1f, -7.25f, 3.f);
  // Compared exactly, because converting to and from the engine's vector does no rounding, unlike
  // the text form.
  EXPECT_EQ(MyVector3(v).ToVector3(), v);
}

}  // namespace
