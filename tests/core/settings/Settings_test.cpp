/*
 * Checks two pieces of static state: the music and sound volumes, cached in front of the stored
 * preferences, and the current currency, which follows the opened planet. Because this state
 * outlives a single test, the fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/PlayerPlanetsData.h"
#include "core/save/SaveController.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/settings/MusicAndSoundSettings.h"
#include "core/planets/PlanetsDB.h"

namespace {

class SettingsTest : public gametest::GameTest {
 protected:
  SettingsTest() {
    MusicAndSoundSettings::Reset();
    CurrencyChangeController::Reset();
  }
  ~SettingsTest() override {
    MusicAndSoundSettings::Reset();
    CurrencyChangeController::Reset();
  }
};

TEST_F(SettingsTest, VolumesDefaultWithoutWritingAndWriteThroughWhenSet) {
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::MusicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::SoundVolume(), 1.f);
  EXPECT_FALSE(SaveController::HasKey("MusicVolume"));
  EXPECT_FALSE(SaveController::HasKey("SoundVolume"));

  MusicAndSoundSettings::SetMusicVolume(0);
  MusicAndSoundSettings::SetSoundVolume(0.25f);
  // The fallback of -5 is no value the test ever sets, so a missing key cannot pass for a stored
  // volume of 0.
  EXPECT_FLOAT_EQ(SaveController::GetFloat("MusicVolume", -5), 0);
  EXPECT_FLOAT_EQ(SaveController::GetFloat("SoundVolume", -5), 0.25f);

  // Reads come from the cache from now on.
  SaveController::DeleteKey("SoundVolume");
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::SoundVolume(), 0.25f);

  // A new run reads what was stored.
  SaveController::SetFloat("SoundVolume", 0.75f);
  MusicAndSoundSettings::Reset();
  // A stored 0 is a real setting and must not be taken for a missing one, which would give 0.3.
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::MusicVolume(), 0);
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::SoundVolume(), 0.75f);
}

TEST_F(SettingsTest, TheCurrencyFollowsTheOpenPlanetAndTheSpaceScreenGoesBackToDefault) {
  PlanetsDB& db = PlanetsDB::Current();
  // The planet list is shared by the whole process, so a copy is kept here and put back at the
  // end.
  const auto savedPlanets = db.Planets;
  PlanetData oceanPlanet;
  // Taken before the push_back, so the id equals the index the planet is about to get.
  oceanPlanet.Id = static_cast<int32_t>(db.Planets.size());
  oceanPlanet.PlanetCurrency = TypeCoins::Ocean;
  db.Planets.push_back(oceanPlanet);
  PlayerPlanetsData planets;
  planets.CreateNewPlanetItem(oceanPlanet.Id, TypeRace::Merfolk, false);
  planets.IdActivePlanet = oceanPlanet.Id;
  // Must be in place before HandleOpenedPlanet, which finds the active planet, and through it the
  // currency, in the player's data.
  PlayerData::DataPlanets = std::make_unique<PlayerPlanetsDataWrapper>(planets);

  std::vector<int32_t> raised;
  CurrencyChangeController::OnCurrencyChange.add([&](int32_t id) { raised.push_back(id); });
  CurrencyChangeController::HandleOpenedPlanet();
  EXPECT_EQ(CurrencyChangeController::GetCurrency(), TypeCoins::Ocean);
  CurrencyChangeController::HandleClosedPlanet();
  EXPECT_EQ(CurrencyChangeController::GetCurrency(), TypeCoins::Default);
  // Opening raises the planet's id and closing raises 0, in that order and once each.
  EXPECT_EQ(raised, (std::vector<int32_t>{oceanPlanet.Id, 0}));

  // The wrapper goes first because its active planet is no longer in the list once that is
  // restored.
  PlayerData::DataPlanets.reset();
  db.Planets = savedPlanets;
}

}  // namespace
