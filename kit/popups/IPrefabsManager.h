#pragma once

#include <vector>

#include "kit/popups/BasePopup.h"
#include "kit/popups/PopupType.h"

// The cache of popup templates, filled from the catalogue on demand.
class IPrefabsManager {
 public:
  virtual ~IPrefabsManager() = default;
  virtual void AddPrefab(BasePopup* popup) = 0;
  virtual void AddRangePrefabs(const std::vector<BasePopup*>& popups) = 0;
  // Null when the type has no template.
  virtual BasePopup* GetPrefab(const PopupType& type) = 0;

  // Throws std::logic_error when the catalogue row leads to another type's template.
  template <class T>
  T* GetPrefab() {
    return static_cast<T*>(GetPrefab(PopupType::Of<T>()));
  }
};
