#include "platform/ConsentDialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Platform.h"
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
engine::Handle<ConsentDialog> open;

engine::Text* AddText(engine::Transform* parent, const char* name, const std::string& text, engine::Vector2 position,
                      engine::Vector2 size, float fontSize) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_size(size);
  rect->set_anchored_position(position);
  auto* label = rect->game_object()->add_component<engine::Text>();
  label->text = text;
  label->font_size = fontSize;
  label->color = engine::Color::white();
  label->alignment = engine::TextAlign::Center;
  label->vertical_alignment = engine::TextVerticalAlign::Middle;
  label->raycast_target = false;
  return label;
}

engine::Button* AddButton(engine::Transform* parent, const char* name, const std::string& label,
                          engine::Vector2 position, engine::Vector2 size, engine::Color color,
                          engine::Color labelColor = engine::Color::white()) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_size(size);
  rect->set_anchored_position(position);
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->color = color;
  auto* button = rect->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  AddText(rect->transform(), "Label", label, {0, 0}, size, 52)->color = labelColor;
  return button;
}

}  // namespace

ConsentDialog* ConsentDialog::Open(Options options) {
  auto* root = engine::RectTransform::create(ObjectName);
  engine::SceneManager::dont_destroy_on_load(root->game_object());
  auto* canvas = root->game_object()->add_component<engine::Canvas>();
  canvas->set_sorting_order(SortingOrder);
  root->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
  root->game_object()->add_component<engine::GraphicRaycaster>();
  // The backdrop takes every touch the question does not: nothing behind it can be pressed meanwhile.
  auto* backdrop = engine::RectTransform::create("Backdrop", root->transform());
  backdrop->stretch();
  backdrop->game_object()->add_component<engine::ui::Image>()->color = {0.02f, 0.03f, 0.08f, 0.85f};
  auto* panel = engine::RectTransform::create("Panel", root->transform());
  panel->set_size({920, 1000});
  panel->game_object()->add_component<engine::ui::Image>()->color = {0.16f, 0.2f, 0.36f, 1};
  AddText(panel->transform(), "Title", options.title, {0, 380}, {840, 120}, 68);
  AddText(panel->transform(), "Body", options.body, {0, 130}, {820, 360}, 44);

  auto* dialog = root->game_object()->add_component<ConsentDialog>();
  engine::Handle<ConsentDialog> self(dialog);
  AddButton(panel->transform(), "Allow", "Allow", {0, -120}, {600, 130}, {0.2f, 0.62f, 0.32f, 1})->on_click.add([self] {
    if (self) self->Answer(true);
  });
  AddButton(panel->transform(), "DontAllow", "Don't allow", {0, -290}, {600, 130}, {0.42f, 0.44f, 0.52f, 1})
      ->on_click.add([self] {
        if (self) self->Answer(false);
      });
  if (!options.policyUrl.empty()) {
    const std::string url = options.policyUrl;
    auto* link = AddButton(panel->transform(), "PrivacyPolicy", "Privacy policy", {0, -430}, {500, 90},
                           {0.16f, 0.2f, 0.36f, 1}, {0.55f, 0.75f, 1, 1});
    link->on_click.add([url] { engine::Platform::open_url(url); });
  }
  dialog->options = std::move(options);
  open = self;
  return dialog;
}

bool ConsentDialog::IsOpen() { return static_cast<bool>(open); }

ConsentDialog* ConsentDialog::Current() { return open.get(); }

void ConsentDialog::Answer(bool allowed) {
  if (answered) return;
  answered = true;
  if (open.get() == this) open = {};
  engine::Object::destroy(game_object());
  if (options.onAnswer) options.onAnswer(allowed);
}

void ConsentDialog::on_destroy() {
  if (open.get() == this) open = {};
}

}  // namespace platform
