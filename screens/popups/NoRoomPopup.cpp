/*
 * Tells the player that there is no room left, with the picture and text that the given data
 * chooses. Open guards against a second window and then passes the data on.
 */
#include "screens/popups/NoRoomPopup.h"

#include <string>

#include "kit/Localizator.h"
#include "kit/popups/PopupSystem.h"
#include "screens/popups/NoRoomData.h"

void NoRoomPopup::SetData(const INoRoomData& noRoomData) {
  const auto picture = noRoomData.GetNewSprite();
  for (const auto& image : catImages)
    if (image && picture) image->sprite = picture;
  // The window stands for a full field, so the capacity is both sides of the fraction.
  const std::string count = std::to_string(Capacity);
  if (countText) countText->set_text(count + "/" + count);
  if (descriptionText) {
    std::string text = Localizator::Translate(noRoomData.DescriptionKey());
    // Only the first "{0}" is replaced, and 3 is its length. A translation without it is shown
    // unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, count);
    descriptionText->set_text(text);
  }
}

void NoRoomPopup::Open(int idCreature) {
  IPopupController* popups = PopupSystem::Instance();
  // If this popup is already active, the call is dropped and the shown creature stays.
  if (!popups || popups->GetActivePopup<NoRoomPopup>()) return;
  if (NoRoomPopup* popup = popups->OpenPopup<NoRoomPopup>()) popup->SetData(NoRoomData(idCreature));
}
