#include "ui/popups/BackPressHandler.h"

#include "core/TutorialState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "ui/popups/PopupSystem.h"

void BackPressHandler::Init() {
  engine::Log::info("LOADING: BackPressHandler");
  if (current) return;
  engine::GameObject* object = engine::GameObject::create("BackPressHandler");
  current = engine::Handle<BackPressHandler>(object->add_component<BackPressHandler>());
  engine::SceneManager::dont_destroy_on_load(object);
}

void BackPressHandler::AddCloser(const void* owner, std::function<void()> close) {
  RemoveCloser(owner);
  closers.emplace_back(owner, std::move(close));
}

void BackPressHandler::RemoveCloser(const void* owner) {
  std::erase_if(closers, [owner](const auto& closer) { return closer.first == owner; });
}

void BackPressHandler::fixed_update() {
  if (!engine::Input::key_down(engine::KeyCode::Escape)) return;
  // A tutorial scenario leads the player: the back key must not close its popups.
  if (TutorialState::IsTutorialActive()) return;
  // Popups open above every panel, so the newest popup goes first.
  IPopupController* popups = PopupSystem::Instance();
  if (!closers.empty() && (!popups || popups->GetAmountActivePopups() == 0)) {
    const auto close = closers.back().second;
    close();
    return;
  }
  BackPressEvent.invoke();
}
