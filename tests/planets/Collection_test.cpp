// The creature collection as the player uses it: cells opened from the saved collection one per frame with their
// age headings, the count, the diamonds collected by scrolling, the card a tap opens, and a damaged save.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerData.h"
#include "core/resources/CreaturesResourcesManager.h"
#include "core/resources/ResourcesManager.h"
#include "engine/core/Time.h"
#include "kit/popups/PopupSystem.h"
#include "planets/collection/CreatureFromAssetBundle.h"
#include "planets/collection/MainGameWikiDetailData.h"
#include "planets/collection/RegionWikiItem.h"
#include "planets/collection/WikiDetailPopup.h"
#include "planets/collection/WikiPopup.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// One row of the saved collection; reward means that its diamond has not been collected yet.
struct Entry {
  int id;
  TypeRace race;
  bool reward;
};

// Each test starts its own game and writes the saved list before it opens the collection, because
// the cells are filled from that list.
class CollectionTest : public ::testing::Test {
 protected:
  CollectionTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  // The time scale is global. A test that stopped time and then failed would otherwise leave the
  // next one standing still.
  ~CollectionTest() override {
    engine::Time::set_time_scale(1);
    engine::Log::set_echo(true);
  }

  // The live list and not a copy: tests write through it and later read from it which rewards are
  // left.
  static std::vector<std::shared_ptr<CreatureCollectionItem>>& Saved() {
    return PlayerData::DataProgress->GetData().CreatureCollectionList;
  }
  // Entries go in unchecked and in the given order, so duplicates and unknown pairs reach the
  // popup as a damaged save would bring them, and Saved()[1] is the second entry given.
  static void SetCollection(const std::vector<Entry>& entries) {
    Saved().clear();
    for (const Entry& e : entries) Saved().push_back(std::make_shared<CreatureCollectionItem>(e.id, e.race, e.reward));
  }
  // Uses EXPECT because a fatal assertion cannot return from a function with a result. It can
  // therefore return null, and callers assert on that.
  WikiPopup* OpenAndFill() {
    WikiPopup* popup = WikiPopup::Open();
    EXPECT_NE(popup, nullptr);
    if (popup) {
      EXPECT_TRUE(game.RunUntil([popup] { return popup->IsFilled(); }, 400));
    }
    return popup;
  }
  // The id alone does not name a cell, as the same id appears under several races. The pointer
  // belongs to the popup and is good only as long as that is open.
  static CreatureWikiItem* CellOf(WikiPopup& popup, int id, TypeRace race) {
    for (const auto& cell : popup.creatures)
      if (cell && cell->GetId() == id && cell->GetTypeRace() == race) return cell.get();
    return nullptr;
  }
  // One heading an age, lit by a creature of any race.
  static WikiItem* HeadingOf(WikiPopup& popup, int region) {
    for (const auto& heading : popup.regions)
      if (heading && heading->GetId() == region) return heading.get();
    return nullptr;
  }
  static int OpenedCells(WikiPopup& popup) {
    int n = 0;
    // The && binds tighter than the ?:, so an empty slot adds 0.
    for (const auto& cell : popup.creatures) n += cell && cell->IsActive() ? 1 : 0;
    return n;
  }
  // The form of the popup's counter: 3 opened of 70 cells gives "3/70".
  static std::string Count(WikiPopup& popup, int opened) {
    return std::to_string(opened) + "/" + std::to_string(popup.creatures.size());
  }
  static uint64_t Diamonds() { return PlayerData::DataResources->Diamonds(); }
  static uint64_t Safe() { return PlayerData::DataResources->DiamondsInSafe(); }
  // The safe shows what went in, times its multiplier.
  static uint64_t SafeShown(int added) {
    // Rounded down after multiplying the whole sum. With a multiplier of 1.5, one diamond would
    // show as 1 and two as 3, so results must not be added up call by call.
    return static_cast<uint64_t>(std::floor(added * PlayerResourcesDataWrapper::DiamondSafeMultiplier));
  }
  // An input script whose times count from now.
  void Play(const std::string& script) {
    std::string shifted;
    std::size_t at = 0;
    while (at < script.size()) {
      const std::size_t end = script.find('\n', at);
      // On a last line without a newline, end is npos and substr simply takes the rest.
      const std::string line = script.substr(at, end - at);
      // Each line must begin with a time and a space. At second 12, "0.05 drag ..." becomes
      // "12.050000 drag ...".
      const std::size_t space = line.find(' ');
      shifted += std::to_string(engine::Time::time() + std::stod(line.substr(0, space))) + line.substr(space) + "\n";
      // Stepping past the newline ends the loop after a trailing one, so no empty line is parsed.
      at = end == std::string::npos ? script.size() : end + 1;
    }
    game.PlayScript(shifted);
  }
  // The popup must be open. The second that follows lets it close fully before another one is
  // opened.
  void ClosePopup() {
    game.Popup<WikiPopup>()->PressNo();
    game.Seconds(1);
  }

