/*
 * Builds and drives the friends popup, which shows either a login panel or the player's own panel
 * with the friends list. Initializing asks the model for the login state, and LoginHandler
 * switches the panels and, when logged in, requests the friends and the player's own data.
 * GenerateFriendsPanels then makes the rows, whose names and pictures arrive through
 * subscriptions. Callbacks handed to buttons and to the model capture handles and check them,
 * since they can fire after the popup or a row is gone. SetPopupIntent decides whether choosing a
 * friend has an effect.
 */
#include "goals/social/FriendListPopup.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "core/PlayerData.h"
#include "economy/ShopRowParts.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

namespace {

using engine::Vector2;

constexpr Vector2 kWindow{900, 1400};
constexpr Vector2 kRow{780, 112};

// Anchors at the parent's opposite corners with a zero size delta make the panel fill its parent
// and follow its size.
engine::RectTransform* Panel(const char* name, engine::Transform* parent) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_anchors({0, 0}, {1, 1});
  rect->set_size_delta({0, 0});
  return rect;
}

// The picture and name of one profile, left to right.
void ProfileParts(FriendListItem& item, engine::RectTransform& parent, Vector2 at) {
  auto* icon = ShopRowParts::Node("Icon", parent, at, {92, 92});
  auto* raw = icon->game_object()->add_component<engine::RawImage>();
  raw->raycast_target = false;
  // Hidden until SetFriendData brings a valid picture, so no blank square shows while waiting.
  raw->set_enabled(false);
  item.friendIcon = engine::Handle<engine::RawImage>(raw);
  item.friendName = engine::Handle<engine::Text>(
      ShopRowParts::Label(parent, "Name", {at.x + 300, at.y}, {480, 70}, 38, PopupTemplates::InkColor));
}

// The has check makes repeated calls harmless, as Open runs the registration each time.
void RegisterRow() {
  if (engine::Templates::has(FriendListPopup::RowTemplatePath)) return;
  engine::Templates::register_template(FriendListPopup::RowTemplatePath, [](engine::GameObject& root) {
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_size(kRow);
    auto* slot = root.add_component<engine::ui::Image>();
    slot->sprite = ArtList::GetSprite(PopupTemplates::PanelArt);
    slot->type = engine::ui::Image::Type::Sliced;
    slot->color = {0.92f, 0.9f, 1, 1};
    slot->raycast_target = false;
    ProfileParts(*root.add_component<FriendListItem>(), *rect, {-320, 0});
  });
}

}  // namespace

