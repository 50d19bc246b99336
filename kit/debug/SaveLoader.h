#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/save/ILoad.h"
#include "core/save/ISave.h"
#include "core/save/SavesData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "kit/debug/UIManager.h"

// The developer's save snapshot tool: named snapshots of the four encrypted save records as files (see
// SaveManagerLocalStorage), written and read back through its own small popups. No game flow calls it.
class SaveLoader : public engine::Component {
  ENGINE_COMPONENT(SaveLoader, "SaveLoader")

 public:
  static SaveLoader* Instance() { return instance.get(); }

  std::function<void()> continueGameEvent;
  std::function<void(const SavesData&)> savesLoadedEvent;
  engine::Handle<UIManager> uiManager;
  SavesData saves;

  void Initialize();
  // Replaces both callbacks.
  void SetActions(std::function<void()> continueGame, std::function<void(const SavesData&)> savesLoaded);
  void AddSaveData(const std::string& key, const std::string& value);
  void CleanSavesItems();
  bool IsSaveExists(const std::string& fileName) const;
  // Asks first when a snapshot of that name exists and rewriteFile is false.
  void Save(const std::string& fileName, bool rewriteFile);
  void Load(const std::string& fileName);
  void TryToCreateSaves();
  void TryToLoadSaves();
  void TryToRewriteSaves(const std::string& fileName);
  // Where the snapshots' folder lives: the data folder on the desktop.
  static std::string GetAndroidExternalPublicDir();

  void on_destroy() override;

 private:
  std::unique_ptr<ISave> saveManagerLocalStorage;
  std::unique_ptr<ILoad> loadManagerLocalStorage;
  static inline engine::Handle<SaveLoader> instance;
};
