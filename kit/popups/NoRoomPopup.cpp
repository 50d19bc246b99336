/*
 * Builds the "region is full" popup and fills it for one creature. The template leaves the picture
 * and both texts empty and stores handles to them in the popup. Open makes the popup and then
 * calls SetData, which writes through those handles.
 */
#include "kit/popups/NoRoomPopup.h"

#include <string>

#include "engine/core/Templates.h"
#include "kit/Localizator.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

void NoRoomPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NoRoomPopup>(
      TemplatePath, {800, 960}, [](NoRoomPopup& popup, engine::RectTransform& window) {
        // What to do and what an age is: several lines.
        auto* description = PopupTemplates::AddText(window, "", {0, 240}, {740, 400}, 44);
        // AddText attaches a LocalizeText with the key it was given. SetData writes this text
        // itself, so the component is taken off.
        description->game_object()->remove_component(description->game_object()->get_component<LocalizeText>());
        popup.descriptionText = engine::Handle<engine::Text>(description);
        popup.catImages.emplace_back(PopupTemplates::AddPicture(window, "Creature", {0, -100}, {240, 240}));
        auto* count = PopupTemplates::AddText(window, "", {0, -285}, {740, 80}, 56);
        count->game_object()->remove_component(count->game_object()->get_component<LocalizeText>());
        popup.countText = engine::Handle<engine::Text>(count);
        engine::Handle<NoRoomPopup> self(&popup);
        PopupTemplates::AddButton(window, "ok", {0, -395},
                                  [self] {
                                    if (self) self->PressYes();
                                  })
            ->game_object()
            ->set_name("Ok");
      });
}

void NoRoomPopup::SetData(const INoRoomData& noRoomData) {
  const auto picture = noRoomData.GetNewSprite();
  // Without a new picture the images keep the sprite they have.
  for (const auto& image : catImages)
    if (image && picture) image->sprite = picture;
  const std::string count = std::to_string(Capacity);
  // With Capacity 16 this reads "16/16": the popup is for a full region, so one number serves both
  // sides.
  if (countText) countText->set_text(count + "/" + count);
  if (descriptionText) {
    std::string text = Localizator::Translate(noRoomData.DescriptionKey());
    // Puts the capacity in place of the three characters "{0}", first occurrence only; a
    // translation without the mark is shown as it is.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, count);
    descriptionText->set_text(text);
  }
}

void NoRoomPopup::Open(const INoRoomData& noRoomData) {
  IPopupController* popups = PopupSystem::Instance();
  // While one is open, a second request is dropped and its data is not shown.
  if (!popups || popups->GetActivePopup<NoRoomPopup>()) return;
  // The popup shows itself two frame ends after OpenPopup, so data set right after the call is in
  // place before the player sees it.
  if (NoRoomPopup* popup = popups->OpenPopup<NoRoomPopup>()) popup->SetData(noRoomData);
}
