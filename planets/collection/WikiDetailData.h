/*
 * Stores the card's values and hands them out through the IWikiDetailData getters. Derived classes
 * may write the protected fields directly, as MainGameWikiDetailData does. Nothing is checked: a
 * value never set comes out as no sprite, an empty string or a null reward.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "planets/collection/IWikiDetailData.h"

// A card's data as plain fields, set one by one.
class WikiDetailData : public IWikiDetailData {
 public:
  void SetName(std::string value) { name = std::move(value); }
  void SetSprite(std::optional<engine::Sprite> value) { sprite = std::move(value); }
  void SetMeters(std::string value) { meters = std::move(value); }
  void SetDescription(std::string value) { description = std::move(value); }
  // Ownership is shared with whoever else holds the reward; null means the card has none.
  void SetRewardData(std::shared_ptr<IWikiRewardData> value) { rewardData = std::move(value); }

  std::optional<engine::Sprite> GetSprite() const override { return sprite; }
  std::string GetName() const override { return name; }
  std::string GetDescription() const override { return description; }
  std::string GetMeters() const override { return meters; }
  std::shared_ptr<IWikiRewardData> GetWikiRewardData() const override { return rewardData; }

 protected:
  std::optional<engine::Sprite> sprite;
  std::string name;
  std::string description;
  std::string meters;
  std::shared_ptr<IWikiRewardData> rewardData;
};
