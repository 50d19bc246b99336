#pragma once

// The event registry; for now only the event save's load and store.
class GameEventSystem {
 public:
  // Forgets the process-wide state (a new run in tests).
  static void Reset();
  static constexpr const char* SaveKey = "GameEventSysyemDataSaveKey";

  static void LoadSaves();
  static void InitSeasonManagers();
  // The main scene's object of the event worlds; the worlds' controllers start under it when they come.
  static void Init();
  static void Save();
  static bool IsLoaded() { return loaded; }

 private:
  static bool loaded;
};
