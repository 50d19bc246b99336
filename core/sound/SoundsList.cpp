/*
 * Indexes the sounds by name once a loader object has brought in the asset. Init starts the
 * loader, OnFinishLoadingHandler fills the index, and from then on Get answers from it. The index
 * points into the current list's All, so that vector must not be resized while the index is in
 * use.
 */
#include "core/sound/SoundsList.h"

#include "core/sound/SoundsListLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SoundsList::Init() {
  auto* loader = engine::GameObject::create("SoundListLoader")->add_component<SoundsListLoader>();
  // Added before the loading starts, so the result cannot be missed.
  loader->OnFinishLoadingEvent.add([](const std::shared_ptr<SoundsList>& list) { OnFinishLoadingHandler(list); });
  loader->StartLoading();
}

const SoundItem* SoundsList::Get(std::string_view name) {
  if (!isInited) {
    // Made at the first early lookup and kept until Reset, so a pointer handed out before the load
    // stays valid after it.
    if (!dummySoundItem) {
      dummySoundItem = std::make_unique<SoundItem>();
      dummySoundItem->Name = DummyName;
      dummySoundItem->Audio = DummyName;
      dummySoundItem->Clip = engine::AudioSystem::device().load_clip(DummyName);
    }
    return dummySoundItem.get();
  }
  const auto it = dictionaryAll.find(name);
  return it == dictionaryAll.end() ? nullptr : it->second;
}

void SoundsList::OnFinishLoadingHandler(const std::shared_ptr<SoundsList>& list) {
  if (!list) {
    // The game goes on without sounds rather than playing the placeholder for ever.
    engine::Log::errorf("SoundsList: \"{}\" could not be loaded", AssetPath);
  }
  current = list ? list : std::make_shared<SoundsList>();
  dictionaryAll.clear();
  for (SoundItem& item : current->All) {
    // Skipped before its clip is loaded, so a repeated name costs no load.
    if (dictionaryAll.contains(item.Name)) continue;
    if (!item.Clip && !item.Audio.empty()) item.Clip = engine::AudioSystem::device().load_clip(item.Audio);
    dictionaryAll.emplace(item.Name, &item);
  }
  // Set after a failed load too; the list is then empty and every name answers null.
  isInited = true;
}

void SoundsList::Reset() {
  current.reset();
  dictionaryAll.clear();
  isInited = false;
  dummySoundItem.reset();
}
