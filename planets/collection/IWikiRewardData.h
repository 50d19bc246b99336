#pragma once

#include <memory>

#include "core/data/CreatureCollectionItem.h"
#include "core/data/TypeMoney.h"

// The reward a collection card carries (not shown on the card).
class IWikiRewardData {
 public:
  virtual ~IWikiRewardData() = default;
  virtual TypeMoney GetTypeMoney() const = 0;
  virtual double GetAmount() const = 0;
  virtual std::shared_ptr<CreatureCollectionItem> GetCreatureCollectionItem() const = 0;
};
