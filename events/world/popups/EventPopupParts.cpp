#include "events/world/popups/EventPopupParts.h"

#include "engine/core/GameObject.h"
#include "services/ads/WaitAdsButton.h"
#include "ui/Localizator.h"
#include "ui/art/ArtList.h"
#include "ui/localization/LocalizeText.h"
#include "ui/share/ShareManager.h"

namespace EventPopupParts {

engine::RectTransform* Place(engine::RectTransform& parent, const char* name, engine::Vector2 position,
                             engine::Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent.transform());
  rect->set_size(size);
  rect->set_anchored_position(position);
  return rect;
}

engine::Text* Label(engine::RectTransform& rect, float size, engine::Color color) {
  auto* text = rect.game_object()->add_component<engine::Text>();
  text->font_size = size;
  text->color = color;
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  text->wrap = false;
  return text;
}

VideoButton AddVideoButton(engine::RectTransform& parent, const char* name, engine::Vector2 position,
                           const std::string& label, std::function<void()> onClick) {
  auto* frame = Place(parent, name, position, {320, 130});
  auto* face = frame->game_object()->add_component<engine::ui::Image>();
  face->type = engine::ui::Image::Type::Sliced;
  face->sprite = ArtList::GetSprite("ui/buttons/green");
  auto* button = frame->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(face);
  button->on_click.add(std::move(onClick));
  auto* icon = Place(*frame, "Video", {-90, 0}, {80, 80});
  auto* iconImage = icon->game_object()->add_component<engine::ui::Image>();
  iconImage->sprite = ArtList::GetSprite("ui/icons/video");
  iconImage->raycast_target = false;
  Label(*Place(*frame, "Label", {40, 0}, {180, 110}), 56, engine::Color::white())->set_text(label);
  return {engine::Handle<engine::Button>(button), engine::Handle<engine::ui::Image>(face)};
}

engine::Handle<WaitAdsButton> AddWaitAdsButton(engine::RectTransform& parent, engine::Vector2 position) {
  auto* wait = Place(parent, "WaitAds", position, {320, 130});
  auto* face = wait->game_object()->add_component<engine::ui::Image>();
  face->type = engine::ui::Image::Type::Sliced;
  face->sprite = ArtList::GetSprite("ui/buttons/grey");
  face->raycast_target = false;
  auto* waiting = wait->game_object()->add_component<WaitAdsButton>();
  waiting->waitText =
      engine::Handle<engine::Text>(Label(*Place(*wait, "Text", {0, 0}, {300, 110}), 40, engine::Color::white()));
  wait->game_object()->set_active(false);
  return engine::Handle<WaitAdsButton>(waiting);
}

void SetKey(engine::Text& text, const std::string& key) {
  if (auto* localized = text.game_object()->get_component<LocalizeText>()) {
    localized->SetId(key);
  } else {
    text.set_text(Localizator::Translate(key));
  }
}

engine::ui::Image* AddSharePreview(BasePopup& popup, engine::RectTransform& window, const std::string& titleKey,
                                   std::function<void()> onShare) {
  PopupTemplates::AddText(window, titleKey, {0, 340}, {740, 100}, 50);
  engine::ui::Image* preview = PopupTemplates::AddPicture(window, "SharePreview", {0, 90}, {360, 360}, "ui/popup/rays");
  PopupTemplates::AddButton(window, "share", {0, -190}, std::move(onShare))->game_object()->set_name("Share");
  PopupTemplates::AddOk(popup, window, {0, -330});
  return preview;
}

void SharePicture(const std::optional<engine::Sprite>& picture, const std::string& message,
                  std::function<void()> shared) {
  // The listener goes with the first card drawn.
  auto owner = std::make_shared<int>(0);
  ShareManager::ShareTexturePreparedEvent.add(owner.get(), [owner, message, shared](const engine::Sprite& card) {
    ShareManager::ShareTexturePreparedEvent.remove_all_of(owner.get());
    ShareManager::Share("", message, card.texture, shared);
  });
  ShareManager::CreateCardOfCreature(picture, "");
}

std::string RewardPlanetArt(TypeGameEvent type) {
  switch (type) {
    case TypeGameEvent::BugsWorld:
      return "planets/planet_5";
    case TypeGameEvent::Ocean:
      return "planets/planet_6";
    case TypeGameEvent::Avian:
      return "planets/planet_8";
    default:
      return "planets/planet_7";
  }
}

}  // namespace EventPopupParts
