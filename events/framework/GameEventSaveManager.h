#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "events/framework/BaseGameEventDataWrapper.h"
#include "events/framework/GameEventSystemData.h"
#include "events/framework/GeneralGameEventSystemDataWrapper.h"

// Loads, saves, clears and exports the event save and hands out one save wrapper per world.
class GameEventSaveManager {
 public:
  static constexpr const char* SaveKey = "GameEventSysyemDataSaveKey";
  // An unreadable save is kept under this prefix and the time, never written over.
  static constexpr const char* UnreadablePrefix = "GameEventSysyemDataSaveKey_unreadable_";

  // No stored record: a new one. An unreadable one is kept aside (logged) and a new one used.
  void LoadSaves();
  // Null before LoadSaves.
  GeneralGameEventSystemDataWrapper* GetGeneralGeneralGameEventData() { return general.get(); }
  // Built on the first request and kept; throws std::logic_error "Something wrong..." before LoadSaves.
  BaseGameEventDataWrapper* GetGameEventData(TypeGameEvent type);
  // A world whose wrapper was never asked for is written back as it was loaded.
  void Save();
  std::pair<std::string, std::string> GetSave();
  // Writes a new record; what is in memory stays and the next Save writes it again.
  void ClearData();
  void Dispose();

  // Null before LoadSaves.
  GameEventSystemData* GetRecord() { return record.get(); }
  // The key the unreadable save was kept under in this load; empty when none.
  const std::string& GetKeptAsideKey() const { return keptAsideKey; }

 private:
  void PrepareWrappers();
  std::string Text();
  std::vector<TypeGameEvent> TouchedWorlds() const;

  std::shared_ptr<GameEventSystemData> record;
  // The record as stored (an object), so that what this build does not touch goes back unchanged.
  nlohmann::ordered_json loadedDom;
  std::optional<std::string> loadedText;
  std::unique_ptr<GeneralGameEventSystemDataWrapper> general;
  std::map<TypeGameEvent, std::unique_ptr<BaseGameEventDataWrapper>> wrappers;
  std::string keptAsideKey;
  // Set when a save found the stored text already what it would write: while the record writes the same text
  // and the same worlds are touched, the merge would give that text again, so it is not done anew.
  struct Settled {
    std::string recordText;
    std::vector<TypeGameEvent> touched;
  };
  std::optional<Settled> settled;
};
