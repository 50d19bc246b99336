#pragma once

// The music; playing comes with the sound.
class MainMusicController {
 public:
  static void Init();
  static bool IsInited() { return inited; }

 private:
  static bool inited;
};
