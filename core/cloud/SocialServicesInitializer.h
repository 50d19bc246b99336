#pragma once

// Games-services sign-in. There is no games-services platform on the desktop
// yet, so the player stays signed out.
class SocialServicesInitializer {
 public:
  // Forgets the process-wide state (a new run in tests).
  static void Reset();
  static void Init();
  static bool IsAuthenticated() { return authenticated; }

 private:
  static bool authenticated;
};
