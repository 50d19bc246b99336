#include "kit/popups/LonelyPopupManager.h"

#include "kit/popups/IInternalPopupController.h"
#include "kit/popups/IPrefabsManager.h"

void LonelyPopupManager::Init(IPrefabsManager* prefabs, IInternalPopupController* controller) {
  prefabsManager = prefabs;
  popupController = controller;
  popupController->OnAmountActivePopupsChangingEvent().add(this, [this] { TryOpenLonelyPopup(); });
}

void LonelyPopupManager::on_destroy() {
  // The controller lives on the same object; it may already be gone at teardown.
  popupController = nullptr;
}

void LonelyPopupManager::start() { start_routine(TryingOpenLonelyPopup()); }

void LonelyPopupManager::OpenLonelyPopup(const PopupType& type, const std::string& key, Condition conditionForOpening,
                                         StartCallback onStartOpenCallback, float delay) {
  for (const QueueItem& item : lonelyPopups)
    if (item.Prefab && type.IsA(item.Prefab.get()) && item.Key == key) return;
  if (key.empty()) {
    if (popupController->IsPopupOpened(type)) return;
  } else {
    // Keyed: only the same key's popup counts, waiting out its delay or open.
    const QueueItem* waiting = openingPopup ? &*openingPopup : nullptr;
    if (waiting && waiting->Prefab && type.IsA(waiting->Prefab.get()) && waiting->Key == key) return;
    std::erase_if(opened, [](const auto& entry) { return !entry.first; });
    for (const auto& [popup, openKey] : opened)
      if (type.IsA(popup.get()) && openKey == key) return;
  }
  QueueItem item;
  item.Key = key;
  item.Prefab = engine::Handle<BasePopup>(prefabsManager->GetPrefab(type));
  item.Delay = delay;
  item.ConditionForOpening = std::move(conditionForOpening);
  item.OnStartOpenCallback = std::move(onStartOpenCallback);
  lonelyPopups.push_back(std::move(item));
  TryOpenLonelyPopup();
}

void LonelyPopupManager::TryOpenLonelyPopup() {
  if (!popupController || popupController->GetAmountActivePopups() > 0 || openingPopup) return;
  for (auto it = lonelyPopups.begin(); it != lonelyPopups.end(); ++it) {
    if (it->ConditionForOpening && !it->ConditionForOpening()) continue;
    openingPopup = std::move(*it);
    lonelyPopups.erase(it);
    start_routine(WaitBeforeOpening());
    return;
  }
}

engine::Routine LonelyPopupManager::WaitBeforeOpening() {
  if (openingPopup->Delay > 0) co_await engine::WaitForSeconds{openingPopup->Delay};
  if (!openingPopup) co_return;
  if (popupController->GetAmountActivePopups() > 0) {
    // Something opened meanwhile: back to the end of the line, condition untested.
    lonelyPopups.push_back(std::move(*openingPopup));
    openingPopup.reset();
    co_return;
  }
  // Cleared before opening, so an item without a template fails once and the queue goes on.
  QueueItem item = std::move(*openingPopup);
  openingPopup.reset();
  BasePopup* popup = popupController->OpenPopup(item.Prefab.get(), item.OnStartOpenCallback);
  if (popup && !item.Key.empty()) opened.emplace_back(engine::Handle<BasePopup>(popup), item.Key);
  co_await engine::NextFrame{};
}

engine::Routine LonelyPopupManager::TryingOpenLonelyPopup() {
  while (true) {
    co_await engine::WaitForSeconds{1};
    TryOpenLonelyPopup();
  }
}

void LonelyPopupManager::Reset() {
  stop_all_routines();
  lonelyPopups.clear();
  opened.clear();
  // Its wait was stopped with the routines: left set, it would block the queue for good.
  openingPopup.reset();
}
