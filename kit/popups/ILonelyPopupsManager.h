#pragma once

#include <functional>
#include <string>
#include <utility>

#include "kit/popups/BasePopup.h"
#include "kit/popups/PopupType.h"

class IPrefabsManager;
class IInternalPopupController;

// The queue of popups nobody asked for: they open one at a time, only when no
// popup is open.
class ILonelyPopupsManager {
 public:
  using Condition = std::function<bool()>;
  using StartCallback = std::function<void(BasePopup*)>;

  virtual ~ILonelyPopupsManager() = default;
  virtual void Init(IPrefabsManager* prefabsManager, IInternalPopupController* popupController) = 0;
  // One request a popup type and key: a second one, while the first waits or its popup is open, does nothing.
  // Requests of one type under different keys (the worlds that each have such a popup) wait side by side.
  virtual void OpenLonelyPopup(const PopupType& type, const std::string& key, Condition conditionForOpening,
                               StartCallback onStartOpenCallback, float delay) = 0;
  void OpenLonelyPopup(const PopupType& type, Condition conditionForOpening, StartCallback onStartOpenCallback,
                       float delay) {
    OpenLonelyPopup(type, std::string(), std::move(conditionForOpening), std::move(onStartOpenCallback), delay);
  }
  virtual void Reset() = 0;

  template <class T>
  void OpenLonelyPopup(float delay) {
    OpenLonelyPopup<T>(Condition{}, std::function<void(T*)>{}, delay);
  }
  template <class T>
  void OpenLonelyPopup(std::function<void(T*)> onStartOpenCallback, float delay) {
    OpenLonelyPopup<T>(Condition{}, std::move(onStartOpenCallback), delay);
  }
  template <class T>
  void OpenLonelyPopup(Condition conditionForOpening, std::function<void(T*)> onStartOpenCallback, float delay) {
    OpenLonelyPopup<T>(std::string(), std::move(conditionForOpening), std::move(onStartOpenCallback), delay);
  }
  template <class T>
  void OpenLonelyPopup(const std::string& key, Condition conditionForOpening,
                       std::function<void(T*)> onStartOpenCallback, float delay) {
    // Passes the popup on as a T; nothing when the caller gave no callback.
    StartCallback wrapped = [callback = std::move(onStartOpenCallback)](BasePopup* popup) {
      if (callback) callback(static_cast<T*>(popup));
    };
    OpenLonelyPopup(PopupType::Of<T>(), key, std::move(conditionForOpening), std::move(wrapped), delay);
  }
};