  GameDriver game;
};

TEST_F(CollectionTest, TheCellsOpenOnePerFrameFromTheSavedCollectionWithTheirRegionHeadings) {
  struct Case {
    const char* what;
    std::vector<Entry> saved;
    std::vector<std::pair<int, TypeRace>> open;
    std::vector<std::pair<int, TypeRace>> closed;
    std::vector<int> headings;  // the ages lit
    std::vector<int> darkHeadings;
  };
  // The last case saves four entries but opens one cell: 40 Simple and 5 Chaos match no cell, and
  // the repeated 3 Robots counts once. In the Chaos case, creature 14 lights heading 2 while its
  // Simple and Hybrids cells stay closed.
  const Case cases[] = {
      {"an empty collection", {}, {}, {{0, TypeRace::Simple}}, {}, {0, 1, 2, 3, 4}},
      {"a creature opened only in Chaos",
       {{14, TypeRace::Chaos, false}},
       {{14, TypeRace::Chaos}},
       {{14, TypeRace::Simple}, {14, TypeRace::Hybrids}},
       {2},
       {0, 1, 3}},
      {"two of one region and race",
       {{12, TypeRace::Simple, false}, {13, TypeRace::Simple, false}},
       {{12, TypeRace::Simple}, {13, TypeRace::Simple}},
       {{14, TypeRace::Simple}},
       {2},
       {1, 3}},
      {"a damaged save: unknown pairs and a duplicate",
       {{40, TypeRace::Simple, true},
        {5, TypeRace::Chaos, true},
        {3, TypeRace::Robots, false},
        {3, TypeRace::Robots, true}},
       {{3, TypeRace::Robots}},
       {{5, TypeRace::Simple}},
       {0},
       {1}},
  };
  // The cases share one game, so each must close its popup before the next replaces the list.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetCollection(c.saved);
    WikiPopup* popup = WikiPopup::Open();
    ASSERT_NE(popup, nullptr);
    int frames = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
          // The condition is tested once a frame, which makes this a frame counter.
          ++frames;
          return popup->IsFilled();
        },
        400));
    EXPECT_GE(frames, static_cast<int>(popup->creatures.size())) << "one cell a frame";
    // Compared with the cells that should open and not with the number saved, which is larger in
    // the damaged case.
    EXPECT_EQ(popup->openedText->get_text(), Count(*popup, static_cast<int>(c.open.size())));
    EXPECT_EQ(OpenedCells(*popup), static_cast<int>(c.open.size()));
    for (auto [id, race] : c.open) EXPECT_TRUE(CellOf(*popup, id, race)->IsActive()) << id;
    for (auto [id, race] : c.closed) {
      CreatureWikiItem* cell = CellOf(*popup, id, race);
      EXPECT_FALSE(cell->IsActive()) << id;
      EXPECT_TRUE(cell->question->active_self()) << id;
    }
    for (int region : c.headings) EXPECT_TRUE(HeadingOf(*popup, region)->IsActive()) << region;
    for (int region : c.darkHeadings) EXPECT_FALSE(HeadingOf(*popup, region)->IsActive()) << region;
    ClosePopup();
  }
  // One opening for each of the four cases; a new case raises both numbers.
  EXPECT_EQ(PlayerData::DataStatistic->GetData().CountOpenedWiki, 4);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().CollectionOpenedDaily, 4);
}

