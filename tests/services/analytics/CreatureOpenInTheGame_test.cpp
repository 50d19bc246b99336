// The analytics of the running game: the real scenes, popups and stand-ins, read back from events.jsonl.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "platform/EventsJournal.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// The analytics events of events.jsonl, by name.
std::vector<nlohmann::json> AnalyticsEvents(const std::string& name) {
  std::vector<nlohmann::json> out;
  std::ifstream in(platform::EventsJournal::Path());
  for (std::string line; std::getline(in, line);) {
    nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    if (!parsed.is_discarded() && parsed["sink"] == "analytics" && parsed["kind"] == "event" && parsed["name"] == name)
      out.push_back(parsed);
  }
  return out;
}

TEST(CreatureOpenInTheGame, ANewCreaturesPopupSendsCreatureOpenToEventsJsonl) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(game.RunUntil([] { return !AnalyticsEvents("Session_Start").empty(); }, 60 * 5))
      << "a first session with the built-in key list may send";
  // The board opens creature 1 as a merge of two creature 0 would (merging comes with the board's next part).
  PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData->CreatureIsAppeared(1);
  game.Seconds(0.5);
  ASSERT_NE(game.Popup<NewCreatureIsOpenedPopup>(), nullptr);
  const auto opened = AnalyticsEvents("Creature_Open");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["values"], nlohmann::json::parse(R"({"num":1,"ts_planet":0})"));
}

}  // namespace
