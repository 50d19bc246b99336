#pragma once

#include <string>

#include "engine/core/Component.h"

// The first scene's consent step. No consent dialog on the desktop: the answer is "allowed", the mediation SDK
// is started with the interstitial unit and the next scene loads at once.
class PolicyChecker : public engine::Component {
  ENGINE_COMPONENT(PolicyChecker, "PolicyChecker")

 public:
  // Forgets the process-wide state (a new run in tests).
  static void Reset();
  explicit PolicyChecker(std::string nextScene) : nextScene(std::move(nextScene)) {}
  static bool CanShowPersonalizedAds;
  void start() override;

 private:
  std::string nextScene;
};
