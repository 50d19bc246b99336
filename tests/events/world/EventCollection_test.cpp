/*
 * Drives the raptors event's collection screens in a running game and compares what they show with
 * the state held by the event's data wrapper. A test changes that state through World, for example
 * by adding a level, then opens a window by a call, a click or a GUI event and reads its widgets.
 * New levels can open popups of their own, so CloseAll clears them before the next window is
 * looked for. The fixture's season start leaves level 0 discovered, and the expected counts build
 * on that.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "engine/resources/AssetBundle.h"
#include "engine/sdl/SdlImageCodec.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "events/world/WorldOnScreen.h"
#include "events/world/WorldTypes.h"
#include "events/world/collection/EventNewCreaturePopup.h"
#include "events/world/collection/EventRewardPlanetCollectionPopup.h"
#include "events/world/collection/EventWikiDetailData.h"
#include "events/world/collection/EventWikiPopup.h"
#include "kit/GameHelper.h"
#include "kit/GuiEvents.h"
#include "kit/Localizator.h"
#include "kit/popups/PopupSystem.h"
#include "planets/collection/WikiDetailPopup.h"
#include "planets/collection/WikiPopup.h"
#include "support/GameDriver.h"

// An event world's collection and its new-level popup, with the world's own art made current.
namespace {

using gametest::GameDriver;

using worldtypes::Raptors;

// Members are destroyed in reverse order, so art and bundle go before the game. The destructor
// body runs earlier still, while art is held.
class EventCollectionTest : public ::testing::Test {
 protected:
  // ASSERT macros can't be used in a constructor because they return from the function, so a
  // failed load is only recorded here and art stays null. Tests that need the art begin with their
  // own ASSERT on it.
  EventCollectionTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(worldscreen::StartClean(game));
    bundle = engine::AssetBundle::load_from_folder("events/WorldOfRaptors");
    EXPECT_NE(bundle, nullptr);
    if (bundle) art = EventAssetsDB::InitializeFromBundle(*bundle);
    World().StartNewSeason(*GameEventSystem::GetSeasonManager(Raptors)->GetActualSeason());
  }
  ~EventCollectionTest() override {
    if (bundle) bundle->unload(false);
    engine::Log::set_echo(true);
  }
  static EventDataWrapper& World() { return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(Raptors); }
  template <class P>
  P* Shown() {
    return worldscreen::Shown<P>(game);
  }
  void CloseAll() { worldscreen::CloseAll(game); }
  void Keep(const char* name) { worldscreen::Keep(game, name); }

  GameDriver game;
  std::shared_ptr<engine::AssetBundle> bundle;
  std::shared_ptr<EventAssetsDB> art;
};

TEST_F(EventCollectionTest, LevelsReachedBeforeARestartOrInAnEarlierSeasonStayDiscovered) {
  ASSERT_NE(art, nullptr);
  for (int level : {1, 3}) World().TryAddCreatureToCollection(level);
  CloseAll();  // the new-level popups
  // A restart closes the collection's entries without removing them, so levels 1 and 3 still count
  // as discovered afterwards.
  World().RebuildPlanet();
  World().TryAddCreatureToCollection(5);
  CloseAll();
  World().StartNewSeason(*GameEventSystem::GetSeasonManager(Raptors)->GetActualSeason());

  GameEventSystem::GetGameEventControllerAs<EventWorldController>(Raptors)->OpenWiki();
  EventWikiPopup* popup = Shown<EventWikiPopup>();
  ASSERT_NE(popup, nullptr);
  // Level 0 is open from the season's start, so three added levels make four of the eight.
  EXPECT_EQ(popup->openedText->text, "4/8") << "0, 1, 3 and 5";
  for (const auto& cell : popup->creatures) {
    const int id = cell->GetId();
    const bool found = id == 0 || id == 1 || id == 3 || id == 5;
    // A cell shows either the creature or the question mark, so the two checks are exact
    // opposites.
    EXPECT_EQ(cell->creature->game_object()->active_self(), found) << id;
    EXPECT_EQ(cell->question->active_self(), !found) << id;
  }
  Keep("event-collection.png");

  // An undiscovered cell's card knows nothing; a discovered one has the level's texts and size.
  ASSERT_TRUE(game.Click(game.InPopup<EventWikiPopup>("Creature2")));
  WikiDetailPopup* card = Shown<WikiDetailPopup>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->nameText->text, "???");
  EXPECT_EQ(card->descriptionText->text, "???");
  EXPECT_EQ(card->metersText->text, "?");
  // Both sprites are dereferenced on the next line, hence the ASSERT. Comparing texture paths lets
  // two separate sprite objects over the same image match.
  ASSERT_TRUE(card->creatureImage->sprite && card->defaultCreatureSprite);
  EXPECT_EQ(card->creatureImage->sprite->texture.path(), card->defaultCreatureSprite->texture.path());
  card->Close();
  // The wait lets the first card finish closing, so that Shown finds the card of level 3.
  game.Seconds(1);
  ASSERT_TRUE(game.Click(game.InPopup<EventWikiPopup>("Creature3")));
  card = Shown<WikiDetailPopup>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->nameText->text, Localizator::Translate("RaptorsEvent.Creature.Name.3"));
  EXPECT_EQ(card->descriptionText->text, Localizator::Translate("RaptorsEvent.Creature.Description.3"));
  EXPECT_EQ(card->metersText->text, fmt::format("{}m", art->Creatures[3].Scale * 10.0f));
  Keep("event-collection-card.png");
}

TEST_F(EventCollectionTest, TheCardsTextsFollowTheWorldsKeysAndTheLevelsScale) {
  ASSERT_NE(art, nullptr);
  struct Case {
    TypeGameEvent world;
    float scale;
    const char* meters;
  };
  for (const Case c : {Case{Raptors, 1.2f, "12m"}, Case{TypeGameEvent::BugsWorld, 0.75f, "7.5m"}}) {
    // The raptors skin serves both worlds, since the card only needs some sprite here; the world
    // itself comes in through the traits.
    const EventCreatureDBItem item{c.scale, art->Creatures[4].Skin};
    const EventWikiDetailData open(GameEventSystem::GetGameEventDataAs<EventDataWrapper>(c.world)->Traits(), 4, item,
                                   true);
    // Meters are ten times the scale without trailing zeros: 1.2 gives 12m and 0.75 gives 7.5m.
    EXPECT_EQ(open.GetMeters(), c.meters);
    const std::string prefix = c.world == Raptors ? "RaptorsEvent" : "BugsEvent";
    EXPECT_EQ(open.GetName(), Localizator::Translate(prefix + ".Creature.Name.4"));
    // The comparison above would also hold if both sides were the bare key, so this one demands a
    // real translation.
    EXPECT_NE(open.GetName(), prefix + ".Creature.Name.4") << "translated";
    EXPECT_TRUE(open.GetSprite());
  }
}

TEST_F(EventCollectionTest, TheOceanAndAvianCardsNameTheirCreaturesWithTheirOwnPrefix) {
  ASSERT_NE(art, nullptr);
  struct Case {
    TypeGameEvent world;
    const char* name;
    const char* description;
  };
  for (const Case c : {Case{TypeGameEvent::Ocean, "OceanEvent.Creature.Name.3", "OceanEvent.Creature.Description.3"},
                       Case{TypeGameEvent::Avian, "AvianEvent.Creature.Name.3", "AvianEvent.Creature.Description.3"}}) {
    SCOPED_TRACE(c.name);
    const EventCreatureDBItem item{1.0f, art->Creatures[3].Skin};
    const WorldTraits& traits = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(c.world)->Traits();
    const EventWikiDetailData open(traits, 3, item, true);
    EXPECT_EQ(open.GetName(), Localizator::Translate(c.name));
    EXPECT_NE(open.GetName(), c.name) << "translated";
    EXPECT_EQ(open.GetDescription(), Localizator::Translate(c.description));
    // The last argument tells whether the level is open; with false the same creature must not
    // give its name away.
    const EventWikiDetailData closed(traits, 3, item, false);
    EXPECT_NE(closed.GetName(), open.GetName());
  }
}

TEST_F(EventCollectionTest, ANewLevelOpensItsPopupWithTheStripLitUpToItButTheTopLevelOpensNone) {
  ASSERT_NE(art, nullptr);
  // A creature on the board gives the amber rate something to count. Adding it also opens level 5,
  // so the loop below finds that level open already.
  World().AddNewCreature(std::make_shared<WorldCreatureItem>(WorldCreatureItem{5, MyVector3(0, 0, 0)}));
  for (int level = 1; level < 6; ++level) World().TryAddCreatureToCollection(level);
  CloseAll();
  const double rate = World().GetAmberPerSecondValue();
  World().TryAddCreatureToCollection(6);
  EventNewCreaturePopup* popup = Shown<EventNewCreaturePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetLevel(), 6);
  // The popup shows fifteen minutes of income at the current rate, so a rate of 2 per second would
  // be formatted from 1800.
  EXPECT_EQ(popup->amberText->text, "+" + GameHelper::FormatPrice(World().GetAmberPerSecondValue() * 15 * 60, true));
  EXPECT_GE(World().GetAmberPerSecondValue(), rate);
  ASSERT_EQ(popup->scrollItems.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    CreatureScrollItem& item = *popup->scrollItems[static_cast<std::size_t>(i)];
    // Only the new level glows, while colour runs from level 0 up to it. Full red in the tint is
    // taken as the sign of colour, so item 7 must have less.
    EXPECT_EQ(item.glow->game_object()->active_self(), i == 6) << i;
    EXPECT_EQ(item.creatureImage->color.r == 1, i <= 6) << "opened levels in colour " << i;
  }
  EXPECT_EQ(popup->imageCreature->sprite->texture.path(), art->GetCreatureSkin(6)->texture.path());
  Keep("event-new-creature.png");
  // The creature pulses after the window has opened.
  game.Seconds(0.3);
  EXPECT_LT(popup->imageCreature->transform()->local_scale().x, 1);
  CloseAll();

  World().TryAddCreatureToCollection(7);
  // The second gives a late popup time to appear before its absence is checked.
  game.Seconds(1);
  EXPECT_EQ(game.Popup<EventNewCreaturePopup>(), nullptr);
}

TEST_F(EventCollectionTest, TheEncyclopediasEventButtonOpensTheRaptorsCollection) {
  WikiPopup::Open();
  ASSERT_NE(Shown<WikiPopup>(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<WikiPopup>("EventWiki")));
  EventWikiPopup* popup = Shown<EventWikiPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->creatures.front()->typeGameEvent, Raptors);
  EXPECT_EQ(popup->openedText->text, "1/8");
}

TEST_F(EventCollectionTest, OnAnEventRewardPlanetTheCollectionShowsThatPlanetsRace) {
  // The planet has to exist before it can be made current. Its race is read from the planets
  // database below, so the test holds no race of its own.
  PlayerData::DataPlanets->CreatePlanet(7);
  PlayerData::DataPlanets->SetCurrentPlanet(7);
  GuiEvents::CollectionTappedEvent.invoke(true);
  auto* popup = Shown<EventRewardPlanetCollectionPopup>();
  ASSERT_NE(popup, nullptr);
  const TypeRace race = PlanetsDB::Current().GetPlanetByID(7).Race;
  for (const auto& cell : popup->creatures) EXPECT_EQ(cell->GetTypeRace(), race);
}

}  // namespace
