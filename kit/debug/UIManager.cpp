/*
 * Builds the snapshot tool's popups from plain widgets under the manager's own object. Each Open
 * method gets a shade and a panel from Window, puts the popup component on the shade's object,
 * fills the panel and wires the buttons to the component's Press methods. Where a popup has
 * callbacks they are still empty on return, and the caller sets them. Buttons hold handles, so a
 * press after the component is gone does nothing.
 */
#include "kit/debug/UIManager.h"

#include <algorithm>
#include <functional>

#include "core/save/SaveManagerLocalStorage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/debug/CreateSavesPopup.h"
#include "kit/debug/LoadSavesPopup.h"
#include "kit/debug/RewriteSavesPopup.h"
#include "kit/debug/SaveNameField.h"
#include "kit/debug/SavesNotExistsPopup.h"
#include "kit/debug/SnapshotRefusedPopup.h"
#include "kit/helpers/PlainWidgets.h"

namespace {

const engine::Color kPanel{0.1f, 0.12f, 0.18f, 0.97f};
constexpr const char* kButton = "ui/buttons/blue";

// Fixes the button picture, so that callers give only text, place and action.
void Button(engine::RectTransform& parent, const char* name, const std::string& text, engine::Vector2 position,
            engine::Vector2 size, std::function<void()> onClick) {
  PlainWidgets::Button(parent, name, text, position, size, kButton, std::move(onClick));
}

// The name with its two arrows.
SaveNameField* NameField(engine::RectTransform& window, std::vector<std::string> names) {
  auto* rect = engine::RectTransform::create("Name", window.transform());
  rect->set_size({900, 110});
  rect->set_anchored_position({0, 20});
  auto* field = rect->game_object()->add_component<SaveNameField>();
  field->label = engine::Handle<engine::Text>(PlainWidgets::Text(*rect, "Text", "", {0, 0}, {640, 110}, 44));
  engine::Handle<SaveNameField> self(field);
  Button(*rect, "Previous", "<", {-390, 0}, {110, 110}, [self] {
    if (self) self->Step(-1);
  });
  Button(*rect, "Next", ">", {390, 0}, {110, 110}, [self] {
    if (self) self->Step(1);
  });
  // Offer comes after the label is set because it writes the first name into the label at once.
  field->Offer(std::move(names));
  return field;
}

// Counts up from 1 to the first name not in the list: with snapshot_1 and snapshot_3 present it
// returns snapshot_2. The list is finite, so the loop ends.
std::string NextFreeName(const std::vector<std::string>& existing) {
  for (int n = 1;; ++n) {
    std::string name = "snapshot_" + std::to_string(n);
    if (std::find(existing.begin(), existing.end(), name) == existing.end()) return name;
  }
}

}  // namespace

// Returns the inner panel, not the root, so callers place widgets straight on it and reach the
// root through parent(). The width is fixed at 1000; only the height differs between popups.
engine::RectTransform* UIManager::Window(const char* name, float height) {
  auto* root = engine::RectTransform::create(name, &game_object()->transform());
  root->stretch();
  // The shade takes the touches meant for the game underneath.
  root->game_object()->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.5f};
  auto* window = engine::RectTransform::create("Window", root->transform());
  window->set_size({1000, height});
  window->game_object()->add_component<engine::ui::Image>()->color = kPanel;
  return window;
}

CreateSavesPopup* UIManager::OpenCreatePopup() {
  engine::RectTransform* window = Window("CreateSavesPopup", 520);
  // The component belongs on the shade, the panel's parent: PressYes and PressNo destroy
  // game_object(), and from the panel that would leave the shade behind, still covering the game.
  auto* popup = window->game_object()->transform().parent()->game_object()->add_component<CreateSavesPopup>();
  PlainWidgets::Text(*window, "Title", "Save a snapshot as", {0, 180}, {900, 90}, 48);
  std::vector<std::string> names = SaveManagerLocalStorage::Names();
  // The free name goes in front, so Offer selects it first and pressing Save at once creates a new
  // snapshot; the existing names are an arrow press away.
  names.insert(names.begin(), NextFreeName(names));
  popup->inputField = engine::Handle<SaveNameField>(NameField(*window, std::move(names)));
  engine::Handle<CreateSavesPopup> self(popup);
  Button(*window, "Yes", "Save", {-220, -170}, {340, 110}, [self] {
    if (self) self->PressYes();
  });
  Button(*window, "No", "Back", {220, -170}, {340, 110}, [self] {
    if (self) self->PressNo();
  });
  return popup;
}

