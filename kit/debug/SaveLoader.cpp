/*
 * Gathers key and value pairs in memory and writes them as a named snapshot, or reads one back and
 * hands it to savesLoadedEvent. The TryTo methods open a popup and route its answer to Save, Load
 * or continueGameEvent. Saving under a taken name goes from Save to TryToRewriteSaves, and the
 * popup's Yes calls Save again with rewriteFile true, which skips the check and so ends the round.
 */
#include "kit/debug/SaveLoader.h"

#include <system_error>

#include "core/save/LoadManagerLocalStorage.h"
#include "core/save/SaveManagerLocalStorage.h"
#include "engine/core/Log.h"
#include "engine/services/Platform.h"
#include "kit/debug/CreateSavesPopup.h"
#include "kit/debug/LoadSavesPopup.h"
#include "kit/debug/RewriteSavesPopup.h"
#include "kit/debug/SavesNotExistsPopup.h"

void SaveLoader::Initialize() {
  instance = engine::Handle<SaveLoader>(this);
  // Items added earlier are dropped here, so Initialize comes before AddSaveData.
  saves = SavesData{};
  saveManagerLocalStorage = std::make_unique<SaveManagerLocalStorage>();
  loadManagerLocalStorage = std::make_unique<LoadManagerLocalStorage>();
}

void SaveLoader::on_destroy() {
  // Another loader may have taken the slot since; only the current holder empties it.
  if (instance.get() == this) instance = {};
}

void SaveLoader::SetActions(std::function<void()> continueGame, std::function<void(const SavesData&)> savesLoaded) {
  continueGameEvent = std::move(continueGame);
  savesLoadedEvent = std::move(savesLoaded);
}

void SaveLoader::AddSaveData(const std::string& key, const std::string& value) {
  saves.savesItems.push_back({key, value});
}

void SaveLoader::CleanSavesItems() { saves.savesItems.clear(); }

bool SaveLoader::IsSaveExists(const std::string& fileName) const {
  auto file = SaveManagerLocalStorage::FileOf(fileName);
  std::error_code ec;
  // With the error_code overload a failed file query counts as "no snapshot" instead of throwing.
  return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

void SaveLoader::Save(const std::string& fileName, bool rewriteFile) {
  if (!saveManagerLocalStorage) Initialize();
  if (rewriteFile || !IsSaveExists(fileName)) {
    saveManagerLocalStorage->Save(fileName, saves);
    return;
  }
  TryToRewriteSaves(fileName);
}

void SaveLoader::Load(const std::string& fileName) {
  if (!loadManagerLocalStorage) Initialize();
  if (!IsSaveExists(fileName)) {
    if (uiManager) uiManager->OpenNotExistsPopup();
    return;
  }
  // With nobody to receive the data, the file is not even read.
  if (!savesLoadedEvent) return;
  auto loaded = loadManagerLocalStorage->Load(fileName);
  if (!loaded) {
    if (uiManager) uiManager->OpenRefusedPopup("The file is not a snapshot; the saves are unchanged.");
    return;
  }
  savesLoadedEvent(*loaded);
}

void SaveLoader::TryToCreateSaves() {
  if (!uiManager) return;
  CreateSavesPopup* popup = uiManager->OpenCreatePopup();
  // The popup may outlive the loader; through the handle a late press then does nothing.
  engine::Handle<SaveLoader> self(this);
  popup->ClickYes = [self](const std::string& name, bool rewrite) {
    if (self) self->Save(name, rewrite);
  };
  popup->ClickNo = [self] {
    if (self && self->continueGameEvent) self->continueGameEvent();
  };
}

void SaveLoader::TryToLoadSaves() {
  if (!uiManager) return;
  LoadSavesPopup* popup = uiManager->OpenLoadPopup();
  engine::Handle<SaveLoader> self(this);
  popup->ClickYes = [self](const std::string& name) {
    if (self) self->Load(name);
  };
  popup->ClickNo = [self] {
    if (self && self->continueGameEvent) self->continueGameEvent();
  };
}

// Writes nothing itself: until Yes is pressed, the existing snapshot stays as it is.
void SaveLoader::TryToRewriteSaves(const std::string& fileName) {
  if (!uiManager) return;
  RewriteSavesPopup* popup = uiManager->OpenRewritePopup();
  popup->FileName(fileName);
  engine::Handle<SaveLoader> self(this);
  popup->ClickYes = [self](const std::string& name, bool rewrite) {
    if (self) self->Save(name, rewrite);
  };
}

std::string SaveLoader::GetAndroidExternalPublicDir() { return engine::Platform::data_folder().string(); }
