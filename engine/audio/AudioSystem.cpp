#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

IAudioDevice*& current() {
  static IAudioDevice* device = nullptr;
  return device;
}

NullAudioDevice& null_device() {
  static NullAudioDevice device;
  return device;
}

}  // namespace

IAudioDevice& AudioSystem::device() { return current() ? *current() : null_device(); }
void AudioSystem::set_device(IAudioDevice* device) { current() = device; }
void AudioSystem::reset() { current() = nullptr; }

void AudioSystem::install(Application& app) {
  // Real time: a paused game scale must not hold the music.
  app.add_poll_hook([] { device().update(Time::unscaled_delta_time()); });
}

}  // namespace engine
