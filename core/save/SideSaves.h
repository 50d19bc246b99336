#pragma once

#include <functional>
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

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline std::vector<Entry> entries;
};
