#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

// One profile in the friends list (or the player's own): its name and picture once they have come.
class FriendListItem : public engine::Component {
  ENGINE_COMPONENT(FriendListItem, "GUIScripts.Popups.Friends.FriendListItem")

 public:
  engine::Event<const std::string&> OnFriendAdded;
  engine::Handle<engine::Text> friendName;
  engine::Handle<engine::RawImage> friendIcon;
  std::string userId;

  void SetLoading();
  void SetFriendData(const std::string& id, const std::string& name, const engine::Texture& icon);
  void AddFriend() { OnFriendAdded.invoke(userId); }
};
