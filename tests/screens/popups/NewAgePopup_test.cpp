// The new-age popup of each age: its art, its name and the strip of ages, on an ordinary planet and on an event
// reward planet, which has three ages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "kit/popups/PopupSystem.h"
#include "screens/popups/NewAgePopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// Gives each test a started game in which the creatures that open regions 1 to 4 are already
// known, and helpers that open the popup for a region and close it by its button.
class NewAgePopupTest : public ::testing::Test {
 protected:
  NewAgePopupTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
    // Opens each later region with its first creature: 6, 12, 18 and 24.
    for (int region = 1; region < 5; ++region) progress.AddNewCreatureInRegion(region, region * 6);
  }
  ~NewAgePopupTest() override {
    // The row belongs to the shared planet table, and a failed ASSERT can leave a test with the
    // flag still set, so it is cleared here for the tests that follow.
    Row().IsEventRewardPlanet = false;
    engine::Log::set_echo(true);
  }

  static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  static PlanetData& Row() { return PlanetsDB::Current().Planets[static_cast<std::size_t>(Planet().GetIdPlanet())]; }
  // The popup is opened first and then told its region. It is returned even if the limit runs out
  // before it is ready.
  NewAgePopup* Open(int region) {
    auto* popup = PopupSystem::Instance()->OpenPopup<NewAgePopup>();
    popup->SetAgeInfo(region);
    game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    return popup;
  }
  // A failed ASSERT leaves this helper but not the test that called it.
  void CloseWithOk() {
    ASSERT_TRUE(game.Click(game.InPopup<NewAgePopup>("Ok")));
    game.Seconds(1);
    ASSERT_EQ(game.Popup<NewAgePopup>(), nullptr);
  }
  // An image counts as shown when it exists, it and its parents are active, and it has a sprite;
  // an active image without a sprite counts as hidden.
  static bool Shows(const engine::Handle<engine::ui::Image>& image) {
    return image && image->game_object()->active_in_hierarchy() && image->sprite.has_value();
  }
  static bool ShowsCreature(const engine::Handle<engine::ui::Image>& image, int id) {
    // Compares texture paths, so two separate sprite objects made from the same picture still
    // match.
    return Shows(image) &&
           image->sprite->texture.path() == CreaturesDB::GetSpriteOfCreature(id, TypeRace::Simple)->texture.path();
  }

  GameDriver game;
};

TEST_F(NewAgePopupTest, EachAgeShowsItsOwnArtAndTheStripUpToIt) {
  struct Case {
    int region;
    bool rewardPlanet;
    bool background, preview, age2, age4;
    // The id of the creature expected in each of the three places.
    int creature2, creature4, creature5;  // -1: hidden
    int ages;                             // items the strip shows
  };
  // Region 2 appears twice. On an ordinary planet it has the preview picture and no creature. On a
  // reward planet it is the last of three ages, so it looks like the last age of an ordinary
  // planet: plain background and the region's first creature in creatureAge5, 12 here as 24 is for
  // region 4.
  const Case cases[] = {
      {1, false, true, false, true, false, 8, -1, -1, 5},  {2, false, false, true, false, false, -1, -1, -1, 5},
      {3, false, true, false, false, true, -1, 18, -1, 5}, {4, false, true, false, false, false, -1, -1, 24, 5},
      {2, true, true, false, false, false, -1, -1, 12, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("region " + std::to_string(c.region) + (c.rewardPlanet ? " on a reward planet" : ""));
    // Set before the popup opens, because the age art and the length of the strip depend on it.
    Row().IsEventRewardPlanet = c.rewardPlanet;
    NewAgePopup* popup = Open(c.region);
    ASSERT_NE(popup, nullptr);
    // Opening the popup also marks the region as shown in the progress data.
    EXPECT_TRUE(Planet().PlanetProgressData->IsRegionShowed(c.region));
    EXPECT_EQ(Shows(popup->bakgroundImage), c.background);
    EXPECT_EQ(Shows(popup->bakgroundImageAge2), c.preview);
    EXPECT_EQ(popup->age2->active_self(), c.age2);
    EXPECT_EQ(popup->age4->active_self(), c.age4);
    EXPECT_EQ(Shows(popup->planetAge4), c.age4) << "the planet beside the city";
    EXPECT_TRUE(c.creature2 < 0 ? !Shows(popup->creatureAge2) : ShowsCreature(popup->creatureAge2, c.creature2));
    EXPECT_TRUE(c.creature4 < 0 ? !Shows(popup->creatureAge4) : ShowsCreature(popup->creatureAge4, c.creature4));
    EXPECT_TRUE(c.creature5 < 0 ? !Shows(popup->creatureAge5) : ShowsCreature(popup->creatureAge5, c.creature5));
    EXPECT_FALSE(popup->nameOfAge->get_text().empty());
    // rfind from position 0 looks at the very start of the text, where an untranslated key would
    // have "RegionName".
    EXPECT_NE(popup->nameOfAge->get_text().rfind("RegionName", 0), 0u) << "a translated name";
    EXPECT_TRUE(popup->moneyImage->active_self());

    const AgeScrollManager& strip = *popup->ageScrollManager;
    // Regions count from 0 and ages from 1, so region 1 is age 2: items 0 and 1 are opened and
    // item 1 is the selected one with the glow.
    EXPECT_EQ(strip.GetIndex(), c.region + 1);
    int shown = 0;
    for (std::size_t i = 0; i < strip.items.size(); ++i) {
      const AgeScrollItem& item = *strip.items[i];
      // Items that a reward planet does not use stay in the list but are inactive, so active ones
      // are counted instead of taking the list's size.
      if (item.game_object()->active_self()) ++shown;
      const int age = static_cast<int>(i) + 1;
      EXPECT_EQ(item.IsOpened(), age <= c.region + 1) << i;
      EXPECT_EQ(item.IsSelected(), age == c.region + 1) << i;
      EXPECT_EQ(item.glow->active_self(), item.IsSelected()) << i;
      EXPECT_EQ(item.iconImage->color.a, item.IsOpened() ? 1.f : 0.5f) << i;
    }
    EXPECT_EQ(shown, c.ages);
    gametest::KeepShot(game.Screenshot(),
                       ("new-age-" + std::to_string(c.region) + (c.rewardPlanet ? "-reward" : "") + ".png").c_str());
    CloseWithOk();
  }
}

TEST_F(NewAgePopupTest, ANameOfItsOwnForTheRaceOrThePlainOne) {
  // The name is looked up for the race first. Region 1 has none for Robots, so the popup has to
  // fall back to the region's plain name.
  Planet().PlanetProgressData->SetActualRace(TypeRace::Robots);
  NewAgePopup* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->nameOfAge->get_text(), "Jungle") << "no robot jungle in the table";
  CloseWithOk();
}

}  // namespace
