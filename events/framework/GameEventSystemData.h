/*
 * Keeps the four world records of the save, each bound at construction to its world's traits,
 * because WorldData's field visitor throws for a record without them. World finds a record by the
 * type in those traits, while reading and writing JSON goes through engine_record_fields, which
 * places each record under its world's root key. A world has to be entered in both lists to be
 * found and saved.
 */
#pragma once

#include <utility>

#include "engine/json/Record.h"
#include "events/avian/AvianWorldRow.h"
#include "events/bugs/BugsWorldRow.h"
#include "events/framework/WorldData.h"
#include "events/ocean/OceanWorldRow.h"
#include "events/raptors/RaptorsWorldRow.h"

// The event save: every world's record, under the world's root key.
struct GameEventSystemData {
  WorldData OceanEvent{OceanWorldRow::Traits};
  WorldData BugsWorld{BugsWorldRow::Traits};
  WorldData WorldOfRaptors{RaptorsWorldRow::Traits};
  WorldData AvianEvent{AvianWorldRow::Traits};

  // Null for a value outside the four worlds.
  WorldData* World(TypeGameEvent type) {
    // Built on each call because it points at this object's own members, so the pointer returned
    // is good only while this record lives.
    const std::pair<const WorldTraits*, WorldData*> worlds[] = {{&OceanWorldRow::Traits, &OceanEvent},
                                                                {&BugsWorldRow::Traits, &BugsWorld},
                                                                {&RaptorsWorldRow::Traits, &WorldOfRaptors},
                                                                {&AvianWorldRow::Traits, &AvianEvent}};
    for (const auto& [traits, world] : worlds)
      if (traits->Type == type) return world;
    return nullptr;
  }
};

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, GameEventSystemData>
inline void engine_record_fields(R& record, V&& visit) {
  visit(OceanWorldRow::Traits.SaveRootKey, record.OceanEvent);
  visit(BugsWorldRow::Traits.SaveRootKey, record.BugsWorld);
  visit(RaptorsWorldRow::Traits.SaveRootKey, record.WorldOfRaptors);
  visit(AvianWorldRow::Traits.SaveRootKey, record.AvianEvent);
}
ENGINE_RECORD_JSON_(GameEventSystemData)
