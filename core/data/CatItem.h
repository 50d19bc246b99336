#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/data/MyVector3.h"
#include "engine/json/Record.h"

// Legacy creature of the single-world board; the migration turns it into a CreatureItem.
struct CatItem {
  int32_t UniqueId = -1;
  int32_t Id = 0;
  int32_t IdRegion = 0;
  std::shared_ptr<MyVector3> Position;  // null until placed
  bool IsShowedLight = true;
  bool IsMutant = false;  // not saved

  CatItem() = default;
  CatItem(int32_t id, int32_t idRegion, std::shared_ptr<MyVector3> position = nullptr, bool isShowedLight = true)
      : Id(id), IdRegion(idRegion), Position(std::move(position)), IsShowedLight(isShowedLight) {}
};
ENGINE_RECORD(CatItem, UniqueId, Id, IdRegion, Position, IsShowedLight)