TEST_F(CollectionTest, AFarRewardWaitsUntilTheCellIsScrolledIntoView) {
  SetCollection({{0, TypeRace::Simple, true}, {24, TypeRace::Templars, true}});
  const uint64_t diamonds = Diamonds();
  // The safe has to start empty, because the later checks compare its whole content with
  // SafeShown.
  ASSERT_EQ(Safe(), 0u);
  WikiPopup* popup = OpenAndFill();
  ASSERT_NE(popup, nullptr);
  CreatureWikiItem* near = CellOf(*popup, 0, TypeRace::Simple);
  CreatureWikiItem* far = CellOf(*popup, 24, TypeRace::Templars);
  EXPECT_TRUE(far->glow->game_object()->active_self());
  // The first look comes after FirstCheckDelay and the payment after CollectDelay; 0.1 s is slack.
  game.Seconds(WikiPopup::FirstCheckDelay + WikiPopup::CollectDelay + 0.1);
  EXPECT_FALSE(Saved()[0]->HasReward) << "in view from the start";
  EXPECT_TRUE(Saved()[1]->HasReward) << "far below";
  EXPECT_EQ(Diamonds(), diamonds + 1);
  EXPECT_EQ(Safe(), SafeShown(1));
  EXPECT_FALSE(near->glow->game_object()->active_self()) << "its glow went";
  gametest::KeepShot(game.Screenshot(), "collection.png");
  // More time alone must not pay the far reward.
  game.Seconds(2);
  EXPECT_TRUE(Saved()[1]->HasReward);

  // The player drags the tree up to its end.
  for (int drag = 0; drag < 8 && popup->scrollRect->vertical_normalized_position() > 0.01f; ++drag) {
    // The drag ends 0.45 s after the call, so the 0.8 s below leaves the tree time to settle
    // before its position is read again.
    Play("0.05 drag 270 250 270 800 0.4\n");
    game.Seconds(0.8);
  }
  // The loop also stops after eight drags, so reaching the end is checked separately.
  EXPECT_LT(popup->scrollRect->vertical_normalized_position(), 0.01f);
  game.Seconds(WikiPopup::CollectDelay + 0.1);
  EXPECT_FALSE(Saved()[1]->HasReward) << "scrolled into view";
  EXPECT_EQ(Diamonds(), diamonds + 2);
  EXPECT_EQ(Safe(), SafeShown(2));
  gametest::KeepShot(game.Screenshot(), "collection-end.png");
  ClosePopup();
}

TEST_F(CollectionTest, ATapOnARewardedCellOpensItsCardAndFadesTheGlowButPaysNothing) {
  SetCollection({{2, TypeRace::Simple, true}});
  const uint64_t diamonds = Diamonds();
  // OpenAndFill would not do here: filling takes a frame for each cell, and the reward could be
  // collected by itself before the tap.
  WikiPopup* popup = WikiPopup::Open();
  ASSERT_NE(popup, nullptr);
  // Before the first look at what is in view.
  game.RunUntil([popup] { return popup->IsAvailableForBackPressing() && popup->GetOpened() == 1; }, 30);
  CreatureWikiItem* cell = CellOf(*popup, 2, TypeRace::Simple);
  ASSERT_TRUE(cell->IsActive());
  ASSERT_TRUE(game.Click(cell->game_object()));
  ASSERT_NE(game.Popup<WikiDetailPopup>(), nullptr);
  EXPECT_TRUE(cell->glow->IsFading());
  // The tap touches the glow only. The reward stays marked in the save and the diamonds are
  // unchanged.
  EXPECT_TRUE(Saved()[0]->HasReward);
  EXPECT_EQ(Diamonds(), diamonds);
  WikiDetailPopup* card = game.Popup<WikiDetailPopup>();
  EXPECT_EQ(card->nameText->get_text(), MainGameWikiDetailData(2, TypeRace::Simple).GetName());
  // Without this, a card and its data that both show the unknown name would pass the line above.
  EXPECT_NE(card->nameText->get_text(), MainGameWikiDetailData::Unknown);
  game.Seconds(1);
  gametest::KeepShot(game.Screenshot(), "collection-card.png");
  ASSERT_TRUE(game.Click(game.InPopup<WikiDetailPopup>("Ok")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<WikiDetailPopup>(), nullptr);
}

TEST_F(CollectionTest, ACardShowsAnOpenedCreatureAndQuestionMarksOtherwise) {
  SetCollection({{4, TypeRace::Simple, true}});
  struct Case {
    int id;
    TypeRace race;
    bool known;
    bool reward;
  };
  // Creature 4 is saved as Simple only, so asking for it as Hybrids must give an unknown card: the
  // pair of id and race decides.
  const Case cases[] = {
      {4, TypeRace::Simple, true, true}, {4, TypeRace::Hybrids, false, false}, {30, TypeRace::Simple, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const MainGameWikiDetailData data(c.id, c.race);
    EXPECT_EQ(data.CreatureIndex, c.id);
    EXPECT_EQ(data.GetSprite().has_value(), c.known);
    EXPECT_EQ(data.GetName() == MainGameWikiDetailData::Unknown, !c.known);
    EXPECT_EQ(data.GetMeters() == MainGameWikiDetailData::UnknownSize, !c.known);
    EXPECT_EQ(data.GetDescription() == MainGameWikiDetailData::Unknown, !c.known);
    EXPECT_EQ(data.GetWikiRewardData() != nullptr, c.reward);
    if (c.reward) {
      EXPECT_EQ(data.GetWikiRewardData()->GetAmount(), 1);
    }
  }
  // The card is opened straight through the popup system and not by a tap on a cell, so its
  // template is registered first.
  WikiDetailPopup::RegisterTemplate();
  auto* card = PopupSystem::Instance()->OpenPopup<WikiDetailPopup>();
  card->SetWikiDetailData(MainGameWikiDetailData(4, TypeRace::Hybrids));
  ASSERT_TRUE(card->creatureImage->sprite.has_value());
  // An unknown creature gets the card's default picture; the two are compared by texture path.
  EXPECT_EQ(card->creatureImage->sprite->texture.path(), card->defaultCreatureSprite->texture.path());
  EXPECT_EQ(card->metersText->get_text(), "?");
}

TEST_F(CollectionTest, ACollectionClosedBeforeItsBundlesArriveGivesThemBack) {
  SetCollection({{12, TypeRace::Robots, false}, {13, TypeRace::Hybrids, false}});
  engine::Time::set_time_scale(0);  // the bundle loads wait
  // The cells still fill while time stands, because filling goes by frames and not by seconds.
  WikiPopup* popup = OpenAndFill();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Robots), 1);
  EXPECT_EQ(CellOf(*popup, 12, TypeRace::Robots)->creature->creatureImage->color.a, 0.f) << "waiting";
  // Gone at once, as with the scene.
  engine::Object::destroy(popup->game_object());
  // The destruction takes effect within this frame, and with it the widgets give back their
  // counts.
  game.Step();
  ASSERT_EQ(game.Popup<WikiPopup>(), nullptr);
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Robots), 0);
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Hybrids), 0);
  engine::Time::set_time_scale(1);
  // The waiting loads can now finish, and must do so without the widgets that asked for them.
  game.Seconds(1);
}

