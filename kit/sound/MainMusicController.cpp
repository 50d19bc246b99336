/*
 * Plays background clips one after another and keeps going across scene loads. Init builds an
 * inactive object, gives it the loaded clips and activates it; awake then either claims the shared
 * `current` handle and starts a random track, or passes its list to the player already running and
 * destroys its own object. From there fixed_update polls the audio source and moves to the next
 * index once it has stopped. Replay and SetVolume reach the player through `current` and do
 * nothing while it is empty.
 */
#include "kit/sound/MainMusicController.h"

#include <algorithm>

#include "core/settings/MusicAndSoundSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/services/Random.h"
#include "kit/sound/MusicTracks.h"

void MainMusicController::Reset() { current.reset(); }

void MainMusicController::Init() {
  engine::Log::info("Init MainMusicController");
  if (current) return;
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  if (auto tracks = engine::Resources::load<MusicTracks>(MusicTracks::AssetPath)) {
    // A name whose clip does not load is left out, so track indices count loaded clips, not names
    // in the asset.
    for (const std::string& name : tracks->Tracks)
      if (auto clip = engine::AudioSystem::device().load_clip(name)) clips.push_back(std::move(clip));
  } else {
    // The player is still made, with an empty list, and stays silent until a later one hands it
    // tracks.
    engine::Log::errorf("MainMusicController: no track list \"{}\"", MusicTracks::AssetPath);
  }
  engine::GameObject* object = engine::GameObject::create("MainMusicController");
  // The list is in place before the player wakes, as a scene's would be.
  object->set_active(false);
  object->add_component<engine::AudioSource>();
  object->add_component<MainMusicController>()->musics = std::move(clips);
  object->set_active(true);
}

void MainMusicController::awake() {
  if (current && current.get() != this) {
    MainMusicController& running = *current;
    // With the same tracks the running music plays on without a restart.
    if (running.DiffersFrom(musics)) {
      running.musics = musics;
      running.PlayRandomMusic();
    }
    engine::Object::destroy(game_object());
    return;
  }
  current = engine::Handle<MainMusicController>(this);
  source = engine::Handle<engine::AudioSource>(game_object()->get_component<engine::AudioSource>());
  if (!source) source = engine::Handle<engine::AudioSource>(game_object()->add_component<engine::AudioSource>());
  // fixed_update advances when the source stops, which a looping clip would never do.
  source->set_loop(false);
  source->set_volume(MusicAndSoundSettings::MusicVolume());
  engine::SceneManager::dont_destroy_on_load(game_object());
  PlayRandomMusic();
}

void MainMusicController::on_destroy() {
  // A duplicate that awake destroyed must not clear the running player's handle.
  if (current.get() == this) current.reset();
}

// Clips match by pointer or by name and order is ignored: a, b against b, a is no difference, so
// the running player keeps its own order.
bool MainMusicController::DiffersFrom(const std::vector<std::shared_ptr<const engine::AudioClip>>& other) const {
  if (other.size() != musics.size()) return true;
  const auto same = [](const std::shared_ptr<const engine::AudioClip>& a,
                       const std::shared_ptr<const engine::AudioClip>& b) {
    return a == b || (a && b && a->name() == b->name());
  };
  for (const auto& track : musics)
    if (std::none_of(other.begin(), other.end(), [&](const auto& o) { return same(track, o); })) return true;
  return false;
}

void MainMusicController::PlayRandomMusic() {
  if (musics.empty()) return;
  PlayMusic(engine::Random::instance().range(0, static_cast<int>(musics.size())));
}

void MainMusicController::PlayMusic(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= musics.size() || !musics[static_cast<std::size_t>(index)]) return;
  activeMusicIndex = index;
  if (engine::AudioSource* s = source.get()) {
    s->set_clip(musics[static_cast<std::size_t>(index)]);
    s->play();
  }
}

void MainMusicController::fixed_update() {
  engine::AudioSource* s = source.get();
  if (!s || musics.empty() || s->is_playing()) return;
  // With three clips, index 2 gives (2 + 1) % 3 = 0, back to the first.
  PlayMusic((activeMusicIndex + 1) % static_cast<int>(musics.size()));
}

void MainMusicController::Replay() {
  if (current) current->PlayRandomMusic();
}

void MainMusicController::SetVolume(float value) {
  if (current && current->source) current->source->set_volume(value);
}

engine::AudioSource* MainMusicController::Source() const { return source.get(); }
