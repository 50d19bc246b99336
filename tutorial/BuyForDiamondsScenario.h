#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "tutorial/ScenarioBase.h"

class DiamondBox;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A young player's first diamonds: once creatures 4 and 5 stand on the board together after a merge, a box drops
// in; opening it pays 5 diamonds (and 5 into the safe). Seven or more opened creatures pass it unseen. The lesson
// counts as running, and nothing is saved, only from the box's opening to the payment: a box left on the board
// does not hold the saves back, and it drops again after the next start's first fitting merge.
class BuyForDiamondsScenario : public ScenarioBase {
  ENGINE_COMPONENT(BuyForDiamondsScenario, "Tutorial.BuyForDiamondsScenario")

 public:
  static constexpr int PassedFrom = 7;
  static constexpr int FirstCreature = 4;
  static constexpr int SecondCreature = 5;
  static constexpr double RewardDiamonds = 5;
  static constexpr float DropHeight = 10.f;
  static constexpr float DropSeconds = 1.f;
  static constexpr float RewardTopY = 10.f;
  static constexpr int RewardOrder = 40000;  // over every creature and box
  static constexpr float RewardSeconds = 2.8f;

  engine::Handle<DiamondBox> diamondBox;
  engine::Handle<engine::GameObject> diamondsReward;

  TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::BuyForDiamonds; }
  bool TryToActivateTutorialScenario() override;
  void OnDiamondBoxOpen();
  // The box (resting at `restY`) and its flying diamonds, hidden, under the board's objects.
  void BuildBox(engine::Transform* boardObjects, float restY);

  bool IsLocked() const { return locked; }

 protected:
  void StopOwnListening() override;

 private:
  void Merged();
  void DropBox();

  bool locked = false;
  engine::Tween drop;
  engine::Tween rise;
};
