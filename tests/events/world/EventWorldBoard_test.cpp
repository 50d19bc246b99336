/*
 * Drives event worlds through their boards and compares two things kept side by side: the world's
 * saved records and the creature and egg objects the pool shows for them. The first fixture joins
 * a season, opens the world through the map, empties records and board together and lays out exact
 * positions before frames run. The second starts with no event art loaded and follows the sprites'
 * textures while worlds are opened and closed by clicks. Income ticks as game time passes, so the
 * checks on amber depend on how much time lies between two readings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WorldBoardOnScreen.h"
#include "board/CatAI.h"
#include "board/TapDragLogic.h"
#include "core/time/TimeController.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "events/assets/AssetBundleImage.h"
#include "events/framework/SeasonManager.h"
#include "events/world/Balance.h"
#include "events/world/board/CreatureRenderingLogic.h"
#include "kit/popups/NoRoomPopup.h"

// The board's rules in the running game, on a world opened through its controller: merges by reach and level,
// the drawing order by height, a tap's amber, the eggs' slide, the purchase limit and records it cannot show.
namespace {

using namespace worldboard;

// OpenJoined has to come first in a test; Clear then takes away what the new world brought along,
// and Put adds creatures where the rule under test needs them.
class EventWorldBoard : public WorldBoardTest {
 protected:
  // Joins the running season and opens the world, its art downloaded.
  void OpenJoined(TypeGameEvent type = Raptors) {
    // Joined beforehand, the season needs no answer to a join question when the planet is chosen,
    // unlike in OpenAndClose. A second call in the same test keeps a season that is still
    // unrewarded.
    if (!World(type).GetUnrewardedSeason())
      World(type).StartNewSeason(*GameEventSystem::GetSeasonManager(type)->GetActualSeason());
    // Through the map, as a player: the main board goes under it.
    OpenMap();
    ChoosePlanet(type);
    ASSERT_TRUE(WaitOpened(type));
    DismissInvitations();
  }
  // A creature shown at a point, as a hatched or merged one is.
  static Creature* Put(int level, float x, float y, TypeGameEvent type = Raptors) {
    // The record is made first and then shown, so one call adds to both the world's list and the
    // pool, and tests can look for the creature in either.
    return Board(type).SpawnCreature(Board(type).CreateCreature(level, engine::Vector3{x, y, 0}), false);
  }
  // Shown objects and records are separate stores, and both must be empty for the counts in the
  // tests to hold. The collection of discovered levels is not reset here, which matters for the
  // bonus on a level's first creature.
  static void Clear(TypeGameEvent type = Raptors) {
    Board(type).UnloadElements();
    World(type).GetCreatures()->clear();
    World(type).GetEggs()->clear();
  }
};

// The second creature is placed at a distance computed from the first one's scale, and the pair
// check is then called on it directly, without a drag. A pair that may not merge has to leave
// records, pool and score as they were.
TEST_F(EventWorldBoard, EqualCreaturesMergeWithinTheirScaleSquaredIntoOneOfTheNextLevelAtTheirMidpoint) {
  OpenJoined();
  // How far apart, in shares of the reach: the square root of the scale the board draws them at.
  struct Case {
    const char* name;
    int level;
    float apart;
    bool merges;
  };
  // With a scale of 0.36, for example, the reach is 0.6: a share of 1.0 puts the pair 0.6 apart
  // and merges it, 1.01 puts it 0.606 apart and does not. The merging cases make levels 3 and 1,
  // each new to the collection, so both earn the first-creature bonus.
  const Case cases[] = {
      {"level 2 at the reach", 2, 1.0f, true},
      {"level 2 at 1.01 of it", 2, 1.01f, false},
      {"level 0 side by side", 0, 0.3f, true},
      {"the top level never merges", 7, 0.3f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    game.Step();
    Creature* first = Put(c.level, 0.25f, -1.5f);
    const float scale = first->transform()->local_scale().x;
    // A scale near zero would put both creatures at almost the same point, and the edge of the
    // reach would not be tested.
    ASSERT_GT(scale, 0.1f);
    const float apart = c.apart * std::sqrt(scale);
    Creature* source = Put(c.level, 0.25f + apart, -1.5f);
    // One reach serves for the pair only if both are drawn at the same scale, hence the same level
    // and the same height.
    ASSERT_FLOAT_EQ(source->transform()->local_scale().x, scale);
    const double score = World().GetScoreInfo();
    Board().CheckForPairs(source);
    const auto& records = *World().GetCreatures();
    if (!c.merges) {
      EXPECT_EQ(records.size(), 2u);
      EXPECT_EQ(Pool().GetAllCreatures().size(), 2u);
      EXPECT_EQ(World().GetScoreInfo(), score);
      continue;
    }
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->Id, c.level + 1);
    EXPECT_NEAR(records[0]->Position.x, 0.25f + apart / 2, 1e-4);
    EXPECT_NEAR(records[0]->Position.y, -1.5f, 1e-4);
    ASSERT_EQ(Pool().GetAllCreatures().size(), 1u);
    EXPECT_EQ(Pool().GetAllCreatures()[0]->GetId(), c.level + 1);
    // The pool may hand the first creature's object out again as the merged one, so it may be
    // active, but not at its old level.
    EXPECT_FALSE(first->game_object()->active_self() && first->GetId() == c.level);
    // (level + 1) x 5, and the first one of its level adds (level + 1) x 100.
    EXPECT_EQ(World().GetScoreInfo() - score, (c.level + 2) * 5.0 + (c.level + 2) * 100.0);
  }
}

TEST_F(EventWorldBoard, TheFirstInPoolOrderWinsAndTwoSixesMakeTheFirstSeven) {
  OpenJoined();
  Clear();
  Creature* a = Put(3, 0, -1);
  Creature* b = Put(3, 0.4f, -1);
  // The source lies equally far from both others, about 0.36 (the root of 0.2 squared plus 0.3
  // squared), so distance cannot decide which one it merges with.
  Creature* source = Put(3, 0.2f, -1.3f);
  // Copied before the merge changes the pool. The order need not be that of the Put calls, so the
  // expected partner is looked up in it.
  std::vector<Creature*> order = Pool().GetAllCreatures();
  Creature* earliest = nullptr;
  for (Creature* c : order)
    if (c == a || c == b) {
      earliest = c;
      break;
    }
  Creature* third = earliest == a ? b : a;
  Board().CheckForPairs(source);
  EXPECT_FALSE(earliest->game_object()->active_self() && earliest->GetId() == 3) << "merged away";
  EXPECT_TRUE(third->game_object()->active_self());
  EXPECT_EQ(third->GetId(), 3) << "the third stays";
  EXPECT_EQ(OfLevel(4).size(), 1u);

  Clear();
  Creature* six = Put(6, 0, 0);
  Creature* other = Put(6, 0.5f, 0);
  // The 800 is paid only for the first creature of level 7, so the collection must not hold that
  // level yet.
  ASSERT_FALSE(World().IsCreatureInCollection(7));
  const double score = World().GetScoreInfo();
  // Called directly, the merge needs no pair check, and the distance of 0.5 plays no part. The new
  // level 7 gives 8 x 5 = 40 and 8 x 100 = 800.
  Board().Merge(other, six);
  EXPECT_EQ(World().GetScoreInfo() - score, 40 + 800) << "the merge's 40 and the first seven's 800";
  ASSERT_EQ(OfLevel(7).size(), 1u);
  EXPECT_TRUE(World().IsCreatureInCollection(7));
}

TEST_F(EventWorldBoard, ATapNextToAnEqualCreatureMergesThemLikeADrag) {
  OpenJoined();
  Clear();
  Creature* one = Put(1, -0.3f, GroundY);
  Put(1, 0.3f, GroundY);
  AnswerNewLevels();
  ASSERT_TRUE(TapCreature(*one));
  // The merge is not expected at once after the tap, so the game runs on until the level 2
  // creature appears or the limit is reached.
  EXPECT_TRUE(game.RunUntil([] { return OfLevel(2).size() == 1; }, 30));
  EXPECT_TRUE(OfLevel(1).empty());
}

// The sorting order is 20000 minus the height times 1000, and the depth is the height times 100,
// both rounded. A height of 0.5 gives 20000 - 500 = 19500 and a depth of 50, so whatever stands
// lower gets the higher order.
TEST_F(EventWorldBoard, DrawingOrderAndDepthFollowTheHeightRoundedHalfToEven) {
  OpenJoined();
  Clear();
  Egg* egg = Pool().GetEgg();
  egg->Show(99);
  CreatureRenderingLogic& drawing = *egg->eggRenderingLogic;
  struct Case {
    float y;
    int order;
    float z;
  };
  // 62.5 and 6.25 round down to even, 187.5 and 18.75 up.
  for (const Case& c : {Case{0.5f, 19500, 50}, Case{-1.25f, 21250, -125}, Case{0.0f, 20000, 0}, Case{0.0625f, 19938, 6},
                        Case{-0.0625f, 20062, -6}, Case{0.1875f, 19812, 19}}) {
    SCOPED_TRACE(c.y);
    // Away first, so the height is a new one.
    egg->SetPosition({0, c.y + 1, 0});
    game.Frames(3);
    egg->SetPosition({0, c.y, 0});
    game.Frames(3);
    EXPECT_EQ(drawing.skin->sorting_order(), c.order);
    EXPECT_EQ(drawing.rewardSkinOverlay->sorting_order(), c.order + 1);
    EXPECT_EQ(egg->transform()->local_position().z, c.z);
  }
  egg->Hide();

  // A creature's record follows it at each reorder only: a move of exactly 0.1 is none.
  Creature* creature = Put(0, 0, 0.5f);
  // Moves of its own would change the height between the steps below, which depend on exact
  // distances.
  creature->StopAI();
  game.Frames(3);
  // From 0.5 down to 0 is a move large enough to reorder, so the record now holds height 0, the
  // base for the next two moves.
  creature->transform()->set_local_position({0, 0, 0});
  game.Frames(3);
  const int order = creature->creatureRenderingLogic->skin->sorting_order();
  creature->transform()->set_local_position({0, 0.1f, 0});
  game.Frames(3);
  EXPECT_EQ(creature->GetCreatureSaveItem()->Position.y, 0);
  EXPECT_EQ(creature->creatureRenderingLogic->skin->sorting_order(), order);
  // Measured from 0, the height of the last reorder, this is a move of 0.11 and counts. Measured
  // from 0.1 it would be only 0.01.
  creature->transform()->set_local_position({0, 0.11f, 0});
  game.Frames(3);
  EXPECT_FLOAT_EQ(creature->GetCreatureSaveItem()->Position.y, 0.11f);
  EXPECT_EQ(creature->creatureRenderingLogic->skin->sorting_order(), 20000 - 110);
}

TEST_F(EventWorldBoard, ATapCreditsOneAmberOrFourWhileTheTapBoostRuns) {
  OpenJoined();
  Clear();
  Creature* creature = Put(0, 0, -1);
  ITimeController& time = TimeController::Instance();
  struct Case {
    bool boosted;
    double amber;
  };
  // The plain tap goes first, because the boost timer of the second case runs for 60 seconds once
  // created.
  for (const Case& c : {Case{false, 1}, Case{true, 4}}) {
    SCOPED_TRACE(c.boosted);
    if (c.boosted) time.CreateTimer(TypeTimer::EventX2Click, 60);
    // No frame runs between this reading and the check after the tap, so the creature's own income
    // cannot slip into the difference.
    const double before = World().Amber();
    const int clicks = World().GetStatiscticDataGetter()->GetDwEventClickCount(false);
    creature->GetTapDragLogic()->ClickEvent.invoke();
    EXPECT_EQ(World().Amber() - before, c.amber);
    EXPECT_EQ(World().GetStatiscticDataGetter()->GetDwEventClickCount(false), clicks + 1);
    ASSERT_TRUE(creature->GetCreatureAI()->IsPause()) << "paused by the tap";
    // Longer than the pause, so the next case starts with a creature that is moving again.
    game.Seconds(1.3);
    EXPECT_FALSE(creature->GetCreatureAI()->IsPause()) << "going again a second later";
  }
}

TEST_F(EventWorldBoard, ABoughtEggSlidesInBlockedAndOpensOnceIntoAFirstLevelCreatureWhereItStands) {
  OpenJoined();
  Clear();
  World().AddAmber(100000, false);
  // The price depends on the number of eggs bought so far, so it is asked for anew before each
  // purchase.
  Controller().BuyEgg(EventWorld::Balance::GetPriceForEgg(World().AmountOfBoughtEggs()));
  ASSERT_EQ(Pool().GetAllEggs().size(), 1u);
  Egg* egg = Pool().GetAllEggs()[0];
  const int index = egg->GetIndex();
  ASSERT_EQ(World().GetEggs()->size(), 1u);
  // The record holds the final place from the start, while the object is still sliding. It is
  // copied because the record goes when the egg opens, and the creature's place is compared with
  // it afterwards.
  const MyVector3 target = *World().GetEggs()->front().Position;
  EXPECT_NEAR(egg->transform()->local_position().y, -6, 0.1) << "from below the board";
  EXPECT_TRUE(egg->IsBlocked());
  game.Seconds(0.1);
  engine::PointerEventData press;
  egg->on_pointer_down(press);
  EXPECT_TRUE(egg->game_object()->active_self()) << "a tap during the slide does nothing";
  // Together with the 0.1 s above that makes 0.35 s, by which time the slide is over and the egg
  // stands at its recorded place.
  game.Seconds(0.25);
  EXPECT_FALSE(egg->IsBlocked());
  EXPECT_NEAR(egg->transform()->local_position().x, target.x, 1e-3);
  EXPECT_NEAR(egg->transform()->local_position().y, target.y, 1e-3);

  // A second egg stays: only the tapped one's record goes.
  Controller().BuyEgg(EventWorld::Balance::GetPriceForEgg(World().AmountOfBoughtEggs()));
  game.Seconds(0.4);
  ASSERT_TRUE(TapEgg(*egg));
  game.Frames(2);
  EXPECT_FALSE(egg->game_object()->active_self());
  ASSERT_EQ(World().GetEggs()->size(), 1u);
  // Both eggs have records of the same kind, so the index shows which of them was taken out.
  EXPECT_NE(World().GetEggs()->front().Index, index);
  ASSERT_EQ(World().GetCreatures()->size(), 1u);
  EXPECT_EQ(World().GetCreatures()->front()->Id, 0);
  EXPECT_NEAR(World().GetCreatures()->front()->Position.x, target.x, 1e-3);
  EXPECT_NEAR(World().GetCreatures()->front()->Position.y, target.y, 1e-3);
}

TEST_F(EventWorldBoard, FifteenItemsTakeOneMoreEggAndSixteenOpenTheNoRoomPopup) {
  OpenJoined();
  Clear();
  // Far more than an egg costs, so the refusal further down can come only from the lack of room.
  World().AddAmber(1e9, false);
  for (int i = 0; i < 15; ++i) Board().CreateEgg();
  const double price = EventWorld::Balance::GetPriceForEgg(World().AmountOfBoughtEggs());
  double amber = World().Amber();
  int bought = World().AmountOfBoughtEggs();
  Controller().BuyEgg(price);
  EXPECT_EQ(World().GetAmountGameItems(), 16);
  EXPECT_EQ(World().Amber(), amber - price);
  EXPECT_EQ(World().AmountOfBoughtEggs(), bought + 1);

  amber = World().Amber();
  bought = World().AmountOfBoughtEggs();
  Controller().BuyEgg(price);
  game.Frames(3);
  EXPECT_NE(game.Popup<NoRoomPopup>(), nullptr);
  EXPECT_EQ(World().GetAmountGameItems(), 16);
  // Frames have passed since the reading, but the board holds only eggs and no creature earns, so
  // exact equality can be asked for.
  EXPECT_EQ(World().Amber(), amber);
  EXPECT_EQ(World().AmountOfBoughtEggs(), bought);
}

TEST_F(EventWorldBoard, ReopeningShowsTheSameBoardAndSkipsRecordsItCannotShowWithoutLosingThem) {
  OpenJoined();
  Clear();
  Put(2, 0.5f, GroundY);
  Board().CreateEgg();
  game.Seconds(0.5);
  Controller().ClosePlanet();
  game.Seconds(1);
  // Level 7 is the top, so a record of level 8 has nothing to be shown as, and the egg below has
  // no position. Both are added while the world is closed, so that the next opening has to deal
  // with them.
  World().GetCreatures()->push_back(std::make_shared<WorldCreatureItem>(WorldCreatureItem{8, MyVector3(0, 0, 0)}));
  World().GetEggs()->push_back(WorldEggItem{77, nullptr});
  const MyVector3 saved = World().GetCreatures()->front()->Position;

  OpenJoined();
  ASSERT_EQ(Pool().GetAllCreatures().size(), 1u) << "not the level 8";
  EXPECT_EQ(Pool().GetAllCreatures()[0]->GetId(), 2);
  EXPECT_NEAR(Pool().GetAllCreatures()[0]->transform()->local_position().x, saved.x, 1e-4);
  EXPECT_EQ(Pool().GetAllEggs().size(), 1u) << "not the egg without a place";
  EXPECT_EQ(World().GetCreatures()->size(), 2u) << "the records stay";
  EXPECT_EQ(World().GetEggs()->size(), 2u);
}

TEST_F(EventWorldBoard, ClosingAfterTheSeasonsEndStopsTheTickButDuringItNot) {
  OpenJoined();
  Clear();
  Put(2, 0, -1);  // 7 a second
  Controller().ClosePlanet();
  game.Seconds(1);
  double amber = World().Amber();
  game.Seconds(2.05);
  // A span of 2.05 s holds at least two ticks of 7, and a third if one falls right at its start,
  // so 14 is a lower bound.
  EXPECT_GE(World().Amber(), amber + 14) << "still flowing";

  OpenJoined();
  const SeasonInfo* season = GameEventSystem::GetSeasonManager(Raptors)->GetActualSeason();
  // The clock is moved past the end while the world is open, so it is the closing that finds the
  // season over.
  TimeController::Instance().HardSetSyncTime(season->EndDate + 10);
  ASSERT_FALSE(GameEventSystem::IsGameEventInProgress(Raptors));
  Controller().ClosePlanet();
  game.Seconds(1);
  amber = World().Amber();
  // Three more seconds would bring 21 amber if the tick were still running.
  game.Seconds(3);
  EXPECT_EQ(World().Amber(), amber) << "the season is over and the world left";
}

}  // namespace

namespace {

using namespace worldboard;

class EventWorldArt : public WorldBoardTest {
 protected:
  // The path of the texture contains the name of the world whose art it belongs to, which is how
  // the tests tell the pictures apart.
  static std::string TextureOf(const engine::SpriteRenderer& sprite) { return sprite.sprite().texture.path(); }
  // Looked up under the world's own controller, so it can also be read after that world is closed.
  static engine::SpriteRenderer& Background(TypeGameEvent type) {
    return *Controller(type)
                .game_object()
                ->transform()
                .find("Board/Background")
                ->game_object()
                ->get_component<engine::SpriteRenderer>();
  }
  void OpenAndClose(TypeGameEvent type) {
    OpenMap();
    ChoosePlanet(type);
    // The popup's type is a template argument and must be known at compile time, hence a branch
    // for each world; a type other than Raptors is treated as Bugs.
    if (type == Raptors) {
      ASSERT_NE(WaitForJoinQuestion<Raptors>(), nullptr);
      ASSERT_TRUE(game.Click(game.InPopup(FirstOpenPopup(Raptors), "Yes")));
    } else {
      ASSERT_NE(WaitForJoinQuestion<Bugs>(), nullptr);
      ASSERT_TRUE(game.Click(game.InPopup(FirstOpenPopup(Bugs), "Yes")));
    }
    ASSERT_TRUE(WaitOpened(type));
    game.Seconds(0.3);
    Controller(type).ClosePlanet();
    game.Seconds(1.5);
  }
};

TEST_F(EventWorldArt, APictureMadeBeforeAnyArtFollowsEachWorldOpenedWhileEachScreenKeepsItsOwn) {
  // With art already loaded the picture would not be one made before it, and the test would show
  // nothing about waiting.
  ASSERT_EQ(EventAssetsDB::Current(), nullptr);
  engine::GameObject* early = engine::GameObject::create("EarlyPicture");
  auto* earlySprite = early->add_component<engine::SpriteRenderer>();
  auto* image = early->add_component<AssetBundleImage>();
  image->spriteComponent = engine::Handle<engine::SpriteRenderer>(earlySprite);
  image->assetName = "Background";
  game.Step();

  OpenAndClose(Raptors);
  const std::string raptors = TextureOf(Background(Raptors));
  EXPECT_NE(raptors.find("WorldOfRaptors"), std::string::npos) << raptors;
  EXPECT_EQ(TextureOf(*earlySprite), raptors);

  OpenAndClose(Bugs);
  const std::string bugs = TextureOf(Background(Bugs));
  EXPECT_NE(bugs.find("BugsWorld"), std::string::npos) << bugs;
  EXPECT_EQ(TextureOf(*earlySprite), bugs) << "made before any art: it follows the world opened last";
  // Read again after the second world has opened: the later art must not replace the picture of
  // the first world's screen.
  EXPECT_EQ(TextureOf(Background(Raptors)), raptors) << "a screen keeps its own world's picture";
}

TEST_F(EventWorldArt, CreaturesShownBeforeTheArtWaitForItAndOneHiddenMeanwhileStaysHidden) {
  ASSERT_EQ(EventAssetsDB::Current(), nullptr);
  auto record = [](int level) {
    return std::make_shared<WorldCreatureItem>(WorldCreatureItem{level, MyVector3(0.5f, -1, 0)});
  };
  Creature* waiting = Board().SpawnCreature(record(3), true);
  Creature* hidden = Board().SpawnCreature(record(1), false);
  ASSERT_TRUE(waiting->IsWaitingForArt());
  EXPECT_EQ(waiting->GetCreatureAI(), nullptr) << "no behaviour yet";
  EXPECT_FALSE(waiting->creatureRenderingLogic->skin->has_sprite());
  // Hidden while it still waits, so the arrival of the art must give it up as waiting without
  // showing it again.
  hidden->Hide();

  OpenAndClose(Bugs);
  // The art came with the download; the board's own creatures were hidden again with the world.
  EXPECT_FALSE(waiting->IsWaitingForArt());
  EXPECT_TRUE(waiting->creatureRenderingLogic->skin->has_sprite());
  EXPECT_FALSE(hidden->IsWaitingForArt());
  EXPECT_FALSE(hidden->game_object()->active_self()) << "hidden while it waited: it stays hidden";
}

}  // namespace
