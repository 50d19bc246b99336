#include "engine/audio/AudioSystem.h"

#include "engine/audio/IAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"

namespace engine {

void AudioSystem::install(Application& app) {
  // Real time: a paused game scale must not hold the music.
  app.add_poll_hook([] { Display::audio().update(Time::unscaled_delta_time()); });
}

}  // namespace engine
