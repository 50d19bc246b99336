#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/cloud/GamesLeaderboards.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Routine.h"
#include "goals/leaderboards/LoadingSpriteOperation.h"

// The players' pictures: looked for every 0.2 s until the platform has filled them in, made into sprites once
// per profile and kept for the process.
class LeaderboardsSpritesManager : public engine::Component {
  ENGINE_COMPONENT(LeaderboardsSpritesManager, "Leaderboards.LeaderboardsSpritesManager")

 public:
  static constexpr const char* ObjectName = "LeaderboardsSpritesManager";
  static constexpr float CheckSeconds = 0.2f;

  // Made on first use, on its own object kept across scene loads.
  static LeaderboardsSpritesManager& Instance();

  using SpriteCallback = std::function<void(const engine::Sprite&)>;
  void LoadImageOfPlayer(const cloud::UserProfilePtr& profile, SpriteCallback callback);
  static bool IsImageLoaded(const cloud::IUserProfile& profile) { return profile.image().valid(); }

  bool IsCached(const std::string& profileId) const { return cacheSprites.count(profileId) > 0; }
  bool IsLoading(const std::string& profileId) const { return activeLoadings.count(profileId) > 0; }

  void on_destroy() override;

 private:
  engine::Routine LoadingImage(cloud::UserProfilePtr profile, std::shared_ptr<LoadingSpriteOperation> operation);

  std::map<std::string, engine::Sprite> cacheSprites;
  std::map<std::string, std::shared_ptr<LoadingSpriteOperation>> activeLoadings;

  static inline engine::Handle<LeaderboardsSpritesManager> instance;
  // ProcessState: a Handle; it empties with its object when a test resets the engine.
};
