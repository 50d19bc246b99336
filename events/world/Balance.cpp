/*
 * Computes event prices and earnings from static numbers that Init loads and Reset zeroes. Prices
 * and restart factors depend on that state, while the amber of a tap depends on the creature's
 * level and the running boost timer.
 */
#include "events/world/Balance.h"

#include <cmath>

#include "core/time/TimeController.h"
#include "engine/services/RemoteSettings.h"

namespace EventWorld {

void Balance::Init() {
  struct Coefficient {
    const char* key;
    float fallback;
  };
  static constexpr Coefficient coefficients[] = {{"koef1_wor_event", 0.00941613f},
                                                 {"koef2_wor_event", -1.32f},
                                                 {"koef3_wor_event", 86.5f},
                                                 {"koef4_wor_event", -1079.0f},
                                                 {"koef5Constant_wor_event", 6605.0f}};
  const engine::RemoteSettings& remote = engine::RemoteSettings::instance();
  // The key order is the polynomial's order, from the fourth power down to the constant.
  for (std::size_t i = 0; i < polynom.size(); ++i)
    polynom[i] = static_cast<double>(remote.get_float(coefficients[i].key, coefficients[i].fallback));
  // The widened float is about 0.1000000015, so the score factor differs minutely from the amber
  // factor below.
  bonusAtomsForRestart = static_cast<double>(0.1f);
  bonusAmbersForRestart = 0.1;
}

void Balance::Reset() {
  polynom = {};
  bonusAtomsForRestart = 0;
  bonusAmbersForRestart = 0;
}

double Balance::GetPriceForEgg(int numberOfBought) {
  // With the fallback coefficients the first egg has v = 8 and a sum of about 2871.73, so it costs
  // 2872.
  const auto v = static_cast<double>(numberOfBought + 8);
  const double a = polynom[0] * std::pow(v, 4);
  const double b = polynom[1] * std::pow(v, 3);
  double s = (a + b) + (v * v) * polynom[2];
  s = s + polynom[3] * v;
  s = s + polynom[4];
  return std::ceil(s);
}

double Balance::GetAmbersForClick(int idCreature) {
  // Levels 0 to 2 give 1, levels 3 to 6 give 2; a boost turns that 2 into 8.
  const int n = static_cast<int>(std::floor(static_cast<float>(idCreature + 1) * 0.25f)) + 1;
  ITimeController& time = TimeController::Instance();
  // A boost whose end has passed counts as over before the timers' pass marks it done.
  const std::shared_ptr<TimerObject> boost = time.GetTimer(TypeTimer::EventX2Click);
  const bool boosted = boost && !boost->IsDone && time.GetTimeLeft(*boost) > 0;
  return boosted ? 4.0 * n : static_cast<double>(n);
}

// Level 0 earns 1, level 3 earns 15.
double Balance::GetAmbersPerSecond(int idCreature) { return std::ceil(std::pow(2.0, idCreature + 1)) - 1; }

double Balance::GetBonusAtomsForRestart(int amountRestarts) { return bonusAtomsForRestart * amountRestarts + 1; }

double Balance::GetBonusAmbersForRestart(int amountRestarts) { return bonusAmbersForRestart * amountRestarts + 1; }

}  // namespace EventWorld
