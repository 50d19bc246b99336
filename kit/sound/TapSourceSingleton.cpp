/*
 * Keeps a single audio source for taps that survives scene loads. Init builds its object inactive
 * so that the clip is set before awake claims `current`; a second instance destroys itself there.
 * PlayTap works through that shared handle.
 */
#include "kit/sound/TapSourceSingleton.h"

#include "core/settings/MusicAndSoundSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

void TapSourceSingleton::Init() {
  if (current) return;
  engine::GameObject* object = engine::GameObject::create("TapSource");
  object->set_active(false);
  auto* tap = object->add_component<engine::AudioSource>();
  tap->set_clip(TapClip);
  object->add_component<TapSourceSingleton>();
  object->set_active(true);
}

void TapSourceSingleton::awake() {
  if (current && current.get() != this) {
    engine::Object::destroy(game_object());
    return;
  }
  current = engine::Handle<TapSourceSingleton>(this);
  source = engine::Handle<engine::AudioSource>(game_object()->get_component<engine::AudioSource>());
  engine::SceneManager::dont_destroy_on_load(game_object());
}

void TapSourceSingleton::on_destroy() {
  // A rejected duplicate comes through here too and must leave the running one's handle alone.
  if (current.get() == this) current.reset();
}

engine::AudioSource* TapSourceSingleton::Source() const { return source.get(); }

void TapSourceSingleton::PlayTap() {
  if (!current || !current->source) return;
  engine::AudioSource& tap = *current->source;
  // Read at each tap, so a changed setting is heard on the next one.
  tap.set_volume(MusicAndSoundSettings::SoundVolume());
  tap.play();
}
