/*
 * Builds interface parts by creating a rectangle under a parent and adding components to its
 * object. Place, Part and Stretched make bare boxes, Picture and Label dress a box that already
 * exists, and Text and Button do both in one call. The pointers returned are for further setup;
 * the objects hang in the parent's hierarchy.
 */
#include "kit/helpers/PlainWidgets.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "kit/art/ArtList.h"
#include "kit/sound/TapSound.h"

engine::Text* PlainWidgets::Text(engine::RectTransform& parent, const std::string& name, const std::string& text,
                                 engine::Vector2 position, engine::Vector2 size, float fontSize) {
  auto* rect = engine::RectTransform::create(name, parent.transform());
  rect->set_size(size);
  rect->set_anchored_position(position);
  auto* label = rect->game_object()->add_component<engine::Text>();
  label->text = text;
  label->font_size = fontSize;
  label->color = engine::Color::white();
  label->alignment = engine::TextAlign::Center;
  label->vertical_alignment = engine::TextVerticalAlign::Middle;
  // Touches pass through to what lies behind, which lets a button's caption sit over its picture
  // without blocking presses.
  label->raycast_target = false;
  return label;
}

// Sets no anchors, unlike Part, so the box keeps those that create gives it.
engine::RectTransform* PlainWidgets::Place(engine::RectTransform& parent, const char* name, engine::Vector2 position,
                                           engine::Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent.transform());
  rect->set_size(size);
  rect->set_anchored_position(position);
  return rect;
}

engine::RectTransform* PlainWidgets::Part(const char* name, engine::Transform* parent, engine::Vector2 position,
                                          engine::Vector2 size) {
  return Part(name, parent, {0.5f, 0.5f}, position, size);
}

engine::RectTransform* PlainWidgets::Part(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                                          engine::Vector2 position, engine::Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent);
  // Both anchors are the same point, so the box has a size of its own and doesn't stretch with its
  // parent.
  rect->set_anchors(anchor, anchor);
  rect->set_size(size);
  rect->set_anchored_position(position);
  return rect;
}

engine::RectTransform* PlainWidgets::Stretched(const std::string& name, engine::Transform* parent) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->stretch();
  return rect;
}

// Adds a new image component on each call, so call it once for a box.
engine::ui::Image* PlainWidgets::Picture(engine::RectTransform& rect, const char* art, bool takesTouches, Fit fit) {
  auto* image = rect.game_object()->add_component<engine::ui::Image>();
  if (art) image->sprite = ArtList::GetSprite(art);
  // Stretch is the case where neither this nor the sliced type is set.
  image->preserve_aspect = fit == Fit::Aspect;
  if (fit == Fit::Sliced) image->type = engine::ui::Image::Type::Sliced;
  image->raycast_target = takesTouches;
  return image;
}

// Works on the caller's box and leaves its size and position alone; the text itself stays unset.
engine::Text* PlainWidgets::Label(engine::RectTransform& rect, float fontSize, engine::Color color) {
  auto* text = rect.game_object()->add_component<engine::Text>();
  text->font_size = fontSize;
  text->color = color;
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  // A text wider than the box stays on one line instead of breaking.
  text->wrap = false;
  return text;
}

// The parts go on one object, with the caption as a child. The art name goes straight to the art
// list, without the null case that Picture has.
engine::Button* PlainWidgets::Button(engine::RectTransform& parent, const std::string& name, const std::string& label,
                                     engine::Vector2 position, engine::Vector2 size, const char* art,
                                     std::function<void()> onClick, float fontSize) {
  auto* rect = engine::RectTransform::create(name, parent.transform());
  rect->set_size(size);
  rect->set_anchored_position(position);
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite(art);
  image->type = engine::ui::Image::Type::Sliced;
  auto* button = rect->game_object()->add_component<engine::Button>();
  // The image has to exist before the button can point to it.
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  button->on_click.add(std::move(onClick));
  rect->game_object()->add_component<TapSound>();
  // The caption gets the button's full size at offset zero, so its centred text lands in the
  // middle.
  if (!label.empty()) Text(*rect, "Text", label, {0, 0}, size, fontSize);
  return button;
}

// Gives null when the component's object has no such rectangle, so check it where the object may
// be a plain one.
engine::RectTransform* PlainWidgets::RectOf(engine::Component& component) {
  return component.game_object()->get_component<engine::RectTransform>();
}
