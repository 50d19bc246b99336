/*
 * Writes a mission's reward amount into its text: `value` keeps the plain amount, and a boost
 * doubles only what is shown, so it can be applied later without Init.
 */
#include "planets/missions/MoneyMissionReward.h"

#include "kit/GameHelper.h"

void MoneyMissionReward::Init(TypeMoney /*typeMoney*/, double amount, bool isBoost) {
  value = amount;
  if (!moneyText) return;
  if (isBoost) {
    UpdateBoostValues();
    return;
  }
  moneyText->color = engine::Color::white();
  moneyText->set_text(GameHelper::FormatPrice(value, false));
}

void MoneyMissionReward::UpdateBoostValues() {
  if (!moneyText) return;
  moneyText->color = BoostColor;
  moneyText->set_text(GameHelper::FormatPrice(value * 2, false));
}
