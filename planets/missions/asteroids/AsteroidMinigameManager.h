#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "planets/missions/asteroids/Asteroid.h"
#include "planets/missions/asteroids/RewardObject.h"
#include "planets/missions/asteroids/RocketAnimator.h"
#include "planets/missions/asteroids/TimerText.h"

namespace AsteroidMinigame {

// The tap game inside the mission popup while the rocket flies: taps speed the starfield up and take a second
// each off the mission, asteroids fall through the play area and a tap bursts them for coins or a diamond. The
// mission popup alone starts and stops it.
class AsteroidMinigameManager : public engine::Component {
  ENGINE_COMPONENT(AsteroidMinigameManager, "AsteroidMinigame.AsteroidMinigameManager")

 public:
  static constexpr float MinSpeed = 0.1f;
  static constexpr float MaxSpeed = 4;
  static constexpr float SlowDown = 0.985f;
  // Taps closer together than this count once.
  static constexpr double TapGap = 0.01;
  static constexpr float FallFactor = 130;
  static constexpr float DiamondUpTo = 0.01f;
  static constexpr float CoinsAbove = 0.8f;
  static constexpr const char* SpeedKey = "ConstantRocketSpeed";
  static constexpr const char* AccelerationKey = "RocketAcceleration";
  static constexpr const char* SpawnTimeKey = "AsteroidSpawnTime";

  enum class Payout { Nothing, Coins, Diamond };
  // A tapped asteroid's pay for a draw in [0, 1] (a special asteroid draws 1).
  static Payout PayoutFor(float value);
  // The speed after one fixed step, upper bound first.
  static float SlowedSpeed(float speed);
  // Seconds to the next asteroid at fixed time t.
  static float SpawnInterval(float factor, float base, double t);

  std::string asteroidTemplate;
  std::string rewardTemplate;
  engine::Handle<engine::RectTransform> asteroidContainer;
  engine::Handle<engine::RawImage> spaceImage;
  // The part of the starfield that wraps round at the top.
  engine::Handle<engine::RawImage> spaceImageWrap;
  engine::Handle<RocketAnimator> rocketAnimator;
  engine::Handle<TimerText> timerText;
  int asteroidCount = 8;
  float spawnTime = 1.5f;
  float yBorderCoordinate = 560;
  float xBorderCoordinate = 380;
  float xMaxBorderCoordinate = 520;

  float spaceSpeed = MinSpeed;
  float rocketAcceleration = 1;
  float asteroidSpawnTime = 1;

  bool IsRunning() const { return isRunning; }
  const std::vector<engine::Handle<Asteroid>>& Asteroids() const { return asterodPool; }
  const std::vector<engine::Handle<RewardObject>>& Badges() const { return rewardPool; }
  float ScrollOffset() const { return scrollOffset; }

  void StartGame();
  void SetRemoteSettings();
  void StopGame();
  // The mission popup closes with the game running: pending seconds go off the mission now.
  void ExitWithActiveMission();
  // A tap on the play area.
  void OnClick();
  void OnClickAsteroid(Asteroid* asteroid);
  void GiveReward(Asteroid* asteroid);

  void on_enable() override;
  void fixed_update() override;

 private:
  engine::Routine RunGame();
  void StartRoutine();
  void CreatePools();
  void Spawn();
  // An inactive asteroid at a start position, joined to the pool.
  void AddAsteroid();
  RewardObject* TakeBadge();
  void SetScrollOffset(float offset);

  std::vector<engine::Handle<Asteroid>> asterodPool;
  std::vector<engine::Handle<RewardObject>> rewardPool;
  bool isRunning = false;
  double timeClick = -1;
  float scrollOffset = 0;
  bool waitsForRemoteSettings = false;
  engine::RoutineHandle run;
};

}  // namespace AsteroidMinigame
