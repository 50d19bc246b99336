/*
 * Builds the creature card's template and fills an opened card from any IWikiDetailData.
 * RegisterTemplate must run before the popup is opened, and SetWikiDetailData after it. The data
 * is read during that call and no reference to it is kept, so a temporary will do.
 */
#include "planets/collection/WikiDetailPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupTemplates.h"

void WikiDetailPopup::Show() {
  // Makes the picture opaque and its container active before the base class shows the popup.
  if (creatureImage) creatureImage->color.a = 1;
  if (rectTransform) rectTransform->game_object()->set_active(true);
  PlainPopup::Show();
}

void WikiDetailPopup::SetWikiDetailData(const IWikiDetailData& data) {
  if (creatureImage) {
    const std::optional<engine::Sprite> sprite = data.GetSprite();
    // An unopened creature has no sprite; assigning the default also replaces a picture left from
    // earlier data.
    creatureImage->sprite = sprite ? sprite : defaultCreatureSprite;
  }
  if (nameText) nameText->set_text(data.GetName());
  if (metersText) metersText->set_text(data.GetMeters());
  if (descriptionText) descriptionText->set_text(data.GetDescription());
}

void WikiDetailPopup::RegisterTemplate() {
  // Callers register before each opening, so repeated calls must end here.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<WikiDetailPopup>(
      TemplatePath, {820, 1080}, [](WikiDetailPopup& popup, engine::RectTransform& window) {
        auto* content = engine::RectTransform::create("Content", window.transform());
        content->stretch();
        popup.rectTransform = engine::Handle<engine::RectTransform>(content);
        PopupTemplates::AddPicture(*content, "Rays", {0, 250}, {520, 520}, "ui/popup/rays");
        popup.creatureImage =
            engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*content, "Creature", {0, 250}, {384, 384}));
        // SetWikiDetailData falls back to this sprite, so it has to be set with the template.
        popup.defaultCreatureSprite = ArtList::GetSprite("ui/icons/info");
        popup.nameText =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*content, "Name", {0, -20}, {760, 90}, 54));
        popup.metersText =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*content, "Meters", {0, -100}, {760, 70}, 40));
        auto* description = PopupTemplates::AddPlainText(*content, "Description", {0, -250}, {740, 220}, 36);
        // Descriptions may run over several lines within the 740-wide box.
        description->wrap = true;
        popup.descriptionText = engine::Handle<engine::Text>(description);
        PopupTemplates::AddOk(popup, window, {0, -440});
        PopupTemplates::AddClose(popup, window, {350, 480});
      });
}
