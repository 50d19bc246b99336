#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "planets/collection/IWikiRewardData.h"

// What the collection's card shows of one creature: the main game's cells and the event worlds' cells fill it.
class IWikiDetailData {
 public:
  virtual ~IWikiDetailData() = default;
  virtual std::optional<engine::Sprite> GetSprite() const = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetDescription() const = 0;
  virtual std::string GetMeters() const = 0;
  virtual std::shared_ptr<IWikiRewardData> GetWikiRewardData() const = 0;
};
