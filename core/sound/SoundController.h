#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine
class Sound3DItem;

// Plays the game's sounds by name on a small pool of non-positional sources; made on first use and kept for the
// life of the process. A positional pool is built beside it for sounds that follow an object.
class SoundController : public engine::Component {
  ENGINE_COMPONENT(SoundController, "SoundController")

 public:
  int sources2DCount = 5;
  int sources3DCount = 5;

  // The running controller, made when there is none.
  static SoundController& Current();
  static bool Exists() { return bool(current); }

  // A name the sounds list lacks is logged and plays nothing.
  static void Play2D(std::string_view name);
  // On the first free positional slot, moved under newParent for `time` seconds; nothing when all are busy.
  static void Play3D(std::string_view name, float time, engine::Transform* newParent, engine::Vector3 localPoint);
  static void Stop();
  // Every 2D source takes the value; positional slots take the stored sound volume.
  static void SetVolume(float value);

  // The pools, for tests.
  const std::vector<engine::Handle<engine::AudioSource>>& Sources2D() const { return sources2D; }
  const std::vector<engine::Handle<Sound3DItem>>& Sources3D() const { return sources3D; }

  void awake() override;
  void start() override;
  void on_destroy() override;

 private:
  void BuildSources();
  void PlayOn2D(std::string_view name);

  std::vector<engine::Handle<engine::AudioSource>> sources2D;
  std::vector<engine::Handle<Sound3DItem>> sources3D;
  engine::Handle<engine::Transform> parent2D;
  engine::Handle<engine::Transform> parent3D;
  bool removing = false;
  bool initialised = false;

  static inline engine::Handle<SoundController> current;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("SoundController", [] { current.reset(); });
};
