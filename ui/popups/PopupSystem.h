#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "ui/popups/BasePopup.h"

// Static access to the popup controller, kept across scenes. For now a popup
// is made, initialised and remembered; queueing, showing and closing come
// with the popup framework.
class PopupSystem : public engine::Component {
  ENGINE_COMPONENT(PopupSystem, "GuiScripts.Popups.PopupSystem")

 public:
  // Makes the controller once per run.
  static void Init();
  // Null before Init.
  static PopupSystem* Instance() { return instance.get(); }

  template <class T>
  T* OpenPopup() {
    engine::GameObject* object = engine::GameObject::create(T::type_name_static(), transform());
    T* popup = object->add_component<T>();
    popup->Initialize();
    openedTypes.emplace_back(T::type_name_static());
    engine::Log::infof("Open popup {}", T::type_name_static());
    return popup;
  }

  // The full type names of the popups opened, in order.
  const std::vector<std::string>& OpenedTypes() const { return openedTypes; }
  bool WasOpened(std::string_view typeName) const;

 private:
  static engine::Handle<PopupSystem> instance;
  std::vector<std::string> openedTypes;
};
