/*
 * Shows an amount with a plus sign before it.
 */
#include "ui/hud/MoneyChangingInfo.h"

void MoneyChangingInfo::SetMoneyValueText(const std::string& value) {
  if (moneyValueText) moneyValueText->set_text("+" + value);
}
