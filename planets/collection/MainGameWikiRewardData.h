/*
 * Holds a reward's currency and amount, fixed at construction, beside the collection item they
 * came from.
 */
#pragma once

#include <memory>
#include <utility>

#include "planets/collection/IWikiRewardData.h"

// The diamond a main-game collection creature still holds.
class MainGameWikiRewardData : public IWikiRewardData {
 public:
  MainGameWikiRewardData(TypeMoney typeMoney, double amount, std::shared_ptr<CreatureCollectionItem> collectionItem)
      : typeMoney(typeMoney), amount(amount), collectionItem(std::move(collectionItem)) {}

  TypeMoney GetTypeMoney() const override { return typeMoney; }
  double GetAmount() const override { return amount; }
  // The item is shared, not copied: once its HasReward is cleared elsewhere, holders of this
  // pointer see that, while GetAmount stays as it was.
  std::shared_ptr<CreatureCollectionItem> GetCreatureCollectionItem() const override { return collectionItem; }

 private:
  TypeMoney typeMoney;
  double amount;
  std::shared_ptr<CreatureCollectionItem> collectionItem;
};
