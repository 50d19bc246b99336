/*
 * Takes a free pop-up from the supplied function, activates it and shows a plus sign with the
 * formatted amber over the creature. With no supplier, as after Dispose, or no pop-up to hand out,
 * the result is null and nothing is shown.
 */
#include "events/world/board/CreatureAmberGeneratorLogic.h"

#include "board/CoinObjectScript.h"
#include "engine/core/GameObject.h"
#include "kit/GameHelper.h"

CoinObjectScript* CreatureAmberGeneratorLogic::GenerateAmber(engine::Vector3 minimum, engine::Vector3 maximum,
                                                             double value, bool isX2Effect) {
  if (!getAmberObject) return nullptr;
  CoinObjectScript* popUp = getAmberObject();
  if (!popUp) return nullptr;
  popUp->game_object()->set_active(true);
  // Zero coins: the pop-up shows the amount and credits nothing of the planet's coins.
  popUp->Show(GetSpawnPoint(minimum, maximum), 0, "+" + GameHelper::FormatPrice(value, true), isX2Effect, true);
  return popUp;
}

engine::Vector3 CreatureAmberGeneratorLogic::GetSpawnPoint(engine::Vector3 minimum, engine::Vector3 maximum) {
  // A box from y 1 to y 2.4 puts the pop-up at 2.5.
  return {(minimum.x + maximum.x) / 2, maximum.y + 0.1f, (minimum.z + maximum.z) / 2};
}
