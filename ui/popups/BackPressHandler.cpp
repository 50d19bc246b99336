#include "ui/popups/BackPressHandler.h"

#include "core/TutorialState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

void BackPressHandler::Init() {
  engine::Log::info("LOADING: BackPressHandler");
  if (current) return;
  engine::GameObject* object = engine::GameObject::create("BackPressHandler");
  current = engine::Handle<BackPressHandler>(object->add_component<BackPressHandler>());
  engine::SceneManager::dont_destroy_on_load(object);
}

void BackPressHandler::fixed_update() {
  if (!engine::Input::key_down(engine::KeyCode::Escape)) return;
  // A tutorial scenario leads the player: the back key must not close its popups.
  if (TutorialState::IsTutorialActive()) return;
  BackPressEvent.invoke();
}
