/*
 * Builds the purchase sheet in code on its own canvas and turns the first tap on Buy or Cancel
 * into one call of the given callback. Open creates the objects and remembers the dialog in a
 * handle that IsOpen reads. Both buttons lead to Answer, which clears that handle, destroys the
 * object and only then runs the callback.
 */
#include "platform/LocalPurchaseDialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {

// ProcessState: a handle; it empties with its object at an engine teardown.
engine::Handle<LocalPurchaseDialog> open;

engine::Text* AddText(engine::Transform* parent, const char* name, const std::string& text, engine::Vector2 position,
                      engine::Vector2 size, float fontSize, engine::Color color) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_size(size);
  rect->set_anchored_position(position);
  auto* label = rect->game_object()->add_component<engine::Text>();
  label->text = text;
  label->font_size = fontSize;
  label->color = color;
  label->alignment = engine::TextAlign::Center;
  label->vertical_alignment = engine::TextVerticalAlign::Middle;
  // The label lies over its button's image, so it must not catch the tap meant for the button.
  label->raycast_target = false;
  return label;
}

void AddButton(engine::Transform* parent, const char* name, const char* label, engine::Vector2 position,
               engine::Color color, std::function<void()> onClick) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_size({340, 130});
  rect->set_anchored_position(position);
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->color = color;
  auto* button = rect->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  button->on_click.add(std::move(onClick));
  AddText(rect->transform(), "Label", label, {0, 0}, {340, 130}, 52, engine::Color::white());
}

}  // namespace

LocalPurchaseDialog* LocalPurchaseDialog::Open(const std::string& title, const std::string& price,
                                               std::function<void(bool bought)> onAnswer) {
  auto* root = engine::RectTransform::create("LocalPurchase");
  // A scene change while the sheet is up would otherwise destroy it, and the caller would never
  // get its answer.
  engine::SceneManager::dont_destroy_on_load(root->game_object());
  auto* canvas = root->game_object()->add_component<engine::Canvas>();
  canvas->set_sorting_order(SortingOrder);
  root->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
  root->game_object()->add_component<engine::GraphicRaycaster>();
  // The dim takes every touch the dialog does not: the game waits for the answer.
  auto* dim = engine::RectTransform::create("Dim", root->transform());
  dim->stretch();
  dim->game_object()->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  auto* sheet = engine::RectTransform::create("Sheet", root->transform());
  sheet->set_size({900, 620});
  sheet->set_anchored_position({0, 0});
  sheet->game_object()->add_component<engine::ui::Image>()->color = {0.96f, 0.96f, 0.98f, 1};
  const engine::Color ink{0.12f, 0.12f, 0.16f, 1};
  AddText(sheet->transform(), "Store", "Local store", {0, 230}, {860, 80}, 40, {0.4f, 0.4f, 0.45f, 1});
  AddText(sheet->transform(), "Title", title, {0, 130}, {860, 110}, 54, ink);
  AddText(sheet->transform(), "Price", price, {0, 20}, {860, 100}, 64, ink);
  auto* dialog = root->game_object()->add_component<LocalPurchaseDialog>();
  dialog->onAnswer = std::move(onAnswer);
  // The buttons hold a handle and not the raw pointer: it empties with the dialog, so a late tap
  // finds nothing to call.
  engine::Handle<LocalPurchaseDialog> self(dialog);
  // The two buttons are 340 wide and their positions 400 apart, which leaves a gap of 60 between
  // them.
  AddButton(sheet->transform(), "Cancel", "Cancel", {-200, -180}, {0.55f, 0.55f, 0.6f, 1}, [self] {
    if (self) self->Answer(false);
  });
  AddButton(sheet->transform(), "Buy", "Buy", {200, -180}, {0.15f, 0.55f, 0.95f, 1}, [self] {
    if (self) self->Answer(true);
  });
  open = self;
  return dialog;
}

bool LocalPurchaseDialog::IsOpen() { return static_cast<bool>(open); }

void LocalPurchaseDialog::Answer(bool bought) {
  // Two taps before the object is gone still give one answer.
  if (answered) return;
  answered = true;
  // Gone before the answer runs, so what it opens is not under the dialog.
  auto answer = std::move(onAnswer);
  // IsOpen turns false here, whenever the destruction takes place, so the callback can open
  // another dialog. The comparison keeps a newer dialog's handle from being cleared by an older
  // one.
  if (open.get() == this) open = {};
  engine::Object::destroy(game_object());
  // The callback was moved into a local because the member goes away with the component.
  if (answer) answer(bought);
}

// A dialog destroyed without an answer, as at a teardown, only gives up the handle; its callback
// does not run.
void LocalPurchaseDialog::on_destroy() {
  if (open.get() == this) open = {};
}

}  // namespace platform
