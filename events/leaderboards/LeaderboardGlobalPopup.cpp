/*
 * Builds and opens the all-events board as a popup of its own. RegisterTemplate stores a recipe
 * that lays out the window with BuildRow for its rows, and Open makes a popup from it and passes
 * the data on. BuildRow only creates the parts and ties them to the row's view; texts, background
 * and online mark get their content later through LeaderboardItemUIGlobal::SetLeaderboardItem.
 */
#include "events/leaderboards/LeaderboardGlobalPopup.h"

#include <utility>

#include "events/leaderboards/LeaderboardsPopup.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"

namespace {

// Sets the alignment only and returns the same text, so it can wrap an AddPlainText call; the
// colour stays as AddPlainText left it.
engine::Text* Ink(engine::Text* text, engine::TextAlign alignment) {
  text->alignment = alignment;
  return text;
}

}  // namespace

LeaderboardItemUIGlobal* LeaderboardGlobalPopup::BuildRow(engine::RectTransform& parent, const std::string& name,
                                                          float y) {
  auto* row = engine::RectTransform::create(name, parent.transform());
  row->set_size({900, 96});
  row->set_anchored_position({0, y});
  auto* view = row->game_object()->add_component<LeaderboardItemUIGlobal>();
  auto* background = row->game_object()->add_component<engine::ui::Image>();
  background->type = engine::ui::Image::Type::Sliced;
  background->raycast_target = false;
  // No sprite is set here: the view keeps both backgrounds and picks one when it is given an item.
  view->back = engine::Handle<engine::ui::Image>(background);
  view->currentPlayerBackState = ArtList::GetSprite("ui/buttons/yellow");
  view->anotherPlayerBackState = ArtList::GetSprite("ui/popup/panel-inner");
  // The rank twice: on its badge and, faintly, as the row's big number.
  auto* badge = PopupTemplates::AddPicture(*row, "RankBadge", {-395, 0}, {84, 84}, "ui/badges/count");
  auto* badgeRect = badge->game_object()->get_component<engine::RectTransform>();
  // Both rank texts go into numberOfPlayerText, which the view fills with the same string, so a
  // further rank text only has to be added to that list.
  view->numberOfPlayerText.emplace_back(
      Ink(PopupTemplates::AddPlainText(*badgeRect, "Rank", {0, 0}, {84, 60}, 32), engine::TextAlign::Center));
  auto* big = Ink(PopupTemplates::AddPlainText(*row, "RankBig", {380, 0}, {100, 70}, 40), engine::TextAlign::Right);
  // The usual ink colour at 35% opacity, which keeps the second rank faint.
  big->color = engine::Color{PopupTemplates::InkColor.r, PopupTemplates::InkColor.g, PopupTemplates::InkColor.b, 0.35f};
  view->numberOfPlayerText.emplace_back(big);
  view->avatarOfPlayer =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*row, "Avatar", {-290, 0}, {84, 84}));
  view->namePlayerText = engine::Handle<engine::Text>(
      Ink(PopupTemplates::AddPlainText(*row, "Name", {-40, 0}, {380, 70}, 36), engine::TextAlign::Left));
  view->scoreText = engine::Handle<engine::Text>(
      Ink(PopupTemplates::AddPlainText(*row, "Score", {220, 0}, {200, 70}, 36), engine::TextAlign::Right));
  view->onlineStates = LeaderboardsPopup::AddOnlineMarks(*row);
  return view;
}

void LeaderboardGlobalPopup::RegisterTemplate() {
  // The template is registered once; later calls find it and leave.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<LeaderboardGlobalPopup>(
      TemplatePath, Window, [](LeaderboardGlobalPopup& popup, engine::RectTransform& window) {
        Build(popup, window, "leaderboardGlobalTab", &LeaderboardGlobalPopup::BuildRow);
      });
}

LeaderboardGlobalPopup* LeaderboardGlobalPopup::Open(std::shared_ptr<ILeaderboardData> data) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  // Has to come before OpenPopup, which needs the template to exist.
  RegisterTemplate();
  auto* popup = popups->OpenPopup<LeaderboardGlobalPopup>();
  if (popup) popup->SetLeaderboardData(std::move(data));
  return popup;
}
