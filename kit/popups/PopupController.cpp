/*
 * Turns a popup type or template into a live popup and follows it until it closes. OpenPopup makes
 * the object, initializes it, adds it to activePopups and shows it two frame ends later; the
 * popup's ClosedEvent leads to ClosedPopupHandler, which takes it off the list and destroys it.
 * Opening and closing both raise the count event, on which LonelyPopupManager tries its queue.
 * Init has to come first, as the prefabs manager and the queue do not exist before it.
 */
#include "kit/popups/PopupController.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/Camera.h"
#include "kit/popups/BackPressHandler.h"

void PopupController::Init() {
  auto catalogue = engine::Resources::first<ListOfPopupsAtTheResources>();
  // Logged, not fatal: the prefabs manager is still made, with a null catalogue.
  if (!catalogue) engine::Log::error("PopupSystem: no ListOfPopupsAtTheResources asset");
  // Loaded templates wait here; inactive, so they never wake.
  engine::GameObject* holder = engine::GameObject::create("PopupTemplates", transform());
  holder->set_active(false);
  templateHolder = holder->handle();
  prefabsManager = std::make_unique<PrefabsOfPopupsManager>(std::move(catalogue), &holder->transform());
  subscribe(BackPressHandler::BackPressEvent, [this] { OnBackPress(); });
  auto* lonely = game_object()->add_component<LonelyPopupManager>();
  lonelyPopupsManager = engine::Handle<LonelyPopupManager>(lonely);
  // The queue keeps these raw pointers and subscribes to the count event, so prefabsManager has to
  // be built before this call.
  lonely->Init(prefabsManager.get(), this);
}

void PopupController::RegisterPopups(const std::vector<BasePopup*>& popups) {
  // Before Init there is nowhere to put the prefabs, and the call does nothing.
  if (prefabsManager) prefabsManager->AddRangePrefabs(popups);
}

BasePopup* PopupController::OpenPopup(const PopupType& type) {
  BasePopup* prefab = prefabsManager ? prefabsManager->GetPrefab(type) : nullptr;
  // An unknown type is an error of the caller: it throws rather than returning null.
  if (!prefab) throw std::logic_error(fmt::format("Can't find {}!", type.FullName));
  return OpenPopup(prefab, nullptr);
}

BasePopup* PopupController::OpenPopup(BasePopup* prefab, StartCallback onStartOpenCallback) {
  if (!prefab) throw std::logic_error("A prefab is null!");
  if (blockPanel) blockPanel->set_active(true);
  engine::Transform* parent = popupsParent ? popupsParent->transform() : transform();
  engine::GameObject* object = nullptr;
  // A template with a path is built by that path; one without is copied from its own object, and
  // the copy gets its position, scale and active flag set here.
  if (!prefab->templatePath.empty()) {
    object = engine::Templates::instantiate_reset(prefab->templatePath, parent);
  } else {
    object = engine::Templates::instantiate(*prefab->game_object(), parent);
    if (object) {
      object->transform().set_local_position({0, 0, 0});
      object->transform().set_local_scale(engine::Vector3::one());
      object->set_active(true);
    }
  }
  BasePopup* popup = object ? object->get_component<BasePopup>() : nullptr;
  if (!popup) {
    if (object) engine::Object::destroy_immediate(object);
    throw std::logic_error(fmt::format("Can't make a popup from the template of {}", prefab->type_name()));
  }
  popup->templatePath = prefab->templatePath;
  // Runs before Initialize and before the popup is listed, so GetActivePopup does not find it yet.
  if (onStartOpenCallback) onStartOpenCallback(popup);
  popup->ClosedEvent.add(this, [this](BasePopup* closed) { ClosedPopupHandler(closed); });
  popup->Initialize();
  engine::Handle<BasePopup> handle(popup);
  start_routine(ShowAfterTwoFrameEnds(handle));
  // Listed before the event: the queue's listener reads the count, and at 0 it would start opening
  // another popup on top.
  activePopups.push_back(handle);
  amountActivePopupsChangingEvent.invoke();
  return handle.get();
}

engine::Routine PopupController::ShowAfterTwoFrameEnds(engine::Handle<BasePopup> popup) {
  // Callers fill the popup during this frame and the next before it shows.
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForEndOfFrame{};
  // The handle is null if the popup was destroyed during the wait.
  if (popup) popup->Show();
}

void PopupController::ClosedPopupHandler(BasePopup* popup) {
  // On every close, even while older popups stay open.
  if (blockPanel) blockPanel->set_active(false);
  // Handles whose popups have gone some other way are cleared out in the same pass.
  std::erase_if(activePopups, [popup](const engine::Handle<BasePopup>& p) { return !p || p.get() == popup; });
  popup->Dispose();
  // This runs while the popup's own ClosedEvent is being raised, hence destroy and not
  // destroy_immediate.
  engine::Object::destroy(popup->game_object());
  // Last, so listeners see the new count. With two open, the first close leaves 1 and the queue
  // waits; the second leaves 0 and the queue may open its next item.
  amountActivePopupsChangingEvent.invoke();
}

BasePopup* PopupController::GetActivePopup(const PopupType& type) const {
  for (auto& popup : activePopups)
    if (popup && type.Is(*popup)) return popup.get();
  return nullptr;
}

std::vector<BasePopup*> PopupController::ActivePopups() const {
  std::vector<BasePopup*> out;
  for (auto& popup : activePopups)
    if (popup) out.push_back(popup.get());
  return out;
}

void PopupController::OnBackPress() {
  if (activePopups.empty()) return;
  BasePopup* newest = activePopups.back().get();
  // Older popups are not asked: if the newest one refuses the back key, the press ends here.
  if (!newest || !newest->IsAvailableForBackPressing()) return;
  // A page open inside the popup goes back first.
  if (!BackPressHandler::CloseInside(newest)) newest->PressNo();
}

void PopupController::CloseAll() {
  // Dispose drops every listener, ours too: subscribe again so each popup still
  // leaves the list and dies when its close animation ends.
  for (BasePopup* popup : ActivePopups()) {
    // ActivePopups gave the loop its own copy, so a popup that leaves activePopups at once does
    // not disturb it.
    popup->Dispose();
    popup->ClosedEvent.add(this, [this](BasePopup* closed) { ClosedPopupHandler(closed); });
    popup->PressNo();
  }
}

void PopupController::Reset() {
  // Forgets the queue and the open popups without closing or destroying them, and raises no count
  // event.
  if (lonelyPopupsManager) lonelyPopupsManager->Reset();
  activePopups.clear();
}

void PopupController::InitializeCamera() {
  // The controller's object outlives scene changes, so the canvas takes whichever camera is main
  // at the time of the call.
  if (canvas) canvas->world_camera = engine::Handle<engine::Camera>(engine::Camera::main());
}
