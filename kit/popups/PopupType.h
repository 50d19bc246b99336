#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

class BasePopup;

// A popup type as the framework needs it at run time: its exact type, its full name for the catalogue and a
// test for "is a T, subclasses included". A named type is one of several popups a single class serves, told
// apart by the full name each instance bears (an event world's popups, one per world).
struct PopupType {
  std::type_index Type;
  std::string FullName;
  bool (*IsAType)(const BasePopup*);
  bool ByName = false;

  // A T, subclasses included; a named type's popup bears its name as well.
  bool IsA(const BasePopup* popup) const;
  // Exactly this class under this name.
  bool Is(const BasePopup& popup) const;

  template <class T>
  static PopupType Of() {
    return PopupType{typeid(T), T::type_name_static(), &IsAn<T>};
  }
  template <class T>
  static PopupType Named(std::string fullName) {
    return PopupType{typeid(T), std::move(fullName), &IsAn<T>, true};
  }

 private:
  template <class T>
  static bool IsAn(const BasePopup* popup) {
    return dynamic_cast<const T*>(popup) != nullptr;
  }
};
