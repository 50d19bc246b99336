#pragma once

#include <functional>

// What the income needs of the layers above core: how many creatures the creature database knows, each creature's
// income on a planet (the economy's price table) and the running bonuses of the boosters and the strange chest.
// app/ plugs them in at start-up; a part left empty answers none: no creatures, no income, no bonus.
struct IncomeSources {
  std::function<int()> CreatureCount;
  std::function<double(int idPlanet, int idCreature)> CreatureIncome;
  std::function<bool()> IsMoneyBoosterActive;  // the Money2xTimer booster
  std::function<bool()> IsStrangeChestX2Active;
};
