/*
 * Runs the placement price receiver inside a started game, from download to lookup. The server's
 * text is parsed into a table of placement keys and prices and stored unchanged in the
 * preferences; a loaded ad's key then selects its price. A stored table serves when the download
 * brings nothing. The last test calls the parser directly under a locale with decimal commas, so
 * the text must read the same on each machine.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Config.h"
#include "engine/services/Preferences.h"
#include "platform/PlacementPricesRoute.h"
#include "services/ads/PlacementPriceReceiver.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

constexpr const char* Inter = "LocalMediation|lm-inter-5b2e81";
constexpr const char* Rewarded = "LocalMediation|lm-rewarded-9c47d0";

// Reads the file in binary, so line ends stay as they are and the text can be compared byte for
// byte with the stored answer.
std::string Table() {
  std::ifstream file(platform::PlacementPricesRoute::File(), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Flattens the table to pairs in its own order, so one comparison covers keys, prices and order.
std::vector<std::pair<std::string, float>> Items(const PlacementPriceReceiver& receiver) {
  std::vector<std::pair<std::string, float>> items;
  for (const PlacementPrice& p : receiver.Prices) items.emplace_back(p.Placement, p.Price);
  return items;
}

// A locale that writes decimals with a comma.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(PlacementPriceReceiverTest, TheServersTableIsDownloadedStoredAsItCameAndPricesEachLoadedPlacement) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  PlacementPriceReceiver* receiver = PlacementPriceReceiver::Instance();
  ASSERT_NE(receiver, nullptr);
  EXPECT_EQ(receiver->game_object()->name(), PlacementPriceReceiver::ObjectName);
  // The answer arrives some frames after the start; the stored key is the sign that it was
  // handled.
  ASSERT_TRUE(game.RunUntil([] { return engine::Preferences::has_key(PlacementPriceReceiver::PrefsKey); }));
  EXPECT_EQ(engine::Preferences::get_string(PlacementPriceReceiver::PrefsKey), Table());
  ASSERT_TRUE(game.RunUntil([receiver] { return !receiver->RewardedString().empty(); }));
  EXPECT_FLOAT_EQ(receiver->InterstitialPrice(), 0.004f);
  EXPECT_EQ(receiver->InterstitialString(), Inter) << "the ads' first load is reported";
  EXPECT_EQ(receiver->RewardedString(), Rewarded);
  EXPECT_FLOAT_EQ(receiver->RewardedPrice(), 0.0125f);

  // A key missing from the table must reset the price to 0; keeping the previous 0.0125 would
  // credit this ad with another one's price.
  receiver->OnRewardedLoaded("Elsewhere|unit-7");
  EXPECT_EQ(receiver->RewardedString(), "Elsewhere|unit-7");
  EXPECT_EQ(receiver->RewardedPrice(), 0) << "a key with no price";

  // A second receiver goes with its whole object; the first stays.
  engine::GameObject* second = engine::GameObject::create("Another");
  second->add_component<PlacementPriceReceiver>();
  game.Frames(2);
  EXPECT_EQ(engine::GameObject::find("Another"), nullptr);
  EXPECT_EQ(PlacementPriceReceiver::Instance(), receiver);
}

TEST(PlacementPriceReceiverTest, TheCacheIsUsedAtOnceAndAFailedOrEmptyDownloadKeepsIt) {
  // Two ways to get no table: a path that the server does not know, and a route that answers with
  // an empty body.
  for (const char* host : {"glimmora-server://server/nothing-here/", "glimmora-server://server/empty-prices/"}) {
    GameDriver game;
    platform::EmbeddedServer::instance().add_route(
        "empty-prices/api/getPlacementsPrice/com.vontaro.glimmora/google_play",
        [](const platform::EmbeddedServer::Request&, engine::SchemeResponse& response) { response.body.clear(); });
    engine::Config::instance().load_text(std::string(R"({"AdsDatabaseHost": ")") + host + R"("})");
    // Host and cache are set before the start, so the receiver finds both when it wakes. The
    // blanks around the text show that the key is trimmed while the stored text is not rewritten.
    engine::Preferences::set_string(PlacementPriceReceiver::PrefsKey, " Cached|unit|0.5 ");
    ASSERT_TRUE(game.StartGame());
    game.Seconds(1);
    PlacementPriceReceiver* receiver = PlacementPriceReceiver::Instance();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(Items(*receiver), (std::vector<std::pair<std::string, float>>{{"Cached|unit", 0.5f}})) << host;
    EXPECT_EQ(engine::Preferences::get_string(PlacementPriceReceiver::PrefsKey), " Cached|unit|0.5 ") << host;
    // The embedded server is shared by the process, so the route has to go before the next round
    // adds it again.
    platform::EmbeddedServer::instance().remove_route(
        "empty-prices/api/getPlacementsPrice/com.vontaro.glimmora/google_play");
  }
}

TEST(PlacementPriceReceiverTest, AnAnswerIsOneTableWhateverTheLocale) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  PlacementPriceReceiver* receiver = PlacementPriceReceiver::Instance();
  ASSERT_NE(receiver, nullptr);
  // The locale takes ownership of the facet and deletes it. This changes C++ streams; the C
  // functions follow LC_NUMERIC, which is set separately below.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  // Copied into a string because a later setlocale call may overwrite the buffer that the pointer
  // refers to.
  const std::string cNumeric = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where the machine has it

  receiver->Prices = {{"A|1", 1}, {"B|2", 2}};
  engine::Preferences::set_string(PlacementPriceReceiver::PrefsKey, "kept");
  // A|1 goes from 1 to 1.5 in its place, B|2 is not named and stays 2, C|3 ends at 0.75, and H|8
  // reads 2e-3 as 0.002 despite the blank. The entries with two fields, a word, a decimal comma,
  // inf or nan add nothing, nor does the empty one between the semicolons.
  receiver->ParseServerPrices(
      "  A|1|1.5 ; C|3|0.25|extra ; short|2 ; D|4|cheap ; E|5|1,5 ; F|6|inf ; G|7|nan ; C|3|0.75 ; H|8| 2e-3 ;; ",
      false);
  EXPECT_EQ(Items(*receiver),
            (std::vector<std::pair<std::string, float>>{{"A|1", 1.5f}, {"B|2", 2}, {"C|3", 0.75f}, {"H|8", 0.002f}}));
  EXPECT_EQ(engine::Preferences::get_string(PlacementPriceReceiver::PrefsKey), "kept") << "a cached answer";

  // With true the raw text is stored, blanks and line end included, while the parsed price is
  // still 3.
  receiver->ParseServerPrices(" B|2|3 \n", true);
  EXPECT_EQ(receiver->Prices.at(1).Price, 3);
  EXPECT_EQ(engine::Preferences::get_string(PlacementPriceReceiver::PrefsKey), " B|2|3 \n");

  std::setlocale(LC_NUMERIC, cNumeric.c_str());
  std::locale::global(before);
}

}  // namespace
