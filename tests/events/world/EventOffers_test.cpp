/*
 * Gives the raptors' world four schedules in turn and checks the window, in seconds, that the
 * offers' controller works out in Init. Each round resets the game and loads the saves before it
 * sets its schedule and calls Init by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "events/raptors/RaptorsWorldRow.h"
#include "events/world/EventWorldTest.h"
#include "events/world/offers/EventOfferPurchasesController.h"

// The offer window a world's offers take from its schedule when the world starts.
namespace {

class EventOffersTest : public eventworld::EventWorldTest {};

TEST_F(EventOffersTest, TheWindowIsThreeTenthsOfTheActualSeasonAndTwoDaysWithoutOne) {
  struct Case {
    const char* schedule;
    double window;
  };
  // Ten days give 0.3 * 864000 = 259200 seconds and twenty give 518400; 172800 is the two-day
  // fallback.
  const Case cases[] = {
      {"", 172800},
      {"s,1.9.2020,11.9.2020", 0.3 * 10 * 86400},
      {"s,1.9.2020,21.9.2020", 0.3 * 20 * 86400},
      {"s", 172800},  // a line without dates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.schedule);
    ResetGame();
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
    GameEventSystem::LoadSaves();
    if (*c.schedule) Schedule(TypeGameEvent::WorldOfRaptors, c.schedule);
    engine::GameObject* object = engine::GameObject::create("Offers");
    // Made inactive first, so the traits are in place before the explicit Init that needs them.
    object->set_active(false);
    auto* offers = object->add_component<EventOfferPurchasesController>();
    offers->traits = &RaptorsWorldRow::Traits;
    offers->Init();
    EXPECT_DOUBLE_EQ(offers->secondOfferTime, c.window);
    EXPECT_EQ(EventOfferPurchasesController::Instance(TypeGameEvent::WorldOfRaptors), offers);
    EXPECT_EQ(EventOfferPurchasesController::Instance(TypeGameEvent::BugsWorld), nullptr);
  }
}

}  // namespace
