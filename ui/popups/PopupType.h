#pragma once

#include <typeindex>
#include <typeinfo>

class BasePopup;

// A popup type as the framework needs it at run time: its exact type, its full
// name for the catalogue and a test for "is a T, subclasses included".
struct PopupType {
  std::type_index Type;
  const char* FullName;
  bool (*IsA)(const BasePopup*);

  template <class T>
  static PopupType Of() {
    return PopupType{typeid(T), T::type_name_static(),
                     [](const BasePopup* popup) { return dynamic_cast<const T*>(popup) != nullptr; }};
  }
};
