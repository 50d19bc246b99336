/*
 * Connects the friends button's event to the popup: Build subscribes the new listener and
 * destroying it unsubscribes, since the event keeps handlers by owner.
 */
#include "goals/social/FriendsListener.h"

#include "engine/core/GameObject.h"
#include "goals/social/FriendListPopup.h"
#include "kit/GuiEvents.h"

FriendsListener* FriendsListener::Build() {
  auto* listener = engine::GameObject::create("FriendsListener")->add_component<FriendsListener>();
  GuiEvents::FriendsTappedEvent.add(listener, [] { FriendListPopup::Open(); });
  return listener;
}

void FriendsListener::on_destroy() { GuiEvents::FriendsTappedEvent.remove_all_of(this); }
