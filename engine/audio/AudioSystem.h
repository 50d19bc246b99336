#pragma once

namespace engine {

class Application;

// Moves Display::audio()'s clock with the loop's real frame time, so sources end when
// their clip has run its length. Backends that drive their own device (SdlBackend
// advances it in its poll) do not need it.
class AudioSystem {
 public:
  static void install(Application& app);
};

}  // namespace engine
