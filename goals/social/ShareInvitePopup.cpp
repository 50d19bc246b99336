/*
 * Shows and hides the invite panel and shares the invite link. Show registers a back-key closer
 * and Close removes it, so hiding the panel has to go through Close. The share's answer ends there
 * too.
 */
#include "goals/social/ShareInvitePopup.h"

#include "core/links/LinkList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "goals/SocialNetworkModel.h"
#include "kit/Localizator.h"
#include "kit/popups/BackPressHandler.h"
#include "kit/popups/BasePopup.h"

void ShareInvitePopup::Show() {
  // The back key closes the panel as its Back button does, before it closes the friends popup.
  engine::Handle<ShareInvitePopup> self(this);
  BackPressHandler::AddCloserInside(game_object()->get_component_in_parent<BasePopup>(true), this, [self] {
    if (self) self->Close();
  });
  game_object()->set_active(true);
}

void ShareInvitePopup::Close() {
  BackPressHandler::RemoveCloser(this);
  game_object()->set_active(false);
}

// Covers a panel destroyed while open, whose closer would otherwise stay registered.
void ShareInvitePopup::on_destroy() { BackPressHandler::RemoveCloser(this); }

void ShareInvitePopup::ShareInvite() {
  SocialNetworkModel model;
  const std::string message = Localizator::Translate("invite_share_text");
  const std::string link = LinkList::Instance().GetLink(TypeLink::InviteLink, LinkList::Platform::GooglePlay);
  // The answer may come after the panel is destroyed; the handle is then empty and nothing is
  // closed.
  engine::Handle<ShareInvitePopup> self(this);
  model.ShareScreenShot(InviteTitle, message, link, [self](bool) {
    if (self) self->Close();
  });
}
