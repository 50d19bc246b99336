#pragma once

#include <memory>

#include "core/data/MoneyBoxData.h"

// The piggy bank of one coin currency: it fills while the player is away and is emptied by its collection popup.
class MoneyBoxDataWrapper {
 public:
  explicit MoneyBoxDataWrapper(std::shared_ptr<MoneyBoxData> data)
      : TypeCoins(data->TypeCoins), moneyBoxData(std::move(data)) {}

  ::TypeCoins TypeCoins;

  double GetTimeOfWorkingMoneyBox() const { return moneyBoxData->TimeOfWorkingMoneyBox; }
  double GetCoinsInMoneyBox() const { return moneyBoxData->CoinsInMoneyBox; }
  bool IsX2Used() const { return moneyBoxData->X2IsUsed; }

  void AddTimeOfWorking(double time) {
    if (time > 0) moneyBoxData->TimeOfWorkingMoneyBox += time;
  }
  // Once doubled, every later payment counts twice; the second addition is made even for a negative amount.
  void AddCoins(double coins) {
    if (coins > 0) moneyBoxData->CoinsInMoneyBox += coins;
    if (moneyBoxData->X2IsUsed) moneyBoxData->CoinsInMoneyBox += coins;
  }
  void UseX2() {
    moneyBoxData->X2IsUsed = true;
    moneyBoxData->CoinsInMoneyBox *= 2;
  }
  void ClearMoneyBox() {
    moneyBoxData->TimeOfWorkingMoneyBox = 0;
    moneyBoxData->CoinsInMoneyBox = 0;
    moneyBoxData->X2IsUsed = false;
  }

  const MoneyBoxData& GetData() const { return *moneyBoxData; }

 private:
  std::shared_ptr<MoneyBoxData> moneyBoxData;
};
