/*
 * Declares the controller calls that work on a given template, with typed wrappers over the
 * untyped virtual ones. The wrappers cast without a check, so the popup opened from a T template
 * must itself be a T.
 */
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "kit/popups/BasePopup.h"
#include "kit/popups/PopupType.h"

// What the lonely queue needs of the popup controller.
class IInternalPopupController {
 public:
  using StartCallback = std::function<void(BasePopup*)>;

  virtual ~IInternalPopupController() = default;
  virtual engine::Event<>& OnAmountActivePopupsChangingEvent() = 0;
  // Opens from this template; the callback runs before the popup initialises.
  virtual BasePopup* OpenPopup(BasePopup* prefab, StartCallback onStartOpenCallback) = 0;
  virtual bool IsPopupOpened(const PopupType& type) const = 0;
  virtual int GetAmountActivePopups() const = 0;

  template <class T>
  T* OpenPopup(T* prefab, std::function<void(T*)> onStartOpenCallback) {
    StartCallback wrapped;
    // An empty callback stays empty instead of becoming a wrapper that would throw when called.
    if (onStartOpenCallback)
      wrapped = [callback = std::move(onStartOpenCallback)](BasePopup* popup) { callback(static_cast<T*>(popup)); };
    // With the prefab cast to the base type, the virtual overload is chosen and not this template
    // again.
    return static_cast<T*>(OpenPopup(static_cast<BasePopup*>(prefab), std::move(wrapped)));
  }
  template <class T>
  bool IsPopupOpened() const {
    return IsPopupOpened(PopupType::Of<T>());
  }
};
