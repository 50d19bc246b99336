/*
 * Keeps the working time, collected coins and doubling flag of one currency's bank.
 */
#pragma once

#include "core/data/TypeCoins.h"
#include "engine/json/Record.h"

// The piggy bank of one coin currency.
struct MoneyBoxData {
  ::TypeCoins TypeCoins = ::TypeCoins::Default;
  double TimeOfWorkingMoneyBox = 0;
  double CoinsInMoneyBox = 0;
  bool X2IsUsed = false;

  MoneyBoxData() = default;
  // Sets only the currency; the bank starts empty, with X2IsUsed false.
  explicit MoneyBoxData(::TypeCoins typeCoins) : TypeCoins(typeCoins) {}
};
ENGINE_RECORD(MoneyBoxData, TypeCoins, TimeOfWorkingMoneyBox, CoinsInMoneyBox, X2IsUsed)
