/*
 * Runs a tap game whose speed decays unless the player keeps tapping. Each fixed step slows the
 * speed, scrolls the starfield and moves the asteroids at a fall speed derived from it, while the
 * RunGame routine releases one asteroid per interval. A tapped asteroid pays through GiveReward
 * and then counts as an ordinary tap, which raises the speed. `isRunning` gates the routine, the
 * steps and the taps. Asteroids and badges are pooled, and a pool grows when it has none free.
 */
#include "planets/missions/asteroids/AsteroidMinigameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/PlayerData.h"
#include "economy/sinks/SinkRewards.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/services/RemoteSettings.h"

namespace AsteroidMinigame {

namespace {
// A remote value that is not a finite number keeps the current one; so does a spawn factor not above 0.
void ReadRemote(const char* key, float& value, bool mustBePositive) {
  engine::RemoteSettings& remote = engine::RemoteSettings::instance();
  if (!remote.has_key(key)) return;
  const float read = remote.get_float(key, std::numeric_limits<float>::quiet_NaN());
  // A spawn factor of 0 would make each interval 0 and call for asteroids without a pause. The NaN
  // fallback given to get_float fails the finite test as well.
  if (!std::isfinite(read) || (mustBePositive && read <= 0)) {
    engine::Log::errorf("ASTEROIDS: the remote \"{}\" is no usable number; {} is kept", key, value);
    return;
  }
  value = read;
}

}  // namespace

// A special asteroid's 1 lies above 0.8 and so pays coins. Ordinary draws pay a diamond up to
// 0.01, nothing up to and including 0.8, and coins above that, about one tap in five.
AsteroidMinigameManager::Payout AsteroidMinigameManager::PayoutFor(float value) {
  if (value <= DiamondUpTo) return Payout::Diamond;
  if (value > CoinsAbove) return Payout::Coins;
  return Payout::Nothing;
}

// A speed of 4 becomes 3.94 and a speed of 10 is cut to 4, while 0.1 would drop to 0.0985 and is
// held at 0.1.
float AsteroidMinigameManager::SlowedSpeed(float speed) { return std::max(MinSpeed, std::min(speed * SlowDown, MaxSpeed)); }

float AsteroidMinigameManager::SpawnInterval(float factor, float base, double t) {
  // The cosine swings the interval between half and one and a half times factor * base: 0.75 to
  // 2.25 s for a factor of 1 and a base of 1.5, over a cycle of about 9 s.
  return factor * base * static_cast<float>(1 - 0.5 * std::cos(0.7 * t));
}

void AsteroidMinigameManager::StartGame() {
  isRunning = true;
  engine::RemoteSettings& remote = engine::RemoteSettings::instance();
  // Without remote values yet, the game starts on the current ones and reads the remote ones when
  // they arrive. The flag keeps a later start from subscribing a second time.
  if (remote.key_count() > 0) {
    SetRemoteSettings();
  } else if (!waitsForRemoteSettings) {
    waitsForRemoteSettings = true;
    subscribe(remote.updated_event, [this] { SetRemoteSettings(); });
  }
  // Started while already on screen (a mission started in the open popup): the enabling has passed.
  StartRoutine();
}

void AsteroidMinigameManager::SetRemoteSettings() {
  ReadRemote(SpeedKey, spaceSpeed, false);
  ReadRemote(AccelerationKey, rocketAcceleration, false);
  ReadRemote(SpawnTimeKey, asteroidSpawnTime, true);
}

void AsteroidMinigameManager::StopGame() {
  // The routine is not stopped here; it leaves its loop when its current wait ends and it finds
  // the flag cleared.
  isRunning = false;
  if (timerText) timerText->ResetCounter();
  SetScrollOffset(0);
  for (auto& asteroid : asterodPool)
    if (asteroid) asteroid->Reset();
  if (rocketAnimator) rocketAnimator->Disable();
}

void AsteroidMinigameManager::ExitWithActiveMission() {
  if (isRunning && timerText) timerText->ExitEarly();
}

void AsteroidMinigameManager::OnClick() {
  const double now = engine::Time::time();
  // timeClick starts at -1, so a first tap passes even at time 0.
  if (!isRunning || now - timeClick < TapGap) return;
  timeClick = now;
  // Speeds below 1 grow by half, higher ones by a flat 0.5: with an acceleration of 1, 0.1 becomes
  // 0.15 and 2 becomes 2.5. The upper bound is applied in the next fixed step.
  spaceSpeed += std::min(spaceSpeed, 1.f) * 0.5f * rocketAcceleration;
  if (timerText) timerText->AddClick();
  if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->GetData().ClicksPerMissions;
}

void AsteroidMinigameManager::OnClickAsteroid(Asteroid* /*asteroid*/) { OnClick(); }

void AsteroidMinigameManager::GiveReward(Asteroid* asteroid) {
  if (!asteroid) return;
  const float value = asteroid->IsSpecial() ? 1.f : engine::Random::instance().value();
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  RewardType badge = RewardType::Coin;
  double amount = 0;
  switch (PayoutFor(value)) {
    case Payout::Nothing:
      return;
    case Payout::Diamond:
      badge = RewardType::Diamond;
      amount = 1;
      // The money is added before a badge is looked for, so a missing badge costs only the
      // animation.
      if (money) {
        money->AddMoney(1, TypeMoney::Diamond, true);
        money->AddDiamondsInSafe(1);
      }
      break;
    case Payout::Coins:
      amount = 2 * SinkRewards::Income();
      if (money) money->AddMoney(amount, TypeMoney::Coin, true);
      break;
  }
  RewardObject* reward = TakeBadge();
  engine::RectTransform* at = asteroid->GetRectTransform();
  if (!reward || !at) return;
  reward->SetReward(badge, amount);
  reward->Animate(*at);
}

void AsteroidMinigameManager::on_enable() {
  // Covers a game started while this object was not yet active, when StartRoutine had turned back.
  if (isRunning) StartRoutine();
}

void AsteroidMinigameManager::StartRoutine() {
  // Both StartGame and on_enable come here; a second routine beside the first would double the
  // spawns.
  if (!isRunning || !is_active_and_enabled() || run.is_running()) return;
  run = start_routine(RunGame());
}

engine::Routine AsteroidMinigameManager::RunGame() {
  if (rocketAnimator) rocketAnimator->Enable();
  CreatePools();
  while (isRunning) {
    Spawn();
    // Worked out anew after each spawn, so a changed factor counts from the next wait.
    co_await engine::WaitForSeconds{SpawnInterval(asteroidSpawnTime, spawnTime, engine::Time::fixed_time())};
  }
}

void AsteroidMinigameManager::CreatePools() {
  // The pools outlast a stop, so a later start fills only one that is empty.
  if (asterodPool.empty())
    for (int i = 0; i < asteroidCount; ++i) AddAsteroid();
  if (rewardPool.empty()) {
    for (int i = 0; i < asteroidCount; ++i) TakeBadge();
  }
}

void AsteroidMinigameManager::Spawn() {
  for (auto& asteroid : asterodPool) {
    if (asteroid && !asteroid->IsActive()) {
      // An inactive asteroid already waits at a fresh start position, so switching it on is
      // enough.
      asteroid->MakeActive(true);
      return;
    }
  }
  // All are falling: one more for a later spawn.
  AddAsteroid();
}

void AsteroidMinigameManager::AddAsteroid() {
  if (!asteroidContainer) return;
  engine::GameObject* made = engine::Templates::instantiate(asteroidTemplate, asteroidContainer->transform());
  Asteroid* asteroid = made ? made->get_component<Asteroid>() : nullptr;
  if (!asteroid) return;
  // The borders must be set before Init, which picks the start position from them; with zero
  // borders it would start at the centre.
  asteroid->SetBorders(xBorderCoordinate, yBorderCoordinate, xMaxBorderCoordinate);
  asteroid->Init();
  // The pay first, then the tap it also counts as.
  subscribe(asteroid->OnClickEvent, [this](Asteroid* tapped) { GiveReward(tapped); });
  subscribe(asteroid->OnClickEvent, [this](Asteroid* tapped) { OnClickAsteroid(tapped); });
  asteroid->MakeActive(false);
  asterodPool.emplace_back(asteroid);
}

RewardObject* AsteroidMinigameManager::TakeBadge() {
  for (auto& badge : rewardPool)
    if (badge && !badge->IsActive()) return badge.get();
  if (!asteroidContainer) return nullptr;
  engine::GameObject* made = engine::Templates::instantiate(rewardTemplate, asteroidContainer->transform());
  RewardObject* badge = made ? made->get_component<RewardObject>() : nullptr;
  if (!badge) return nullptr;
  badge->Initialize();
  rewardPool.emplace_back(badge);
  return badge;
}

void AsteroidMinigameManager::fixed_update() {
  if (!isRunning) return;
  // Slowed first, so that the scroll, the rocket and the fall of this step share one speed.
  spaceSpeed = SlowedSpeed(spaceSpeed);
  SetScrollOffset(scrollOffset + engine::Time::fixed_delta_time() * spaceSpeed);
  if (rocketAnimator) rocketAnimator->SetSpeed(spaceSpeed);
  // The added 0.5 keeps asteroids falling at a fair pace when the rocket is slow: 78 units a
  // second at the lowest speed, 585 at the highest.
  const float fall = (spaceSpeed + 0.5f) * FallFactor;
  for (auto& asteroid : asterodPool)
    if (asteroid) asteroid->Move(fall);
}

void AsteroidMinigameManager::SetScrollOffset(float offset) {
  scrollOffset = offset;
  if (!spaceImage) return;
  // The texture wraps: its part above the offset fills the area from the bottom, the rest follows on top.
  const float f = offset - std::floor(offset);
  // At an offset of 2.25, f is 0.25: this image shows the texture from 0.25 to 1 in the lower
  // three quarters, and the wrap image shows 0 to 0.25 in the top quarter. Area and texture shares
  // match, so nothing is stretched as the seam moves.
  spaceImage->uv_rect = {0, f, 1, 1 - f};
  if (engine::RectTransform* rect = spaceImage->rect_transform()) {
    rect->set_anchors({0, 0}, {1, 1 - f});
    rect->set_size_delta({0, 0});
    rect->set_anchored_position({0, 0});
  }
  if (!spaceImageWrap) return;
  // Copied on each call, so a new texture or tint on the main image reaches both parts.
  spaceImageWrap->texture = spaceImage->texture;
  spaceImageWrap->color = spaceImage->color;
  spaceImageWrap->uv_rect = {0, 0, 1, f};
  if (engine::RectTransform* rect = spaceImageWrap->rect_transform()) {
    rect->set_anchors({0, 1 - f}, {1, 1});
    rect->set_size_delta({0, 0});
    rect->set_anchored_position({0, 0});
  }
}

}  // namespace AsteroidMinigame