// The row template is registered before the early return, because GenerateFriendsPanels
// instantiates it by path and needs it even if the popup's own template already exists.
void FriendListPopup::RegisterTemplate() {
  RegisterRow();
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<FriendListPopup>(
      TemplatePath, kWindow, [](FriendListPopup& popup, engine::RectTransform& window) {
        // The button callbacks share this handle and test it before use, so a press after the
        // popup is destroyed does nothing.
        engine::Handle<FriendListPopup> self(&popup);
        PopupTemplates::AddText(window, "friendsTitle", {0, 610}, {700, 100}, 56);

        auto* logIn = Panel("LogInPanel", window.transform());
        PopupTemplates::AddText(*logIn, "friendsLogInText", {0, 140}, {760, 260}, 42);
        PopupTemplates::AddButton(*logIn, "friendsLogIn", {0, -100},
                                  [self] {
                                    if (self) self->LogInSocialNetwork();
                                  })
            ->game_object()
            ->set_name("LogIn");
        popup.logInPanel = logIn->game_object()->handle();

        auto* mine = Panel("MyPanel", window.transform());
        auto* own = ShopRowParts::Node("Own", *mine, {0, 500}, kRow);
        // The item sits on the whole panel, not on the Own row, so LoginHandler can show or hide
        // the entire logged-in view through myPanel's game object.
        auto* ownItem = mine->game_object()->add_component<FriendListItem>();
        ProfileParts(*ownItem, *own, {-320, 0});
        popup.myPanel = engine::Handle<FriendListItem>(ownItem);
        PopupTemplates::AddButton(
            *mine, "friendsLogOut", {250, 370},
            [self] {
              if (self) self->LogOut();
            },
            PopupTemplates::NoButtonArt)
            ->game_object()
            ->set_name("LogOut");
        PopupTemplates::AddText(*mine, "friendsBonus", {-200, 370}, {420, 60}, 34);
        popup.countFriendText = engine::Handle<engine::Text>(ShopRowParts::Label(
            *mine, "Count", {-330, 300}, {160, 60}, 40, PopupTemplates::InkColor, engine::TextAlign::Center));
        popup.percentText = engine::Handle<engine::Text>(ShopRowParts::Label(
            *mine, "Percent", {-120, 300}, {220, 60}, 40, PopupTemplates::InkColor, engine::TextAlign::Center));
        engine::ScrollRect* list = ShopRowParts::ScrollList(*mine, {0, -200}, {820, 900});
        popup.listContainer = list->content;
        // The last child of the list: new rows go before it.
        auto* invite = engine::RectTransform::create("InviteRow", list->content->transform());
        invite->set_size(kRow);
        PopupTemplates::AddButton(*invite, "friendsInvite", {0, 0},
                                  [self] {
                                    if (self) self->OpenInvitePopup();
                                  })
            ->game_object()
            ->set_name("Invite");
        // Starts hidden; LoginHandler shows it once the login state is known.
        popup.myPanel->game_object()->set_active(false);

        auto* sharePanel = Panel("InvitePanel", window.transform());
        auto* shade = sharePanel->game_object()->add_component<engine::ui::Image>();
        shade->sprite = ArtList::GetSprite(PopupTemplates::PanelArt);
        shade->type = engine::ui::Image::Type::Sliced;
        auto* share = sharePanel->game_object()->add_component<ShareInvitePopup>();
        // The share and back buttons act on the invite panel alone, so they hold its handle and
        // not the popup's.
        engine::Handle<ShareInvitePopup> panel(share);
        PopupTemplates::AddText(*sharePanel, "friendsInviteText", {0, 160}, {760, 300}, 44);
        PopupTemplates::AddButton(*sharePanel, "friendsShare", {0, -100},
                                  [panel] {
                                    if (panel) panel->ShareInvite();
                                  })
            ->game_object()
            ->set_name("Share");
        PopupTemplates::AddButton(
            *sharePanel, "close", {0, -260},
            [panel] {
              if (panel) panel->Close();
            },
            PopupTemplates::NoButtonArt)
            ->game_object()
            ->set_name("Back");
        popup.shareInvitePopup = panel;
        // Stays hidden until OpenInvitePopup calls Show.
        sharePanel->game_object()->set_active(false);
        PopupTemplates::AddClose(popup, window, {390, 640});
      });
}

// Returns null when there is no popup controller. The templates are registered before the popup is
// requested, so the first opening finds them.
FriendListPopup* FriendListPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<FriendListPopup>();
}

void FriendListPopup::Initializing() {
  model = std::make_shared<SocialNetworkModel>();
  LoginHandler(model->IsLoggedIn());
}

// Shows exactly one of the two panels. A false result, from a failed login or a logout, leads back
// to the login panel and requests nothing.
void FriendListPopup::LoginHandler(bool result) {
  if (logInPanel) logInPanel->set_active(!result);
  if (myPanel) myPanel->game_object()->set_active(result);
  if (!result || !model) return;
  // The friends may arrive after the popup has closed, so the answer goes through a handle instead
  // of this.
  engine::Handle<FriendListPopup> self(this);
  model->GetListOfFriends({}, [self](const std::vector<PlayerPtr>& players) {
    if (self) self->GenerateFriendsPanels(players);
  });
  if (!myPanel) return;
  // The waiting text is set before subscribing; if the data were delivered at once, setting it
  // afterwards would overwrite the name. With no data for the player, the row keeps this text.
  myPanel->SetLoading();
  if (PlayerPtr me = model->GetMyData()) {
    engine::Handle<FriendListItem> mine = myPanel;
    me->SubscribeToPlayerData([mine](const std::string& id, const std::string& name, const engine::Texture& icon) {
      if (mine) mine->SetFriendData(id, name, icon);
    });
  }
}

