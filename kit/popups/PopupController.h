/*
 * Joins two views of one object: IPopupController, which PopupSystem hands out, and
 * IInternalPopupController, which LonelyPopupManager works through. The overrides here would hide
 * the bases' other overloads of the same names, so using-declarations bring those back. The object
 * owns the prefabs manager and keeps handles to popups and the queue, which can vanish on their
 * own.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kit/popups/IInternalPopupController.h"
#include "kit/popups/IPopupController.h"
#include "kit/popups/LonelyPopupManager.h"
#include "kit/popups/PrefabsOfPopupsManager.h"

// Opens popups by type from their templates, keeps the open ones in opening
// order and answers the back button. Lives on the kept "PopupSystem" object.
class PopupController : public engine::Component, public IPopupController, public IInternalPopupController {
  ENGINE_COMPONENT(PopupController, "GuiScripts.Popups.PopupController")

 public:
  using IInternalPopupController::IsPopupOpened;
  using IInternalPopupController::OpenPopup;
  using IPopupController::GetActivePopup;
  using IPopupController::OpenPopup;

  // Set by the template.
  engine::Handle<engine::RectTransform> popupsParent;
  // Switched on by each opening and off by each close; may be unset.
  engine::Handle<engine::GameObject> blockPanel;
  engine::Handle<engine::Canvas> canvas;

  // Call once, before any popup is opened; PopupSystem::Init does it.
  void Init();

  engine::Event<>& OnAmountActivePopupsChangingEvent() override { return amountActivePopupsChangingEvent; }
  ILonelyPopupsManager* GetLonelyPopupsManager() override { return lonelyPopupsManager.get(); }
  void RegisterPopups(const std::vector<BasePopup*>& popups) override;
  BasePopup* OpenPopup(const PopupType& type) override;
  // The callback gets the new popup before it is initialized; a null prefab throws.
  BasePopup* OpenPopup(BasePopup* prefab, StartCallback onStartOpenCallback) override;
  BasePopup* GetActivePopup(const PopupType& type) const override;
  bool IsPopupOpened(const PopupType& type) const override { return GetActivePopup(type) != nullptr; }
  // Counts list entries, so a popup is included from its opening until its close is handled, even
  // before it shows.
  int GetAmountActivePopups() const override { return static_cast<int>(activePopups.size()); }
  void CloseAll() override;
  void Reset() override;
  void InitializeCamera() override;

  // Null before Init; the controller keeps ownership.
  IPrefabsManager* GetPrefabsManager() const { return prefabsManager.get(); }
  ListOfPopupsAtTheResources* Catalogue() const { return prefabsManager ? prefabsManager->Catalogue() : nullptr; }
  // Open popups, oldest first.
  std::vector<BasePopup*> ActivePopups() const;
  void OnBackPress();

 private:
  engine::Routine ShowAfterTwoFrameEnds(engine::Handle<BasePopup> popup);
  void ClosedPopupHandler(BasePopup* popup);

  engine::Event<> amountActivePopupsChangingEvent;
  // Opening order, newest last: OnBackPress relies on it.
  std::vector<engine::Handle<BasePopup>> activePopups;
  // LonelyPopupManager holds a raw pointer to this, so it must not be replaced after Init.
  std::unique_ptr<PrefabsOfPopupsManager> prefabsManager;
  engine::Handle<LonelyPopupManager> lonelyPopupsManager;
  engine::Handle<engine::GameObject> templateHolder;
};
