#include "app/startup/SceneLoader.h"

#include <exception>
#include <string>

#include "core/settings/MusicAndSoundSettings.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "kit/sound/MainMusicController.h"

void SceneLoader::start() {
  start_routine(StartLoading());
  // Older versions stored other music levels; the settings know only on (0.3) and off. Written only when it
  // changes, so a store the game cannot read stays untouched for the report scene.
  try {
    const float stored = MusicAndSoundSettings::MusicVolume();
    const float volume = stored > 0 ? MusicOnVolume : 0.f;
    if (volume != stored) MusicAndSoundSettings::SetMusicVolume(volume);
    MainMusicController::SetVolume(volume);
  } catch (const std::exception& e) {
    // The loading scene reads the saves next and reports what is wrong with them.
    engine::Log::warning(std::string("Music volume left as it is: ") + e.what());
  }
}

engine::Routine SceneLoader::StartLoading() {
  co_await engine::WaitForSeconds{StartDelay};
  engine::Log::info("Start loading " + scene + " scene");
  auto operation = engine::SceneManager::load_scene_async(scene);
  if (operation) co_await operation;
}