void FriendListPopup::LogInSocialNetwork() {
  // Initializing normally makes the model; this covers a login asked for before it has run.
  if (!model) model = std::make_shared<SocialNetworkModel>();
  engine::Handle<FriendListPopup> self(this);
  model->LogIn([self](bool result) {
    if (self) self->LoginHandler(result);
  });
}

// The model is kept for the next login. LoginHandler only switches panels, so the friend rows are
// destroyed here.
void FriendListPopup::LogOut() {
  if (model) model->LogOut();
  LoginHandler(false);
  // A row may already be gone with its object, hence the check on each handle.
  for (auto& row : createdItems)
    if (row) engine::Object::destroy(row->game_object());
  createdItems.clear();
}

// Makes a row for each player that is neither null nor excluded, records that player as a friend
// and refreshes the totals. The exclusion list is read here, so SetPopupIntent has to come before
// the friends arrive to affect the rows.
void FriendListPopup::GenerateFriendsPanels(const std::vector<PlayerPtr>& players) {
  createdItems.clear();
  for (const PlayerPtr& player : players) {
    if (!player) continue;
    if (std::find(excludedPlayers.begin(), excludedPlayers.end(), player->GetID()) != excludedPlayers.end()) continue;
    if (!listContainer) break;
    engine::GameObject* object = engine::Templates::instantiate(RowTemplatePath, listContainer->transform());
    object->set_name("Friend");
    // The new row was added at the end, after the invite row, and moves to the place before it.
    // With 3 friends already listed the container now has 5 children, so the index is 3 and the
    // invite row stays last at 4.
    object->transform().set_sibling_index(static_cast<int>(listContainer->transform()->child_count()) - 2);
    auto* row = object->get_component<FriendListItem>();
    // Set before the subscription for the same reason as on the player's own row: data that came
    // at once must not be overwritten.
    row->SetLoading();
    engine::Handle<FriendListItem> handle(row);
    player->SubscribeToPlayerData(
        [handle](const std::string& id, const std::string& name, const engine::Texture& icon) {
          if (handle) handle->SetFriendData(id, name, icon);
        });
    createdItems.push_back(handle);
    if (PlayerData::DataResources) PlayerData::DataResources->AddFriend(player->GetID());
    subscribe(row->OnFriendAdded, [this](const std::string& id) { HandlePlayerSelected(id); });
  }
  // Read from the stored player data, not from the rows, so excluded friends recorded earlier
  // still count. Without that data the total is 0.
  const int count = PlayerData::DataResources ? PlayerData::DataResources->GetNumberOfFriends() : 0;
  if (countFriendText) countFriendText->text = fmt::format("{}", count);
  // One percent per friend: 7 friends show as "7" and "7 %".
  if (percentText) percentText->text = fmt::format("{} %", count);
}

// Rows report a choice in either mode, but it only counts when the popup was opened to pick a
// friend. Listeners hear the id before the popup closes.
void FriendListPopup::HandlePlayerSelected(const std::string& playerID) {
  if (!addFriendIntent) return;
  OnFriendChosen.invoke(playerID);
  Close();
}

// Replaces the earlier exclusion list whole; rows already made are not touched.
void FriendListPopup::SetPopupIntent(bool addFriend, std::vector<std::string> exclusionList) {
  addFriendIntent = addFriend;
  excludedPlayers = std::move(exclusionList);
}

void FriendListPopup::OpenInvitePopup() {
  if (shareInvitePopup) shareInvitePopup->Show();
}
