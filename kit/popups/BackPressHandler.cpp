/*
 * Decides what one press of the back key closes. Panels register a closer, either above the screen
 * or inside a host popup, and the list order tells which is newest. With no popup open, the newest
 * screen panel takes the press; otherwise the press goes to BackPressEvent.
 */
#include "kit/popups/BackPressHandler.h"

#include "core/TutorialState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "kit/popups/PopupSystem.h"

void BackPressHandler::Init() {
  engine::Log::info("LOADING: BackPressHandler");
  if (current) return;
  engine::GameObject* object = engine::GameObject::create("BackPressHandler");
  current = engine::Handle<BackPressHandler>(object->add_component<BackPressHandler>());
  engine::SceneManager::dont_destroy_on_load(object);
}

void BackPressHandler::AddCloser(const void* owner, std::function<void()> close) {
  AddCloserInside(nullptr, owner, std::move(close));
}

void BackPressHandler::AddCloserInside(const void* host, const void* owner, std::function<void()> close) {
  // Keeps one entry per owner; registering again moves the owner to the newest place.
  RemoveCloser(owner);
  closers.push_back({host, owner, std::move(close)});
}

void BackPressHandler::RemoveCloser(const void* owner) {
  std::erase_if(closers, [owner](const Closer& closer) { return closer.owner == owner; });
}

void BackPressHandler::RemoveClosersInside(const void* host) {
  // Without the null test, a null host would match and drop every panel above the screen.
  if (host) std::erase_if(closers, [host](const Closer& closer) { return closer.host == host; });
}

bool BackPressHandler::CloseInside(const void* host) {
  if (!host) return false;
  for (auto it = closers.rbegin(); it != closers.rend(); ++it)
    if (it->host == host) {
      // Copied first, because the closer may remove its own entry from the list and destroy the
      // stored function while it runs.
      const auto close = it->close;
      close();
      return true;
    }
  return false;
}

void BackPressHandler::fixed_update() {
  if (!engine::Input::key_down(engine::KeyCode::Escape)) return;
  // A tutorial scenario leads the player: the back key must not close its popups.
  if (TutorialState::IsTutorialActive()) return;
  // Popups open above every panel, so the newest popup goes first.
  IPopupController* popups = PopupSystem::Instance();
  if (!popups || popups->GetAmountActivePopups() == 0)
    for (auto it = closers.rbegin(); it != closers.rend(); ++it)
      if (!it->host) {
        const auto close = it->close;
        close();
        // Ends the press here, so one press closes one panel and the iterator is not used after
        // the list may have changed.
        return;
      }
  BackPressEvent.invoke();
}
