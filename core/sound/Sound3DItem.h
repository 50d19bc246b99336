#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

// One positional sound slot: it plays a clip for a set time, then says so once.
class Sound3DItem : public engine::Component {
  ENGINE_COMPONENT(Sound3DItem, "Sound3DItem")

 public:
  // With the slot's own placement; every handler is dropped after it ran.
  engine::Event<engine::Transform*> PlaySoundIsStoppedEvent;

  void Init();
  void Play(std::shared_ptr<const engine::AudioClip> clip, float playTime);
  void StopPlay();
  void HardStop();
  bool IsPlaying() const { return isPlaying; }
  // Slots always play at the stored sound volume, whatever is written.
  void SetVolume(float value);

 private:
  engine::Handle<engine::AudioSource> source;
  bool isPlaying = false;
  engine::Tween tweenPlay;
};
