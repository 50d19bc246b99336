/*
 * Builds a full-screen overlay from engine UI objects. A caller opens the canvas first, then hangs
 * texts and buttons on the returned root or on objects below it. A button is itself a coloured
 * image with an overlay text inside, so both kinds of label come from the same helper.
 */
#include "platform/OverlayCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "kit/helpers/PlainWidgets.h"

namespace platform {

engine::RectTransform* OpenOverlayCanvas(const char* name, int sortingOrder, engine::Color backdrop) {
  auto* root = engine::RectTransform::create(name);
  engine::SceneManager::dont_destroy_on_load(root->game_object());
  root->game_object()->add_component<engine::Canvas>()->set_sorting_order(sortingOrder);
  root->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
  root->game_object()->add_component<engine::GraphicRaycaster>();
  // The backdrop is made before the root is handed back, so whatever the caller adds comes after
  // it.
  auto* back = engine::RectTransform::create("Backdrop", root->transform());
  back->stretch();
  back->game_object()->add_component<engine::ui::Image>()->color = backdrop;
  return root;
}

engine::Text* AddOverlayText(engine::Transform* parent, const char* name, const std::string& text,
                             engine::Vector2 position, engine::Vector2 size, float fontSize) {
  // The parent must carry a RectTransform, because the text is built on a reference to it; the
  // canvas root and a button's rect both do.
  auto* box = parent->game_object()->get_component<engine::RectTransform>();
  return PlainWidgets::Text(*box, name, text, position, size, fontSize);
}

engine::Button* AddOverlayButton(engine::Transform* parent, const char* name, const std::string& label,
                                 engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                 engine::Color labelColor) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_size(size);
  rect->set_anchored_position(position);
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->color = color;
  auto* button = rect->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  // The label has the button's own size at offset zero, which centres it. Its font size is fixed
  // at 52, so the caller picks a size the text fits in.
  AddOverlayText(rect->transform(), "Label", label, {0, 0}, size, 52)->color = labelColor;
  return button;
}

}  // namespace platform
