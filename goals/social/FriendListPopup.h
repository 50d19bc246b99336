#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/SocialNetworkModel.h"
#include "goals/social/FriendListItem.h"
#include "goals/social/ShareInvitePopup.h"
#include "kit/popups/BasePopup.h"

// The social network's friends: log in, the player's own profile and every friend who plays, each friend
// recorded once in the save (each adds 1 % to the income), and the invitation panel.
class FriendListPopup : public BasePopup {
  ENGINE_COMPONENT(FriendListPopup, "GUIScripts.Popups.Friends.FriendListPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/FriendListPopup";
  static constexpr const char* RowTemplatePath = "Popups/Friends/FriendListItem";

  static void RegisterTemplate();
  // Opens it through the popup system; null when it cannot be opened.
  static FriendListPopup* Open();

  engine::Event<const std::string&> OnFriendChosen;
  engine::Handle<engine::GameObject> logInPanel;
  engine::Handle<FriendListItem> myPanel;
  engine::Handle<engine::RectTransform> listContainer;
  engine::Handle<ShareInvitePopup> shareInvitePopup;
  engine::Handle<engine::Text> countFriendText;
  engine::Handle<engine::Text> percentText;
  bool addFriendIntent = false;
  std::vector<engine::Handle<FriendListItem>> createdItems;
  std::vector<std::string> excludedPlayers;

  void LoginHandler(bool result);
  void LogInSocialNetwork();
  void LogOut();
  void GenerateFriendsPanels(const std::vector<PlayerPtr>& players);
  void HandlePlayerSelected(const std::string& playerID);
  void SetPopupIntent(bool addFriend, std::vector<std::string> exclusionList);
  void OpenInvitePopup();

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}

 private:
  std::shared_ptr<SocialNetworkModel> model;
};
