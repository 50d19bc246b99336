#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/data/CatItem.h"
#include "core/data/MyVector3.h"
#include "engine/json/Record.h"

// A creature on a planet's field.
struct CreatureItem {
  int32_t UniqueId = -1;  // given by the field wrapper
  int32_t Id = 0;         // creature id
  int32_t IdRegion = 0;
  std::shared_ptr<MyVector3> Position;  // null: laid out when its region is shown
  bool IsShowedLight = true;
  bool IsMutant = false;  // not saved: a mutant only for the run in which it mutated

  CreatureItem() = default;
  CreatureItem(int32_t id, int32_t idRegion, std::shared_ptr<MyVector3> position = nullptr, bool isShowedLight = true)
      : Id(id), IdRegion(idRegion), Position(std::move(position)), IsShowedLight(isShowedLight) {}
  // The position is copied, so the legacy record and the new one never move together.
  explicit CreatureItem(const CatItem& legacy)
      : UniqueId(legacy.UniqueId),
        Id(legacy.Id),
        IdRegion(legacy.IdRegion),
        Position(legacy.Position ? std::make_shared<MyVector3>(*legacy.Position) : nullptr),
        IsShowedLight(legacy.IsShowedLight),
        IsMutant(legacy.IsMutant) {}
};
ENGINE_RECORD(CreatureItem, UniqueId, Id, IdRegion, Position, IsShowedLight)
