/*
 * Keeps one controller with two pools of audio sources and plays the sounds of SoundsList on them.
 * The static play calls reach it through Current, which makes it on first use; awake then claims
 * the place, starts the list's loading and builds the pools. A 2D sound takes an idle source or
 * cuts off a busy one. A 3D sound borrows a free slot, which goes under the caller's object and
 * comes back through its stopped event. The pools hold handles, so each is checked before use.
 */
#include "core/sound/SoundController.h"

#include <string>

#include "core/settings/MusicAndSoundSettings.h"
#include "core/sound/Sound3DItem.h"
#include "core/sound/SoundsList.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"

SoundController& SoundController::Current() {
  if (!current) {
    auto* made = engine::GameObject::create("SoundController")->add_component<SoundController>();
    // Made while a scene is being built, it wakes with the scene; it is the controller from now on all the same.
    if (!current) current = engine::Handle<SoundController>(made);
  }
  return *current;
}

void SoundController::awake() {
  // A second controller removes its own object; the flag keeps start, should it still run, from
  // building pools for it.
  if (current && current.get() != this) {
    removing = true;
    engine::Object::destroy(game_object());
    return;
  }
  current = engine::Handle<SoundController>(this);
  // A repeated awake neither loads the list nor builds the pools again.
  if (initialised) return;
  initialised = true;
  SoundsList::Init();
  BuildSources();
  engine::SceneManager::dont_destroy_on_load(game_object());
}

void SoundController::start() {
  // Replaces the pools made in awake, using the counts the fields hold by now; handles taken from
  // the earlier pools no longer lead to a source in use.
  if (!removing) BuildSources();
}

void SoundController::on_destroy() {
  // A duplicate on its way out must not clear the handle of the controller that stays.
  if (current.get() == this) current.reset();
}

void SoundController::BuildSources() {
  engine::Transform& self = *transform();
  // Newest first, so the indexes of the ones still to go stay put.
  for (std::size_t i = self.child_count(); i-- > 0;) engine::Object::destroy_immediate(self.child(i)->game_object());
  sources2D.clear();
  sources3D.clear();
  engine::GameObject* holder2D = engine::GameObject::create("Parent 2D", &self);
  engine::GameObject* holder3D = engine::GameObject::create("Parent 3D", &self);
  parent2D = holder2D->transform().handle<engine::Transform>();
  parent3D = holder3D->transform().handle<engine::Transform>();
  for (int i = 1; i <= sources2DCount; ++i) {
    auto* source = engine::GameObject::create("Source2D-" + std::to_string(i), &holder2D->transform())
                       ->add_component<engine::AudioSource>();
    source->play_on_awake = false;
    source->set_loop(false);
    sources2D.emplace_back(source);
  }
  for (int i = 1; i <= sources3DCount; ++i) {
    engine::GameObject* slot = engine::GameObject::create("Source3D-" + std::to_string(i), &holder3D->transform());
    slot->add_component<engine::AudioSource>();
    auto* item = slot->add_component<Sound3DItem>();
    item->Init();
    sources3D.emplace_back(item);
  }
}

void SoundController::Play2D(std::string_view name) { Current().PlayOn2D(name); }

void SoundController::PlayOn2D(std::string_view name) {
  // Until the list has loaded, Get answers the placeholder for any name, so a missing one is
  // logged only afterwards.
  const SoundItem* item = SoundsList::Get(name);
  if (!item) {
    // A sound never throws into its caller: a tap handler must get to its end.
    engine::Log::errorf("SoundController: no sound named \"{}\" in the sounds list", name);
    return;
  }
  // The random pick below draws its index from sources2DCount, so the count has to match the size
  // the pool was built with.
  if (sources2D.empty()) return;
  engine::AudioSource* chosen = nullptr;
  for (const auto& source : sources2D) {
    if (source && !source->is_playing()) {
      chosen = source.get();
      break;
    }
  }
  if (!chosen) {
    // All busy: one of them, at random, is cut off.
    chosen = sources2D[static_cast<std::size_t>(engine::Random::instance().range(0, sources2DCount))].get();
    if (!chosen) return;
    chosen->stop();
  }
  // The volume is left alone: the source plays at what SetVolume last gave it. A looping item
  // keeps its source busy until Stop or a later sound cuts it off.
  chosen->set_clip(item->Clip);
  chosen->set_loop(item->IsLoop);
  chosen->play();
}

void SoundController::Play3D(std::string_view name, float time, engine::Transform* newParent,
                             engine::Vector3 localPoint) {
  SoundController& self = Current();
  for (const auto& slot : self.sources3D) {
    if (!slot || slot->IsPlaying()) continue;
    // Looked up only once a free slot is found, so an unknown name goes unlogged while all slots
    // are busy.
    const SoundItem* item = SoundsList::Get(name);
    if (!item) {
      engine::Log::errorf("SoundController: no sound named \"{}\" in the sounds list", name);
      return;
    }
    engine::Transform* placement = slot->transform();
    placement->set_parent(newParent, false);
    // Set after the parent, because the point is measured from newParent.
    placement->set_local_position(localPoint);
    // Brings the slot back under parent3D when it stops. The slot drops its handlers at each stop,
    // so every play adds this again, before the timer starts.
    engine::Handle<engine::Transform> home = self.parent3D;
    slot->PlaySoundIsStoppedEvent.add([home](engine::Transform* t) {
      if (t && home) t->set_parent(home.get(), false);
    });
    slot->Play(item->Clip, time);
    return;
  }
}

void SoundController::Stop() {
  // Does not go through Current: with no controller there is nothing to silence, and none should
  // be made for it.
  if (!current) return;
  for (const auto& source : current->sources2D)
    if (source) source->stop();
  // HardStop raises the stopped event too, so slots in use return to parent3D.
  for (const auto& slot : current->sources3D)
    if (slot) slot->HardStop();
}

void SoundController::SetVolume(float value) {
  SoundController& self = Current();
  for (const auto& source : self.sources2D)
    if (source) source->set_volume(value);
  // The slots ignore the value and read the stored volume, so a new one must be stored through
  // MusicAndSoundSettings before this call.
  for (const auto& slot : self.sources3D)
    if (slot) slot->SetVolume(value);
}
