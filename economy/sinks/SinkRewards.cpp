/*
 * Picks and pays the sinks' rewards in two steps: Roll chooses a kind and an amount without
 * changing the player's data, then Grant turns that result into coins, diamonds or a creature and
 * answers the line to show. The class keeps no state of its own: income, opened creatures and the
 * planet are read afresh at each call, so a reward follows what holds when it is paid, not when it
 * was rolled.
 */
#include "economy/sinks/SinkRewards.h"

#include <algorithm>
#include <string>

#include "board/CatsLifeZone.h"
#include "board/CreaturesDB.h"
#include "board/GameController.h"
#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/wrappers/QuestProgress.h"
#include "engine/services/Random.h"
#include "kit/GameHelper.h"
#include "kit/art/ArtList.h"

// Both limits are inclusive: r = 74 is still coins, 75 is diamonds and 90 is a creature, whose
// count is 1 whatever n is.
SinkRewards::ChestReward SinkRewards::Of(int r, int n) {
  if (r <= CoinsUpTo) return {ChestReward::Kind::Coins, n};
  if (r <= DiamondsUpTo) return {ChestReward::Kind::Diamonds, n};
  return {ChestReward::Kind::Creature, 1};
}

SinkRewards::ChestReward SinkRewards::Roll() {
  engine::Random& random = engine::Random::instance();
  // The upper bound is exclusive, so r stops at 99, and the amounts below need their + 1 to reach
  // 5 minutes and 3 diamonds.
  const int r = random.range(0, 100);
  if (r <= CoinsUpTo) return Of(r, random.range(1, MaxCoinMinutes + 1));
  if (r <= DiamondsUpTo) return Of(r, random.range(1, MaxDiamonds + 1));
  return Of(r, 1);
}

double SinkRewards::Income() {
  return PlayerData::DataResources ? static_cast<double>(PlayerData::DataResources->CoinsPerSecond()) : 0;
}

// The lower bound is applied last, so a maxId below 2 still gives 0.
int SinkRewards::CreatureId(int draw, int maxId) { return std::max(0, std::min(maxId - 2, draw)); }

// These two are the ends of DrawCreatureId's range and must change with it: 10 opened and a maxId
// of 50 give 6 and 8.
int SinkRewards::LowestCreatureId(int opened, int maxId) { return CreatureId(std::min(opened, maxId) - 4, maxId); }

int SinkRewards::HighestCreatureId(int opened, int maxId) { return CreatureId(std::min(opened, maxId) - 2, maxId); }

int SinkRewards::OpenedCreatures() {
  PlanetItemWrapper* planet = CurrentPlanet();
  return planet ? planet->PlanetProgressData->GetNumberOpenedCreatures() : 0;
}

int SinkRewards::DrawCreatureId() {
  const int maxId = GameHelper::GetMaxCreatureId();
  const int c = std::min(OpenedCreatures(), maxId);
  // Early on the range dips below zero: with 2 opened, the draws -2, -1 and 0 all become creature
  // 0.
  return CreatureId(engine::Random::instance().range(c - 4, c - 1), maxId);
}

std::optional<engine::Sprite> SinkRewards::CoinStackSprite() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (planet)
    if (auto picture = PlanetArt::CoinPicture(planet->GetIdPlanet(), "coinstack", 128)) return picture;
  return ArtList::GetSprite("ui/currency/coin");
}

std::optional<engine::Sprite> SinkRewards::DiamondSprite() { return ArtList::GetSprite("ui/currency/diamond"); }

std::optional<engine::Sprite> SinkRewards::CreatureSprite(int id) {
  return CreaturesDB::GetSpriteOfCreature(id, CurrentRace());
}

RewardItem SinkRewards::GrantCoins(double amount) {
  if (PlayerData::DataResources) PlayerData::DataResources->AddMoney(amount, TypeMoney::Coin, true);
  return {CoinStackSprite(), "+" + GameHelper::FormatPrice(amount, true)};
}

RewardItem SinkRewards::GrantDiamonds(int count, bool intoSafe) {
  if (PlayerResourcesDataWrapper* money = PlayerData::DataResources.get()) {
    money->AddMoney(count, TypeMoney::Diamond, true);
    // The safe gets the same count on top of the balance, not out of it.
    if (intoSafe) money->AddDiamondsInSafe(count);
  }
  return {DiamondSprite(), "+" + std::to_string(count)};
}

RewardItem SinkRewards::GrantCreature(int id, bool countForQuests) {
  if (GameController* game = GameController::Instance()) {
    const engine::Vector2 at = CatsLifeZone::GetRandomVector2();
    game->CreateCat(id, {at.x, at.y, 0}, false, -1);
  }
  if (countForQuests) QuestProgress::TrackProgress(QuestType::GetCreatures, 1);
  return {CreatureSprite(id), "+1"};
}

RewardItem SinkRewards::Grant(const ChestReward& reward, Payer payer) {
  switch (reward.kind) {
    case ChestReward::Kind::Coins:
      // Income is per second and count is in minutes: 20 a second for 3 minutes pays 3600.
      return GrantCoins(Income() * 60 * reward.count);
    case ChestReward::Kind::Diamonds:
      return GrantDiamonds(reward.count, payer == Payer::LootBox);
    case ChestReward::Kind::Creature:
      break;
  }
  return GrantCreature(DrawCreatureId(), payer == Payer::RewardChest);
}
