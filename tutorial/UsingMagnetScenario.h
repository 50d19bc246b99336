#pragma once

#include "engine/tween/Tween.h"
#include "tutorial/ScenarioBase.h"

// Once more than six creatures are opened, the first region is filled up to seven items with capsules (only when
// this is so at its try; reached while waiting, it passes without them).
class UsingMagnetScenario : public ScenarioBase {
  ENGINE_COMPONENT(UsingMagnetScenario, "Tutorial.UsingMagnetScenario")

 public:
  static constexpr int Threshold = 6;
  static constexpr int FilledRegionItems = 7;
  static constexpr float BlockSeconds = 2.f;

  TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::UsingMagnet; }
  bool TryToActivateTutorialScenario() override;

 protected:
  void StopOwnListening() override { unblock.kill(); }

 private:
  void FillRegion();
  void UnblockAndFinish();

  engine::Tween unblock;
};
