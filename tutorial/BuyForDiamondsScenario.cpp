/*
 * Prepares a hidden reward of three diamonds and a box, then waits for a merge that leaves both
 * wanted creatures on the field. That merge drops the box; OnDiamondBoxOpen shows the diamonds
 * rising, pays the player and finishes the scenario. BuildBox has to run before the drop, because
 * DropBox does nothing without a box. The box and reward are held by handles and checked before
 * use.
 */
#include "tutorial/BuyForDiamondsScenario.h"

#include "board/CatController.h"
#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/data/TypeMoney.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "tutorial/DiamondBox.h"

namespace {

// Counts as 0 when there is no current planet, so the box does not drop then.
int OnField(int idCreature) {
  PlanetItemWrapper* planet = CurrentPlanet();
  return planet ? planet->PlanetResourceData->GetCountCreaturesById(idCreature) : 0;
}

}  // namespace

void BuyForDiamondsScenario::BuildBox(engine::Transform* boardObjects, float restY) {
  DiamondBox* box = DiamondBox::Build(boardObjects, restY);
  box->scenario = engine::Handle<BuyForDiamondsScenario>(this);
  diamondBox = engine::Handle<DiamondBox>(box);
  engine::GameObject* reward = engine::GameObject::create("DiamondsReward", boardObjects);
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* diamond = engine::GameObject::create("Diamond", &reward->transform());
    // Sets the three at x = -0.35, 0 and 0.35, with the middle one 0.2 higher.
    diamond->transform().set_local_position({(i - 1) * 0.35f, (i == 1 ? 0.2f : 0.f), 0});
    auto* sprite = diamond->add_component<engine::SpriteRenderer>(
        PlanetArt::BoardPicture("ui/currency/diamond", PlanetArt::CapsulePixels, PlanetArt::CapsulePixelsPerUnit));
    sprite->set_sorting_order(RewardOrder);
  }
  reward->set_active(false);
  diamondsReward = reward->handle();
}

bool BuyForDiamondsScenario::TryToActivateTutorialScenario() {
  if (OpenedOnCurrentPlanet() >= PassedFrom) {
    RaiseFinished();
    return false;
  }
  // Removing first keeps a repeated activation from leaving two listeners.
  CatController::CatsMergedEvent.remove_all_of(this);
  CatController::CatsMergedEvent.add(this, [this](int32_t) { Merged(); });
  return false;
}

void BuyForDiamondsScenario::Merged() {
  // A merge that does not fit leaves the listener in place, so the next one is checked too.
  if (OnField(FirstCreature) < 1 || OnField(SecondCreature) < 1) return;
  CatController::CatsMergedEvent.remove_all_of(this);
  DropBox();
}

void BuyForDiamondsScenario::DropBox() {
  DiamondBox* box = diamondBox.get();
  if (!box) return;
  box->game_object()->set_active(true);
  engine::Transform& t = *box->transform();
  t.set_local_scale({1, 1, 1});
  // The resting height has to be read before the box is lifted to its starting point, as it is the
  // target of the fall.
  const float restY = t.local_position().y;
  t.set_local_position({0, DropHeight, t.local_position().z});
  drop.kill();
  drop = engine::tweens::move_local_y(t, restY, DropSeconds).with_ease(engine::Ease::OutBounce);
}

void BuyForDiamondsScenario::OnDiamondBoxOpen() {
  // Opening the box again must not pay twice.
  if (locked) return;
  locked = true;
  // Marked as running from here to the payment only.
  RaiseStarted();
  if (engine::GameObject* reward = diamondsReward.get()) {
    reward->set_active(true);
    if (DiamondBox* box = diamondBox.get()) reward->transform().set_position(box->transform()->position());
    // The callback holds its own handle to the reward, so it needs nothing from this scenario when
    // the rise ends.
    engine::Handle<engine::GameObject> shown = diamondsReward;
    rise.kill();
    rise = engine::tweens::move_local_y(reward->transform(), RewardTopY, RewardSeconds)
               .with_ease(engine::Ease::InQuad)
               .on_complete([shown] {
                 if (shown) shown->set_active(false);
               });
  }
  if (PlayerResourcesDataWrapper* money = PlayerData::DataResources.get()) {
    // Paid at once, without waiting for the animation. RaiseFinished must follow the payment: the
    // scenario counts as running until then, and saving waits for it.
    money->AddMoney(RewardDiamonds, TypeMoney::Diamond, true);
    money->AddDiamondsInSafe(RewardDiamonds);
  }
  RaiseFinished();
}

void BuyForDiamondsScenario::StopOwnListening() {
  CatController::CatsMergedEvent.remove_all_of(this);
  // Stops both animations along with the listener, so neither goes on moving the box or reward
  // afterwards.
  drop.kill();
  rise.kill();
}
