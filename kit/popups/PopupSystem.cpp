/*
 * Creates the popup controller once and hands it out through a static handle. Init registers the
 * templates, instantiates the controller's own, marks the object to survive scene loads and
 * initializes it. On failure the handle stays null and a later Init tries again.
 */
#include "kit/popups/PopupSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "kit/popups/PopupController.h"
#include "kit/popups/PopupTemplates.h"

engine::Handle<PopupController> PopupSystem::popupController;

IPopupController* PopupSystem::Instance() { return popupController.get(); }

PopupController* PopupSystem::Controller() { return popupController.get(); }

int PopupSystem::AmountActivePopups() { return popupController ? popupController->GetAmountActivePopups() : 0; }

void PopupSystem::Init() {
  engine::Log::info("LOADING: PopupSystem");
  // A handle rather than a flag: once the controller is destroyed, Init builds a new one.
  if (popupController) return;
  // The engine forgets templates when it is torn down; register them for this run.
  PopupTemplates::RegisterAll();
  engine::GameObject* object = engine::Templates::instantiate(TemplatePath);
  auto* controller = object ? object->get_component<PopupController>() : nullptr;
  if (!controller) {
    engine::Log::error("PopupSystem: no PopupController template");
    if (object) engine::Object::destroy_immediate(object);
    return;
  }
  engine::SceneManager::dont_destroy_on_load(object);
  object->set_name("PopupSystem");
  controller->Init();
  // Published last, so Instance stays null until the controller is fully set up.
  popupController = engine::Handle<PopupController>(controller);
}
