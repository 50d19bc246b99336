#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The saves kept beside the player's by subsystems above core (the event worlds', the experiments'). The save
// manager reads each after the player's save and history and writes each after them, in the order app/ plugged
// them in; a throw while reading fails the load like any other.
class SideSaves {
 public:
  struct Entry {
    std::function<void()> Load;
    std::function<void()> Save;
    // The key the save is stored under and, for a snapshot, its stored key name and encrypted text with the
    // live values in; without it a snapshot takes what is stored.
    const char* Key = "";
    std::function<std::pair<std::string, std::string>()> GetSave;
  };

  static void Set(std::vector<Entry> plugged) { entries = std::move(plugged); }
  static void LoadAll() {
    for (const Entry& e : entries)
      if (e.Load) e.Load();
  }
  static void SaveAll() {
    for (const Entry& e : entries)
      if (e.Save) e.Save();
  }
  // Null when no plugged save of that key answers a snapshot itself.
  static const std::function<std::pair<std::string, std::string>()>* SnapshotOf(std::string_view key) {
    for (const Entry& e : entries)
      if (e.GetSave && key == e.Key) return &e.GetSave;
    return nullptr;
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline std::vector<Entry> entries;
};
