/*
 * Checks that a store purchase reaches the event worlds that are open at that moment. Open joins a
 * world with two callbacks that append to one list, a purchase goes through StorePurchasesHandler,
 * and the list then shows who was paid, how much and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "economy/store/StorePurchasesHandler.h"
#include "events/framework/OpenEventWorlds.h"

namespace {

class OpenEventWorldsTest : public gametest::GameTest {
 protected:
  OpenEventWorldsTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
  }
  // A world that writes down what the store gave it.
  void Open(TypeGameEvent type) {
    // Copied into both callbacks, which run after Open has returned.
    const std::string name = TypeGameEventName(type);
    OpenEventWorlds::Join(
        type,
        {.AddAmber =
             [this, name](double amber, bool withBonus) {
               // The cast drops the decimals that to_string would print for a double, as in
               // 50000.000000.
               given.push_back(name + " " + std::to_string(static_cast<long>(amber)) + (withBonus ? " bonus" : ""));
             },
         .SetOfferIsBought = [this, name](bool second) { given.push_back(name + (second ? " 2nd" : " 1st")); }});
  }
  std::vector<std::string> given;
};

TEST_F(OpenEventWorldsTest, AnAmberOfferPaysEveryOpenWorldInTheWorldsOrder) {
  Open(TypeGameEvent::Ocean);
  Open(TypeGameEvent::WorldOfRaptors);
  StorePurchasesHandler::PurchaseCompliteHandler(0, TypeMoney::Coin, "com.vontaro.glimmora.raptorevent.offer1");
  // Ocean joined first but is paid second: the worlds' own order counts, not that of joining.
  EXPECT_EQ(given,
            (std::vector<std::string>{"WorldOfRaptors 50000", "WorldOfRaptors 1st", "Ocean 50000", "Ocean 1st"}));

  given.clear();
  // A world that has left gets neither the amber nor the offer mark.
  OpenEventWorlds::Leave(TypeGameEvent::Ocean);
  StorePurchasesHandler::PurchaseCompliteHandler(0, TypeMoney::Coin, "com.vontaro.glimmora.raptorevent.offer2");
  EXPECT_EQ(given, (std::vector<std::string>{"WorldOfRaptors 5000000", "WorldOfRaptors 2nd"}));

  given.clear();
  StorePurchasesHandler::PurchaseCompliteHandler(20, TypeMoney::Diamond, "com.vontaro.glimmora.diamonds.1");
  EXPECT_TRUE(given.empty()) << "other products give the worlds nothing";
}

TEST_F(OpenEventWorldsTest, WithNoWorldOpenAnAmberOfferPaysOnlyItsRow) {
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();
  StorePurchasesHandler::PurchaseCompliteHandler(0, TypeMoney::Coin, "com.vontaro.glimmora.raptorevent.offer1");
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds);
  EXPECT_FALSE(OpenEventWorlds::IsOpen(TypeGameEvent::WorldOfRaptors));
}

}  // namespace
