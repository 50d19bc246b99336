#include "services/PolicyChecker.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Preferences.h"

bool PolicyChecker::CanShowPersonalizedAds = true;

void PolicyChecker::start() {
  CanShowPersonalizedAds = true;
  engine::Preferences::set_int("CanShowPersonalizedAds", 1);
  engine::Log::info("On policy close: True");
  engine::SceneManager::load_scene(nextScene);
}
