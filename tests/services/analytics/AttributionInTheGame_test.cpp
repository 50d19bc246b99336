// The attribution of the running game: the real scenes and stand-ins, read back from events.jsonl.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/cloud/GamesServices.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "platform/EventsJournal.h"
#include "support/GameDriver.h"

namespace {

// The attribution's start line of events.jsonl; null when it has not started.
nlohmann::json AttributionStart() {
  std::ifstream in(platform::EventsJournal::Path());
  for (std::string line; std::getline(in, line);) {
    nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    if (!parsed.is_discarded() && parsed["sink"] == "attribution" && parsed["kind"] == "start") return parsed;
  }
  return nullptr;
}

TEST(AttributionInTheGame, TheSignedInPlayersGamesServicesIdIsTheAttributionsCustomerId) {
  gametest::GameDriver game;
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(game.RunUntil([] { return !AttributionStart().is_null(); }, 60 * 5))
      << "a first session starts the attribution";
  ASSERT_TRUE(SocialServicesInitializer::IsAuthenticated());
  const std::string id = cloud::GamesServices::Get()->LocalUserId();
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(AttributionStart()["values"]["customer_user_id"], id);
}

}  // namespace