LoadSavesPopup* UIManager::OpenLoadPopup() {
  engine::RectTransform* window = Window("LoadSavesPopup", 520);
  auto* popup = window->game_object()->transform().parent()->game_object()->add_component<LoadSavesPopup>();
  PlainWidgets::Text(*window, "Title", "Load the snapshot", {0, 180}, {900, 90}, 48);
  // With no snapshots the list is empty: the field shows a dash and Yes passes on an empty name.
  popup->inputField = engine::Handle<SaveNameField>(NameField(*window, SaveManagerLocalStorage::Names()));
  engine::Handle<LoadSavesPopup> self(popup);
  Button(*window, "Yes", "Load", {-220, -170}, {340, 110}, [self] {
    if (self) self->PressYes();
  });
  Button(*window, "No", "Back", {220, -170}, {340, 110}, [self] {
    if (self) self->PressNo();
  });
  return popup;
}

// The window does not show which name is at stake; the caller hands that over through FileName
// after this returns.
RewriteSavesPopup* UIManager::OpenRewritePopup() {
  engine::RectTransform* window = Window("RewriteSavesPopup", 440);
  auto* popup = window->game_object()->transform().parent()->game_object()->add_component<RewriteSavesPopup>();
  PlainWidgets::Text(*window, "Title", "A snapshot of this name exists. Overwrite it?", {0, 90}, {900, 160}, 44);
  engine::Handle<RewriteSavesPopup> self(popup);
  Button(*window, "Yes", "Overwrite", {-220, -130}, {340, 110}, [self] {
    if (self) self->PressYes();
  });
  Button(*window, "No", "Keep", {220, -130}, {340, 110}, [self] {
    if (self) self->PressNo();
  });
  return popup;
}

SavesNotExistsPopup* UIManager::OpenNotExistsPopup() {
  engine::RectTransform* window = Window("SavesNotExistsPopup", 400);
  auto* popup = window->game_object()->transform().parent()->game_object()->add_component<SavesNotExistsPopup>();
  PlainWidgets::Text(*window, "Title", "No snapshot has this name", {0, 70}, {900, 120}, 44);
  engine::Handle<SavesNotExistsPopup> self(popup);
  Button(*window, "Ok", "OK", {0, -110}, {340, 110}, [self] {
    if (self) self->PressOk();
  });
  return popup;
}

// The reason is drawn as given, so the caller passes a whole sentence ready for reading.
SnapshotRefusedPopup* UIManager::OpenRefusedPopup(const std::string& reason) {
  engine::RectTransform* window = Window("SnapshotRefusedPopup", 480);
  auto* popup = window->game_object()->transform().parent()->game_object()->add_component<SnapshotRefusedPopup>();
  PlainWidgets::Text(*window, "Title", "The snapshot was not loaded", {0, 140}, {900, 90}, 48);
  PlainWidgets::Text(*window, "Reason", reason, {0, 30}, {900, 120}, 36);
  engine::Handle<SnapshotRefusedPopup> self(popup);
  Button(*window, "Ok", "OK", {0, -150}, {340, 110}, [self] {
    if (self) self->PressOk();
  });
  return popup;
}

// Takes down the popups' root objects without running their Yes or No callbacks. The upward walk
// by index relies on destroy() leaving the child list as it is until the loop ends.
void UIManager::CloseAll() {
  engine::Transform& t = game_object()->transform();
  for (std::size_t i = 0; i < t.child_count(); ++i) engine::Object::destroy(t.child(i)->game_object());
}