TEST_F(CollectionTest, AScriptOpensTheCollectionAndScrollsAndEveryRewardIsPaidOnce) {
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
  // Starts at the number already opened, so that creatures the game gave are not added twice, and
  // ends with ids 0 to 7. The region comes from integer division of the id.
  for (int id = progress.GetNumberOpenedCreatures(); id < 8; ++id)
    progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
  // The menu is refreshed and given a frame before the button's centre is read below.
  GuiController::Instance()->Refresh(false);
  game.Step();
  int rewarded = 0;
  for (const auto& item : Saved()) rewarded += item->HasReward ? 1 : 0;
  ASSERT_EQ(Saved().size(), 8u);
  // With no reward waiting, the checks at the end would prove nothing.
  ASSERT_GT(rewarded, 0);
  const uint64_t diamonds = Diamonds();
  ASSERT_EQ(Safe(), 0u);
  engine::GameObject* button = game.Find("MainMenuButtons/Collection");
  ASSERT_NE(button, nullptr);
  const engine::Vector2 tap = GameDriver::CentreOf(*button);
  // Tap the button, wait for the cells, then drag the tree to its end and back.
  std::string script = "0.1 tap " + std::to_string(tap.x) + " " + std::to_string(tap.y) + "\n";
  // Six drags, starting at seconds 3 to 8 of the script, so the cells have time to fill after the
  // tap.
  for (int i = 0; i < 6; ++i) script += std::to_string(3 + i) + " drag 270 250 270 800 0.4\n";
  // The way back brings the paid cells into view again; a second payment would show in the sums
  // below.
  script += "10 drag 270 800 270 250 0.4\n";
  Play(script);
  // Covers the last drag, which ends at 10.4 s, and leaves time for a late reward to be paid.
  game.Seconds(12);
  ASSERT_NE(game.Popup<WikiPopup>(), nullptr) << "the tap opened it";
  for (const auto& item : Saved()) EXPECT_FALSE(item->HasReward) << item->IdCreature;
  EXPECT_EQ(Diamonds(), diamonds + rewarded);
  EXPECT_EQ(Safe(), SafeShown(rewarded));
}

}  // namespace
