/*
 * Delivers profile pictures as sprites, polling each profile until its image is valid. A request
 * is answered from the sprite cache, joins a running load of the same id, or starts a new routine,
 * so a profile is polled by one routine at a time. The routine ends by filling the cache or by
 * giving up, and removes its entry from the active loads either way.
 */
#include "goals/leaderboards/LeaderboardsSpritesManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

LeaderboardsSpritesManager& LeaderboardsSpritesManager::Instance() {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::create(ObjectName);
    instance = engine::Handle<LeaderboardsSpritesManager>(object->add_component<LeaderboardsSpritesManager>());
    engine::SceneManager::dont_destroy_on_load(object);
  }
  return *instance;
}

// The handle is emptied only if it points to this component, so destroying another one leaves the
// current instance alone.
void LeaderboardsSpritesManager::on_destroy() {
  if (instance.get() == this) instance = {};
}

void LeaderboardsSpritesManager::LoadImageOfPlayer(const cloud::UserProfilePtr& profile, SpriteCallback callback) {
  if (!profile) return;
  const std::string id = profile->id();
  if (auto cached = cacheSprites.find(id); cached != cacheSprites.end()) {
    // A cached picture is handed over before LoadImageOfPlayer returns; otherwise the callback
    // runs later, or not at all if the load gives up.
    if (callback) callback(cached->second);
    return;
  }
  if (auto loading = activeLoadings.find(id); loading != activeLoadings.end()) {
    if (callback) loading->second->OnLoadedSpriteEvent.add(std::move(callback));
    return;
  }
  auto operation = std::make_shared<LoadingSpriteOperation>();
  if (callback) operation->OnLoadedSpriteEvent.add(std::move(callback));
  activeLoadings[id] = operation;
  start_routine(LoadingImage(profile, operation));
}

// Both parameters are taken by value because they live in the coroutine across its waits; a
// reference could dangle after the first one.
engine::Routine LeaderboardsSpritesManager::LoadingImage(cloud::UserProfilePtr profile,
                                                         std::shared_ptr<LoadingSpriteOperation> operation) {
  const std::string id = profile->id();
  engine::Log::info("Leaderboard: start loading image for player " + id);
  co_await engine::WaitForSeconds{CheckSeconds};
  while (true) {
    if (IsImageLoaded(*profile)) {
      engine::Log::info("Leaderboard: Image of player " + id + "  is loaded. Start creating a sprite.");
      const engine::Texture texture = profile->image();
      const engine::Sprite sprite = engine::Sprite::create(
          texture, {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())}, {0, 0});
      // The cache is filled and the active entry removed before the callbacks run, so one that
      // asks for the same id gets the sprite directly.
      cacheSprites[id] = sprite;
      activeLoadings.erase(id);
      operation->SayAbountSuccessLoading(sprite);
      operation->Dispose();
      engine::Log::info("Leaderboard: Loading image for player " + id + " is finished!");
      co_return;
    }
    // Each failed check takes 0.2 s from a lifetime of 3, so the load is dropped after about 15
    // checks. The callbacks are cleared uncalled, and nothing is cached, so a later request starts
    // afresh.
    if (operation->IsLoadingDead(CheckSeconds)) {
      engine::Log::info("Leaderboard: Hard break loading image for player " + id);
      activeLoadings.erase(id);
      operation->Dispose();
      co_return;
    }
    co_await engine::WaitForSeconds{CheckSeconds};
  }
}
