#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"

namespace engine {
class AudioSource;
}

// The one source of the buttons' tap sound, kept for the life of the process.
class TapSourceSingleton : public engine::Component {
  ENGINE_COMPONENT(TapSourceSingleton, "TapSourceSingleton")

 public:
  static constexpr const char* TapClip = "sounds/tap";

  // Makes the tap source when there is none.
  static void Init();
  // At the stored sound volume; nothing while no tap source exists.
  static void PlayTap();
  static TapSourceSingleton* Current() { return current.get(); }
  engine::AudioSource* Source() const;

  void awake() override;
  void on_destroy() override;

 private:
  engine::Handle<engine::AudioSource> source;

  static inline engine::Handle<TapSourceSingleton> current;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("TapSourceSingleton", [] { current.reset(); });
};
