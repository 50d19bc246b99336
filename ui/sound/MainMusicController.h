#pragma once

// The music; playing comes with the sound.
class MainMusicController {
 public:
  // Forgets the process-wide state (a new run in tests).
  static void Reset();
  static void Init();
  static bool IsInited() { return inited; }

 private:
  static bool inited;
};
