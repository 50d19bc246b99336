#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

// The invitation panel inside the friends popup: shares the game's invite link and closes, whatever the share's
// outcome.
class ShareInvitePopup : public engine::Component {
  ENGINE_COMPONENT(ShareInvitePopup, "GUIScripts.Popups.Friends.ShareInvitePopup")

 public:
  // The title the invite is shared under.
  static constexpr const char* InviteTitle = "Lumivex";

  engine::Texture shareImage;

  void Show();
  void Close();
  void ShareInvite();

  void on_destroy() override;
};
