#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "kit/popups/ILonelyPopupsManager.h"
#include "kit/popups/QueueItem.h"

// Opens queued popups one at a time when nothing is open: on every change of the
// open count, on every request and once a second.
class LonelyPopupManager : public engine::Component, public ILonelyPopupsManager {
  ENGINE_COMPONENT(LonelyPopupManager, "GuiScripts.Popups.LonelyPopupManager")

 public:
  using ILonelyPopupsManager::OpenLonelyPopup;

  void Init(IPrefabsManager* prefabsManager, IInternalPopupController* popupController) override;
  void OpenLonelyPopup(const PopupType& type, const std::string& key, Condition conditionForOpening,
                       StartCallback onStartOpenCallback, float delay) override;
  void Reset() override;
  void TryOpenLonelyPopup();

  int WaitingCount() const { return static_cast<int>(lonelyPopups.size()); }
  bool IsOpening() const { return openingPopup.has_value(); }

  void start() override;
  void on_destroy() override;

 private:
  engine::Routine WaitBeforeOpening();
  engine::Routine TryingOpenLonelyPopup();

  std::vector<QueueItem> lonelyPopups;
  std::optional<QueueItem> openingPopup;
  // The popups the queue opened, with their keys, while they are open.
  std::vector<std::pair<engine::Handle<BasePopup>, std::string>> opened;
  IPrefabsManager* prefabsManager = nullptr;
  IInternalPopupController* popupController = nullptr;
};
