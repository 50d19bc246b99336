// A world's amber section of the diamond store: when it is there, and a tap on a tile as a player taps it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/store/StoreDiamondPopup.h"
#include "events/world/WorldGameTest.h"
#include "events/world/store/EventStoreContainer.h"
#include "events/world/store/EventStoreElement.h"
#include "kit/GameHelper.h"
#include "support/KeepShot.h"

namespace {

using eventworld::WorldGameTest;

// Levels count from 0 here: level 0 is what an egg hatches into. The position is just the origin,
// since these tests look only at income.
std::shared_ptr<WorldCreatureItem> CreatureRecord(int level) {
  return std::make_shared<WorldCreatureItem>(WorldCreatureItem{level, MyVector3(0, 0, 0)});
}

class EventStoreClicks : public WorldGameTest {
 protected:
  // The default of 20 covers exactly the two purchases of the tap test, 5 for the first pack and
  // 15 for the second, so that test ends on 0.
  explicit EventStoreClicks(uint64_t diamonds = 20) : WorldGameTest(diamonds) {}

  // The store as the world's amber buttons open it: the world's section first, the list at its top.
  StoreDiamondPopup* OpenAmberStore(TypeGameEvent type = TypeGameEvent::WorldOfRaptors) {
    GameEventSystem::GetGameEventControllerAs<EventWorldController>(type)->OpenAmberStore();
    // Gives the popup a second of game time to open before it is looked up; a null result means
    // the store is not on screen.
    game.Seconds(1);
    return game.Popup<StoreDiamondPopup>();
  }
  static EventStoreContainer* Section(StoreDiamondPopup& store, TypeGameEvent type = TypeGameEvent::WorldOfRaptors) {
    // The containers are indexed by the numeric value of the event type. An empty entry means that
    // world has no section, and the tests compare against the null returned for it.
    const auto& section = store.eventInappsContainers[static_cast<std::size_t>(type)];
    return section ? section->game_object()->get_component<EventStoreContainer>() : nullptr;
  }
  engine::GameObject* BuyButton(int pack) {
    // Pack numbers in the object names start at 1 while shopElements starts at 0, so BuyButton(1)
    // belongs to shopElements[0].
    return game.InPopup<StoreDiamondPopup>("AmberStore WorldOfRaptors(Clone)/Packs/AmberPack" + std::to_string(pack) +
                                           "/Buy");
  }
  static uint64_t Diamonds() { return PlayerData::DataResources->Diamonds(); }
  // The world with that income and its once-a-second amber stopped, so only the store moves its amber.
  static void Earn(const std::vector<int>& levels) {
    GameEventSystem::GetGameEventControllerAs<EventWorldController>(TypeGameEvent::WorldOfRaptors)->EndEvent();
    // Creatures add to those already on the board: Earn({2}) gives 7 a second, and a later
    // Earn({1}) brings 3 more, for 10.
    for (int level : levels) World().AddNewCreature(CreatureRecord(level));
  }
};

class EventStoreClicksFewDiamonds : public EventStoreClicks {
 protected:
  // One diamond short of the first pack's price of 5.
  EventStoreClicksFewDiamonds() : EventStoreClicks(4) {}
};

TEST(EventStoreElement, TheTileShowsTheAmberWholeWithHalvesToTheEvenNeighbour) {
  // Only exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 12345.5 gives 12346.
  // Other fractions go to the nearest whole number, so 1875.6 gives 1876.
  const std::pair<double, double> cases[] = {{2.5, 2},    {3.5, 4},       {0.5, 0},         {1.5, 2},
                                             {2.4999, 2}, {1875.6, 1876}, {12345.5, 12346}, {0, 0}};
  for (const auto& [amber, shown] : cases) EXPECT_EQ(EventStoreElement::ShownAmber(amber), shown) << amber;
}

TEST_F(EventStoreClicks, AWorldHasASectionWhileItsSeasonRunsItWasOpenedItEarnsAndItsEggsAreNotAllBought) {
  StartAt(SeasonStart + 2 * Day);
  EventDataWrapper& raptors = World();
  struct Case {
    const char* name;
    bool opened;
    bool earns;
    // Laid since the board was laid (its two eggs count).
    int firstCreatures;
    double now;
    bool shown;
  };
  // Each row after the first changes one condition of the complete set, so a wrong result points
  // at that condition. 127 and 128 sit on either side of the limit.
  const Case cases[] = {
      {"all of it", true, true, 2, SeasonStart + 2 * Day, true},
      {"127 first creatures", true, true, 127, SeasonStart + 2 * Day, true},
      {"128 first creatures", true, true, 128, SeasonStart + 2 * Day, false},
      {"never opened", false, true, 2, SeasonStart + 2 * Day, false},
      {"earns nothing", true, false, 2, SeasonStart + 2 * Day, false},
      {"season over", true, true, 2, SeasonEnd + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetClock(c.now);
    // The rebuild has to come before the creature and the count are set up, because it clears the
    // board the previous row left behind.
    raptors.RebuildPlanet();  // a fresh board: no creature, no egg bought
    raptors.SetFirstTimeOfOpeninigEventPlanet(c.opened);
    if (c.earns) raptors.AddNewCreature(CreatureRecord(0));
    while (raptors.GetAmountOfFirstCreatures() < c.firstCreatures) raptors.AddAmountOfFirstCreatures();
    // The loop above can only raise the count, so a board that starts above the row's number stops
    // here instead of testing the wrong case.
    ASSERT_EQ(raptors.GetAmountOfFirstCreatures(), c.firstCreatures);
    StoreDiamondPopup* store = OpenAmberStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(Section(*store) != nullptr, c.shown);
    EXPECT_EQ(Section(*store, TypeGameEvent::BugsWorld), nullptr) << "earns nothing";
    // Closed and given time to go, so the next row opens the store anew under its own conditions.
    store->Close();
    game.Seconds(1);
  }
}

TEST_F(EventStoreClicks, ATapBuysTheTilesSecondsOfIncomeForItsDiamondsOnceWhileItGlows) {
  StartAt(SeasonStart + 2 * Day);
  Earn({2});  // 7 a second
  StoreDiamondPopup* store = OpenAmberStore();
  ASSERT_NE(store, nullptr);
  EventStoreContainer* section = Section(*store);
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->game_object()->transform().sibling_index(), 0) << "first in the list";
  EventStoreElement& pack = *section->shopElements[0];
  ASSERT_EQ(pack.factor, 1800);
  EXPECT_EQ(pack.amberCountText->text, GameHelper::FormatPrice(7.0 * 1800, false));
  EXPECT_EQ(pack.diamondPriceText->text, "5");
  gametest::KeepShot(game.Screenshot(), "event-amber-store.png");

  const double amber = World().Amber();
  ASSERT_TRUE(game.Click(BuyButton(1)));
  EXPECT_EQ(Diamonds(), 15u);
  // Exact equality holds because Earn stopped the world's own ticks: the gain is the tile's 7 *
  // 1800 = 12600 and nothing else.
  EXPECT_EQ(World().Amber(), amber + 7 * 1800);
  EXPECT_EQ(World().GetStatiscticDataGetter()->GetDwSpentDiamonds(false), 5);
  EXPECT_TRUE(pack.IsDisabled());
  // The tap itself must land, so the unchanged numbers below come from the disabled tile and not
  // from a missed click.
  ASSERT_TRUE(game.Click(BuyButton(1))) << "a second tap while it glows";
  EXPECT_EQ(Diamonds(), 15u);
  EXPECT_EQ(World().Amber(), amber + 7 * 1800);

  // The income grows: the tiles follow within a second, and the next purchase takes the new amount.
  Earn({1});  // 10 a second
  // A little over the one-second refresh, and enough for the glow to end; the first tile then
  // stands for 10 * 1800 = 18000 amber.
  game.Seconds(1.1);
  EXPECT_EQ(pack.amberCountText->text, GameHelper::FormatPrice(10.0 * 1800, false));
  EXPECT_FALSE(pack.IsDisabled());
  // The second pack costs the 15 diamonds left and gives 7200 seconds of income, 72000 amber at
  // the new rate, so holding just the price is enough.
  ASSERT_TRUE(game.Click(BuyButton(2)));
  EXPECT_EQ(Diamonds(), 0u) << "exactly the price";
  EXPECT_EQ(World().Amber(), amber + 7 * 1800 + 10 * 7200);
  EXPECT_EQ(World().GetStatiscticDataGetter()->GetDwSpentDiamonds(true), 20);
}

TEST_F(EventStoreClicksFewDiamonds, TooFewDiamondsChangeNothingAndTheNoDiamondsPopupTakesTheStoresPlace) {
  StartAt(SeasonStart + 2 * Day);
  Earn({2});
  ASSERT_NE(OpenAmberStore(), nullptr);
  const double amber = World().Amber();
  ASSERT_TRUE(game.Click(BuyButton(1)));
  // Time for the store to leave and the other popup to open before both are looked up.
  game.Seconds(1);
  EXPECT_EQ(Diamonds(), 4u);
  EXPECT_EQ(World().Amber(), amber);
  EXPECT_EQ(World().GetStatiscticDataGetter()->GetDwSpentDiamonds(true), 0);
  EXPECT_NE(game.Popup<NoDiamondsPopup>(), nullptr);
  EXPECT_EQ(game.Popup<StoreDiamondPopup>(), nullptr);
}

}  // namespace
