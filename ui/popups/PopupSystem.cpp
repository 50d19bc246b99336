/*
 * Creates the popup controller, keeps it across scene changes, and answers whether a popup type
 * was opened.
 */
#include "ui/popups/PopupSystem.h"

#include <algorithm>

#include "engine/core/SceneManager.h"

engine::Handle<PopupSystem> PopupSystem::instance;

void PopupSystem::Init() {
  // A repeated call keeps the existing controller and its list of opened types.
  if (instance) return;
  engine::GameObject* object = engine::GameObject::create("PopupSystem");
  engine::SceneManager::dont_destroy_on_load(object);
  instance = engine::Handle<PopupSystem>(object->add_component<PopupSystem>());
}

bool PopupSystem::WasOpened(std::string_view typeName) const {
  return std::find(openedTypes.begin(), openedTypes.end(), typeName) != openedTypes.end();
}
