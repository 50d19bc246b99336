#pragma once

// The back key; the popup controller and the GUI controller answer it later.
class BackPressHandler {
 public:
  static void Init();
  static bool IsInited() { return inited; }

 private:
  static bool inited;
};
