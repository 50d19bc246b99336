#pragma once

namespace engine {

class Application;
class IAudioDevice;

// The audio device the running backend offers, and the clock that moves it headless.
class AudioSystem {
 public:
  // Never null: a null device (clip lengths on a manual clock) when no backend set one.
  static IAudioDevice& device();
  static void set_device(IAudioDevice* device);
  // Back to the null device (tests).
  static void reset();

  // Moves device()'s clock with the loop's real frame time, so sources end when their clip has run its length.
  // Backends that drive their own device (SdlBackend advances it in its poll) do not need it.
  static void install(Application& app);
};

}  // namespace engine
