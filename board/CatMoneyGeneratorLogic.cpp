/*
 * Prices and places the coin, combo and diamond pop-ups of one creature. Each Generate call takes
 * an object from MoneyObjectsPool, gives up if the pool returns null, works out a spawn point from
 * the creature's bounds and shows the object there. A coin's value is CoinAmount times the random
 * CoinFactor, then times the mega tap or the x2 factor. Those last two never stack, because the
 * mega tap branch returns before IsX2Effect is read.
 */
#include "board/CatMoneyGeneratorLogic.h"

#include "board/CatServices.h"
#include "board/CoinObjectScript.h"
#include "board/CreaturesDB.h"
#include "board/DiamondObjectScript.h"
#include "board/MoneyObjectsPool.h"
#include "core/PlayerData.h"
#include "core/time/DoubleCoinsTimer.h"
#include "core/wrappers/CoinsPerSecond.h"
#include "engine/services/Random.h"
#include "kit/GameHelper.h"

namespace {
constexpr float kAboveTop = 0.1f;
}  // namespace

CatMoneyGeneratorLogic::CatMoneyGeneratorLogic(int32_t id)
    : catId(id), actualCatInfo(CreaturesDB::FindCreatureInfo(id)) {}

double CatMoneyGeneratorLogic::CoinFactor(float r, float s) {
  // The draw r decides whether the coin is critical and s only by how much: r = 0.1 with s = 0.5
  // gives 1.5 + 0.75 = 2.25, while r = 0.3 gives 1 whatever s is.
  if (r > CriticalChance) return 1;
  return 1.5 + 1.5 * static_cast<double>(s);
}

double CatMoneyGeneratorLogic::CoinAmount() const {
  // A database read anew empties its old records: ask again by id.
  std::shared_ptr<CreatureDBItem> info = actualCatInfo;
  // After Dispose the pointer is null and the lookup by catId takes over. The fresh record serves
  // this call only; actualCatInfo stays as it was.
  if (!info || info->Races.empty()) {
    if (auto fresh = CreaturesDB::FindCreatureInfo(catId)) info = fresh;
  }
  if (!info) return 0;
  // Without planet data the income is scaled as for planet 0, and without resource data the bonus
  // stays 1.
  const int planetId = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetIdCurrentPlanet() : 0;
  double bonus = 1;
  if (PlayerData::DataResources) bonus = CoinsPerSecond::GetFullBonusFactor();
  return CatServices::ScaleCreatureIncome(planetId, info->CoinPerSecond) * bonus;
}

void CatMoneyGeneratorLogic::GenerateCoin(engine::Vector3 minimum, engine::Vector3 maximum, bool tap) {
  engine::Random& random = engine::Random::instance();
  const float r = random.value();
  const float s = random.value();
  const double amount = CoinFactor(r, s) * CoinAmount();
  CoinObjectScript* coin = MoneyObjectsPool::GetCoinObject();
  if (!coin) return;
  const engine::Vector3 at = GetSpawnPoint(minimum, maximum);
  // Only taps get the mega factor: with an amount of 5 a tap gives 50, even while IsX2Effect is
  // set.
  if (tap && CatServices::IsMegaTapActive()) {
    const double value = amount * MegaTapFactor;
    coin->Show(at, value, "+" + GameHelper::FormatPrice(value, true), true, false);
    coin->SetX10ClickEffect();
    return;
  }
  const double value = IsX2Effect ? amount * 2 : amount;
  coin->Show(at, value, "+" + GameHelper::FormatPrice(value, true), DoubleCoinsTimer::Current() != nullptr, false);
  if (IsX2Effect) coin->SetX2ClickEffect();
}

void CatMoneyGeneratorLogic::GenerateComboObject(engine::Vector3 minimum, engine::Vector3 maximum) {
  if (CatServices::IsMegaTapActive()) return;
  CoinObjectScript* combo = MoneyObjectsPool::GetComboObject();
  if (!combo) return;
  // The value is 0 because this pop-up is only a sign; the doubling itself hangs on IsX2Effect,
  // which is not set here.
  combo->Show(GetSpawnPoint(minimum, maximum), 0, "x2", false, false);
  combo->SetX2ClickEffect();
}

void CatMoneyGeneratorLogic::GenerateDiamond(engine::Vector3 minimum, engine::Vector3 maximum, bool addToMoney) {
  DiamondObjectScript* diamond = MoneyObjectsPool::GetDiamondObject();
  if (!diamond) return;
  diamond->Show(GetRandomSpawnPoin(minimum, maximum), 1, addToMoney);
}

engine::Vector3 CatMoneyGeneratorLogic::GetSpawnPoint(engine::Vector3 minimum, engine::Vector3 maximum) {
  return {(minimum.x + maximum.x) / 2, maximum.y + kAboveTop, (minimum.z + maximum.z) / 2};
}

engine::Vector3 CatMoneyGeneratorLogic::GetRandomSpawnPoin(engine::Vector3 minimum, engine::Vector3 maximum) const {
  // The last creature's diamonds keep to the middle third of its width: x from 0 to 9 becomes 3 to
  // 6.
  if (CreaturesDB::IsLastCreature(catId)) {
    const float third = (maximum.x - minimum.x) / 3;
    minimum.x += third;
    maximum.x -= third;
  }
  engine::Random& random = engine::Random::instance();
  return {random.range(minimum.x, maximum.x), random.range(minimum.y, maximum.y), random.range(minimum.z, maximum.z)};
}
