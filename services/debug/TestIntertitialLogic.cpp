/*
 * Fills two optional labels: the model state is read once at start, while the timer is polled each
 * frame and shows 0 when no AdsBehaviour exists.
 */
#include "services/debug/TestIntertitialLogic.h"

#include <fmt/format.h>

#include "core/PlayerData.h"
#include "services/AdsBehaviour.h"

void TestIntertitialLogic::start() {
  const bool newModel = PlayerData::DataVideoAds && PlayerData::DataVideoAds->NewInterstitialModelEnabled();
  if (text) text->text = fmt::format("New logic: {}", newModel ? "True" : "False");
}

void TestIntertitialLogic::update() {
  const AdsBehaviour* ads = AdsBehaviour::Current();
  if (textTimer) textTimer->text = fmt::format("Now timer: {}", ads ? ads->NowTimer() : 0.f);
}
