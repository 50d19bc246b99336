#pragma once

// The social-network model; the friends and sharing features fill it in.
class SocialNetworkModel {
 public:
  // Forgets the process-wide state (a new run in tests).
  static void Reset();
  static void Initialize();
  static bool IsInitialized() { return initialized; }

 private:
  static bool initialized;
};
