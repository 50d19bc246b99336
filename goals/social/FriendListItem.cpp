/*
 * Switches a profile row from its waiting text to the arrived name and picture, tolerating parts
 * that are not set.
 */
#include "goals/social/FriendListItem.h"

#include "kit/Localizator.h"

void FriendListItem::SetLoading() {
  if (friendName) friendName->text = Localizator::Translate("loading");
  if (friendIcon) friendIcon->set_enabled(false);
}

void FriendListItem::SetFriendData(const std::string& id, const std::string& name, const engine::Texture& icon) {
  userId = id;
  if (friendName) friendName->text = name;
  if (friendIcon) {
    friendIcon->texture = icon;
    // A profile without a valid picture keeps the image hidden.
    friendIcon->set_enabled(icon.valid());
  }
}
