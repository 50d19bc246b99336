#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The background music: a random track of its list first, then the list in order, for ever. One player lives for
// the whole process; a later one with another track list hands its list over and removes itself.
class MainMusicController : public engine::Component {
  ENGINE_COMPONENT(MainMusicController, "MainMusicController")

 public:
  // Set before the object wakes (the scene's track list).
  std::vector<std::shared_ptr<const engine::AudioClip>> musics;

  // Makes the player from the music track list when there is none yet.
  static void Init();
  static bool IsInited() { return bool(current); }
  static MainMusicController* Current() { return current.get(); }
  // A random track of the list, from its start.
  static void Replay();
  static void SetVolume(float value);
  static void Reset();

  // Starts that track of the list (nothing for an index without a clip).
  void PlayMusic(int index);
  int ActiveMusicIndex() const { return activeMusicIndex; }
  engine::AudioSource* Source() const;

  void awake() override;
  void fixed_update() override;
  void on_destroy() override;

 private:
  void PlayRandomMusic();
  bool DiffersFrom(const std::vector<std::shared_ptr<const engine::AudioClip>>& other) const;

  engine::Handle<engine::AudioSource> source;
  int activeMusicIndex = 0;

  static inline engine::Handle<MainMusicController> current;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("MainMusicController", &MainMusicController::Reset);
};
