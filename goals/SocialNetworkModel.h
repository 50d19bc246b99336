#pragma once

// The social-network model; the friends and sharing features fill it in.
class SocialNetworkModel {
 public:
  static void Initialize();
  static bool IsInitialized() { return initialized; }

 private:
  static bool initialized;
};
