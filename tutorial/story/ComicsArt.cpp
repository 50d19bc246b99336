/*
 * Makes the tappable full-screen root under a comics page and tweens one item's colour or
 * position. The tweens capture handles instead of raw pointers, so each step first checks that its
 * target still exists, and alive_while reports when it is gone.
 */
#include "tutorial/story/ComicsArt.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace comics {

namespace {
engine::ui::Image* ImageOf(engine::RectTransform& item) {
  return item.game_object()->get_component<engine::ui::Image>();
}
}  // namespace

void SetColour(engine::RectTransform& item, engine::Color colour) {
  if (engine::ui::Image* image = ImageOf(item)) image->color = colour;
}

// An item without an image gives an empty handle, so alive_while is false from the start and
// nothing is coloured.
engine::Tween ColourTo(engine::RectTransform& item, engine::Color end, float time) {
  engine::Handle<engine::ui::Image> image(ImageOf(item));
  return engine::tweens::to<engine::Color>([image] { return image ? image->color : engine::Color{}; },
                                           [image](engine::Color c) {
                                             if (image) image->color = c;
                                           },
                                           end, time)
      .alive_while([image] { return bool(image); });
}

engine::Tween AnchoredTo(engine::RectTransform& item, bool yAxis, float end, float time) {
  engine::Handle<engine::RectTransform> r(&item);
  return engine::tweens::to<float>(
             [r, yAxis] { return r ? (yAxis ? r->anchored_position().y : r->anchored_position().x) : 0.0f; },
             [r, yAxis](float v) {
               if (!r) return;
               // The position is read afresh on each step and only one coordinate is replaced, so
               // an x tween and a y tween can run on the same item together.
               engine::Vector2 p = r->anchored_position();
               (yAxis ? p.y : p.x) = v;
               r->set_anchored_position(p);
             },
             end, time)
      .alive_while([r] { return bool(r); });
}

engine::RectTransform* PageRoot(engine::RectTransform& canvasRoot, const char* name) {
  auto* root = engine::RectTransform::create(name, canvasRoot.transform());
  // Corner anchors plus a zero size delta make the root exactly as large as its canvas.
  root->set_anchors({0, 0}, {1, 1});
  root->set_size_delta({0, 0});
  auto* shade = root->game_object()->add_component<engine::ui::Image>();
  shade->color = {0.04f, 0.05f, 0.1f, 1};
  return root;
}

void TapThrough(engine::RectTransform& root, std::function<void()> onTap) {
  root.game_object()->add_component<engine::Button>()->on_click.add(std::move(onTap));
}

}  // namespace comics
