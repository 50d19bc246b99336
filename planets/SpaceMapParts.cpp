#include "planets/SpaceMapParts.h"

#include "engine/core/GameObject.h"
#include "ui/art/ArtList.h"
#include "ui/localization/LocalizeText.h"
#include "ui/popups/PopupTemplates.h"

namespace SpaceMapParts {

engine::RectTransform* Part(const char* name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->set_size(size);
  rect->set_anchored_position(position);
  return rect;
}

engine::ui::Image* Picture(engine::RectTransform& rect, const char* art, bool takesTouches) {
  auto* image = rect.game_object()->add_component<engine::ui::Image>();
  if (art) image->sprite = ArtList::GetSprite(art);
  image->preserve_aspect = true;
  image->raycast_target = takesTouches;
  return image;
}

engine::Text* Label(engine::RectTransform& rect, float fontSize, engine::Color color) {
  auto* text = rect.game_object()->add_component<engine::Text>();
  text->font_size = fontSize;
  text->color = color;
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->wrap = false;
  text->raycast_target = false;
  return text;
}

engine::Text* PopupValue(engine::RectTransform& window, engine::Vector2 position, engine::Vector2 size,
                         float fontSize) {
  engine::Text* text = PopupTemplates::AddText(window, "", position, size, fontSize);
  if (auto* localize = text->game_object()->get_component<LocalizeText>())
    text->game_object()->remove_component(localize);
  return text;
}

void SetUniformScale(engine::Transform& transform, float scale) { transform.set_local_scale({scale, scale, 1}); }

}  // namespace SpaceMapParts
