#include "goals/social/ShareInvitePopup.h"

#include "core/links/LinkList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "goals/SocialNetworkModel.h"
#include "ui/Localizator.h"

void ShareInvitePopup::Show() { game_object()->set_active(true); }

void ShareInvitePopup::Close() { game_object()->set_active(false); }

void ShareInvitePopup::ShareInvite() {
  SocialNetworkModel model;
  const std::string message = Localizator::Translate("invite_share_text");
  const std::string link = LinkList::Instance().GetLink(TypeLink::InviteLink, LinkList::Platform::GooglePlay);
  engine::Handle<ShareInvitePopup> self(this);
  model.ShareScreenShot(InviteTitle, message, link, [self](bool) {
    if (self) self->Close();
  });
}
