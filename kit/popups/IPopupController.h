#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "kit/popups/BasePopup.h"
#include "kit/popups/PopupType.h"

class ILonelyPopupsManager;

// What every subsystem sees of the popup controller.
class IPopupController {
 public:
  virtual ~IPopupController() = default;
  // Raised after every open and every close.
  virtual engine::Event<>& OnAmountActivePopupsChangingEvent() = 0;
  virtual ILonelyPopupsManager* GetLonelyPopupsManager() = 0;
  virtual void RegisterPopups(const std::vector<BasePopup*>& popups) = 0;
  // Throws "Can't find {type}!" when the type has no template.
  virtual BasePopup* OpenPopup(const PopupType& type) = 0;
  // Exact type (and name) only: a subclass of the type does not match.
  virtual BasePopup* GetActivePopup(const PopupType& type) const = 0;
  virtual int GetAmountActivePopups() const = 0;
  virtual void CloseAll() = 0;
  virtual void Reset() = 0;
  virtual void InitializeCamera() = 0;

  // Initialised, not yet shown: fill it and subscribe now; it shows after two frame ends.
  template <class T>
  T* OpenPopup() {
    return static_cast<T*>(OpenPopup(PopupType::Of<T>()));
  }
  template <class T>
  T* GetActivePopup() const {
    return static_cast<T*>(GetActivePopup(PopupType::Of<T>()));
  }
};
