#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "kit/popups/IPrefabsManager.h"
#include "kit/popups/ListOfPopupsAtTheResources.h"

// Templates are loaded once as dormant copies under `holder` (kept inactive, so they never wake);
// popups are made from the path each copy remembers.
class PrefabsOfPopupsManager : public IPrefabsManager {
 public:
  PrefabsOfPopupsManager(std::shared_ptr<ListOfPopupsAtTheResources> catalogue, engine::Transform* holder);

  void AddPrefab(BasePopup* popup) override;
  void AddRangePrefabs(const std::vector<BasePopup*>& popups) override;
  BasePopup* GetPrefab(const PopupType& type) override;
  using IPrefabsManager::GetPrefab;

  // Null when the asset is missing.
  ListOfPopupsAtTheResources* Catalogue() const { return listOfPopupsAtTheResources.get(); }
  // The templates in the order they were first asked for.
  std::vector<BasePopup*> Prefabs() const;

 private:
  BasePopup* Load(const std::string& path);

  std::vector<engine::Handle<BasePopup>> prefabs;
  std::shared_ptr<ListOfPopupsAtTheResources> listOfPopupsAtTheResources;
  engine::Handle<engine::Transform> holder;
};
