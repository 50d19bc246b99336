/*
 * Shows the all-events board and the current event's board in one popup with two tabs. Open builds
 * the popup from its template and gives it two loaders; the shown board's loader runs at once, the
 * other is kept until the first board has loaded. WaitLoading polls the shown board, then reveals
 * the panels and calls SetData, which merges the player into the list and fills the rows.
 * Switching tabs goes back to the loading look and starts the same wait again, so globalMode
 * decides what each of these steps works on.
 */
#include "events/leaderboards/LeaderboardsPopup.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/GameEventSystemEvents.h"
#include "events/framework/WorldRows.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

namespace {

using engine::Vector2;

constexpr Vector2 kWindow{980, 1640};
constexpr float kFirstRowY = 470;
// Rows are 96 high, so a step of 104 leaves a gap of 8 between them.
constexpr float kRowStep = 104;
constexpr Vector2 kRow{900, 96};
constexpr engine::Color kGold{1, 0.82f, 0.2f, 1};
constexpr engine::Color kSilver{0.8f, 0.84f, 0.9f, 1};
constexpr engine::Color kBronze{0.86f, 0.55f, 0.3f, 1};
constexpr engine::Color kOnline{0.3f, 0.85f, 0.35f, 1};
constexpr engine::Color kOffline{0.6f, 0.6f, 0.65f, 1};

// Stretches over the whole parent: the anchors span it from corner to corner and the size delta
// adds nothing. Each panel can then be switched on and off as a unit.
engine::RectTransform* Panel(const char* name, engine::Transform* parent) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_anchors({0, 0}, {1, 1});
  rect->set_size_delta({0, 0});
  return rect;
}

// Gives the text the popup ink colour and an alignment, and returns it so that calls can be
// nested.
engine::Text* Ink(engine::Text* text, engine::TextAlign alignment) {
  text->color = PopupTemplates::InkColor;
  text->alignment = alignment;
  return text;
}

// Creates the row's parts and stores handles to them in the view. The background and rank pictures
// get no sprite here; the view chooses between the looks stored below when it receives an item.
LeaderboardItemUI* BuildRow(engine::RectTransform& parent, const std::string& name, float y) {
  auto* row = engine::RectTransform::create(name, parent.transform());
  row->set_size(kRow);
  row->set_anchored_position({0, y});
  auto* view = row->game_object()->add_component<LeaderboardItemUI>();
  auto* background = row->game_object()->add_component<engine::ui::Image>();
  background->type = engine::ui::Image::Type::Sliced;
  background->raycast_target = false;
  view->backgroundImage = engine::Handle<engine::ui::Image>(background);
  view->backgroundSprites = {
      {{"ui/buttons/yellow", engine::Color::white()}, {"ui/popup/panel", engine::Color{0.92f, 0.9f, 1, 1}}}};
  view->rankImage =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*row, "RankImage", {-395, 0}, {84, 84}));
  // The order matters: LeaderboardItemUI::GetRankSprite uses rank minus 1 as the index for the
  // first three and the last entry for all other ranks.
  view->rankSprites = {{{"ui/badges/star", kGold},
                        {"ui/badges/star", kSilver},
                        {"ui/badges/star", kBronze},
                        {"ui/badges/count", engine::Color{1, 1, 1, 0.9f}}}};
  view->rankText = engine::Handle<engine::Text>(
      Ink(PopupTemplates::AddPlainText(*row, "Rank", {-395, 0}, {90, 60}, 32), engine::TextAlign::Center));
  view->playerImage =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*row, "Avatar", {-290, 0}, {84, 84}));
  view->nameText = engine::Handle<engine::Text>(
      Ink(PopupTemplates::AddPlainText(*row, "Name", {-20, 0}, {420, 70}, 36), engine::TextAlign::Left));
  view->scoreText = engine::Handle<engine::Text>(
      Ink(PopupTemplates::AddPlainText(*row, "Score", {290, 0}, {220, 70}, 36), engine::TextAlign::Right));
  view->onlineStates = LeaderboardsPopup::AddOnlineMarks(*row);
  return view;
}

// Returns the button's picture, which RefreshTabs later swaps to mark the chosen tab.
engine::ui::Image* TabButton(LeaderboardsPopup& popup, engine::RectTransform& parent, const char* name,
                             const char* label, float x, bool global) {
  // The click holds a handle rather than a bare pointer, so that it can check whether the popup
  // still exists before switching.
  engine::Handle<LeaderboardsPopup> self(&popup);
  engine::Button* button = PopupTemplates::AddButton(parent, label, {x, 620}, [self, global] {
    if (self) self->SwitchMode(global);
  });
  button->game_object()->set_name(name);
  return button->game_object()->get_component<engine::ui::Image>();
}

LeaderboardRewardsContainer* BuildRewards(engine::RectTransform& parent) {
  auto* area = engine::RectTransform::create("EventReward", parent.transform());
  area->set_size({900, 170});
  area->set_anchored_position({0, -620});
  auto* rewards = area->game_object()->add_component<LeaderboardRewardsContainer>();
  auto* bar = engine::RectTransform::create("Progress", area->transform());
  bar->set_size({600, 44});
  bar->set_anchored_position({-120, 30});
  auto* frame = bar->game_object()->add_component<engine::ui::Image>();
  frame->sprite = ArtList::GetSprite("ui/bars/frame");
  frame->type = engine::ui::Image::Type::Sliced;
  frame->raycast_target = false;
  auto* fill = engine::RectTransform::create("Fill", bar->transform());
  fill->set_anchors({0, 0}, {1, 1});
  fill->set_size_delta({0, 0});
  auto* fillImage = fill->game_object()->add_component<engine::ui::Image>();
  fillImage->sprite = ArtList::GetSprite("ui/bars/fill-gold");
  fillImage->type = engine::ui::Image::Type::Sliced;
  fillImage->raycast_target = false;
  auto* slider = bar->game_object()->add_component<engine::Slider>();
  slider->fill_rect = engine::Handle<engine::RectTransform>(fill);
  // The bar only displays progress; the player cannot drag it.
  slider->interactable = false;
  slider->set_min_value(0);
  // The range 0 to 1 matches the fraction that LeaderboardRewardsContainer::SetData passes in.
  slider->set_max_value(1);
  rewards->progressbar = engine::Handle<engine::Slider>(slider);
  // Five steps, because SetData multiplies the progress by 5. Their x runs -360, -240, -120, 0,
  // 120, so the middle one shares the bar's x of -120.
  for (int i = 0; i < 5; ++i)
    rewards->rewardIndicators.emplace_back(PopupTemplates::AddPicture(
        *area, fmt::format("Step{}", i).c_str(), {-360 + 120 * static_cast<float>(i), -40}, {56, 56}, "ui/badges/dot"));
  rewards->planetImage =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*area, "Planet", {330, 20}, {120, 120}));
  rewards->planetText = engine::Handle<engine::Text>(
      Ink(PopupTemplates::AddPlainText(*area, "PlanetName", {330, -62}, {240, 50}, 30), engine::TextAlign::Center));
  return rewards;
}

}  // namespace

// Both marks sit on the same spot, and the row's SetLeaderboardItem shows one and hides the other.
// The order of the result is fixed: online first, offline second.
std::array<engine::Handle<engine::GameObject>, 2> LeaderboardsPopup::AddOnlineMarks(engine::RectTransform& row) {
  auto* online = PopupTemplates::AddPicture(row, "Online", {-248, -30}, {28, 28}, "ui/badges/dot");
  online->color = kOnline;
  auto* offline = PopupTemplates::AddPicture(row, "Offline", {-248, -30}, {28, 28}, "ui/badges/dot");
  offline->color = kOffline;
  return {online->game_object()->handle(), offline->game_object()->handle()};
}

// Gives other popups the row builder that is local to this file; EventLeaderboardPopup passes it
// to its own template.
LeaderboardItemUI* LeaderboardsPopup::BuildRowView(engine::RectTransform& parent, const std::string& name, float y) {
  return BuildRow(parent, name, y);
}

void LeaderboardsPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<LeaderboardsPopup>(
      TemplatePath, kWindow, [](LeaderboardsPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "leaderboardsTitle", {0, 740}, {760, 100}, 56);
        // The tabs have a panel of their own, beside the loading and loaded ones, so they can be
        // hidden while a board loads.
        auto* buttons = Panel("Tabs", window.transform());
        popup.buttonsPanel = buttons->game_object()->handle();
        popup.tabButtons[0] = engine::Handle<engine::ui::Image>(
            TabButton(popup, *buttons, "GlobalTab", "leaderboardGlobalTab", -220, true));
        popup.tabButtons[1] = engine::Handle<engine::ui::Image>(
            TabButton(popup, *buttons, "EventTab", "leaderboardEventTab", 220, false));

        auto* loading = Panel("Loading", window.transform());
        PopupTemplates::AddText(*loading, "loading", {0, 0}, {700, 120}, 52);
        popup.loadingPanel = loading->game_object()->handle();

        auto* loaded = Panel("Loaded", window.transform());
        popup.loadedPanel = loaded->game_object()->handle();
        popup.eventName = engine::Handle<engine::Text>(Ink(
            PopupTemplates::AddPlainText(*loaded, "EventName", {0, 541}, {760, 44}, 34), engine::TextAlign::Center));
        // Row 0 stands at y 470, row 1 at 366, and each further one 104 lower.
        for (int i = 0; i < Rows; ++i)
          popup.leaderboardItems.emplace_back(
              BuildRow(*loaded, fmt::format("Row{}", i), kFirstRowY - kRowStep * static_cast<float>(i)));
        // Placed exactly where the last row stands, so the two must not show together; SetData
        // hides one when it shows the other.
        popup.playerOutItem = engine::Handle<LeaderboardItemUI>(
            BuildRow(*loaded, "PlayerOut", kFirstRowY - kRowStep * static_cast<float>(Rows - 1)));
        popup.playerOutItem->game_object()->set_active(false);
        popup.eventRewardContainer = engine::Handle<LeaderboardRewardsContainer>(BuildRewards(*loaded));
        PopupTemplates::AddClose(popup, window, {430, 760});
      });
}

LeaderboardsPopup* LeaderboardsPopup::Open(bool global, Loader eventLoading, Loader globalLoading) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  // The template must be registered before OpenPopup can build from it.
  RegisterTemplate();
  auto* popup = popups->OpenPopup<LeaderboardsPopup>();
  if (popup) popup->SetLeaderboardData(global, std::move(eventLoading), std::move(globalLoading));
  return popup;
}

namespace {
// The listener's owner key.
const char leaderboardsDueListener = 0;
}  // namespace

void LeaderboardsPopup::Listen() {
  // Removing the earlier listener under the same key first means a repeated Listen still opens one
  // popup per event, not several.
  GameEventSystemEvents::LeaderboardsDueEvent.remove_all_of(&leaderboardsDueListener);
  GameEventSystemEvents::LeaderboardsDueEvent.add(&leaderboardsDueListener,
                                                  [](bool global, Loader eventLoading, Loader globalLoading) {
                                                    Open(global, std::move(eventLoading), std::move(globalLoading));
                                                  });
}

// Puts the popup into its loading look. SwitchMode uses it too, and WaitLoading undoes it when the
// shown board is ready.
void LeaderboardsPopup::Initializing() {
  if (loadedPanel) loadedPanel->set_active(false);
  if (buttonsPanel) buttonsPanel->set_active(false);
  if (loadingPanel) loadingPanel->set_active(true);
}

void LeaderboardsPopup::Disposing() {
  stop_all_routines();
  // The routines are stopped, so the handle is cleared as well; RestartWaiting would otherwise try
  // to stop one that is gone.
  waiting = {};
}

void LeaderboardsPopup::start() {
  started = true;
  RestartWaiting();
}

// Keeps a single wait running: the previous one is stopped before a new one begins. Before start
// has run it does nothing, and start then makes the first call itself.
void LeaderboardsPopup::RestartWaiting() {
  if (!started) return;
  if (waiting != engine::RoutineHandle{}) stop_routine(waiting);
  waiting = start_routine(WaitLoading());
}

// Runs the loader of the board to show and keeps the other for WaitLoading. With global true,
// globalLoading is called now and eventLoading is stored in delayedLoading. No wait is started
// here: the running one looks up the current board on every pass and so finds the new data.
void LeaderboardsPopup::SetLeaderboardData(bool global, Loader eventLoading, Loader globalLoading) {
  globalMode = global;
  RefreshTabs();
  if (global) {
    if (globalLoading) globalLeaderboardData = globalLoading();
    delayedLoading = std::move(eventLoading);
  } else {
    if (eventLoading) eventLeaderboardData = eventLoading();
    delayedLoading = std::move(globalLoading);
  }
}

bool LeaderboardsPopup::IsEventAvailable() { return GameEventSystem::IsCurrentEventPlayable(); }

void LeaderboardsPopup::SwitchMode(bool global) {
  // The event tab does not react while no event is playable; the global tab can always be chosen.
  if (!global && !IsEventAvailable()) return;
  globalMode = global;
  RefreshTabs();
  Initializing();
  // The routine ended when the previous board was shown, so a new one is needed to fill the rows
  // for the other board. If that board has already loaded, its first check succeeds without a
  // pause.
  RestartWaiting();
}

// Brings the tab pictures, the reward area and the event name in line with globalMode, so it has
// to run after each change of that flag.
void LeaderboardsPopup::RefreshTabs() {
  // Picture 1 marks the chosen tab and 0 the other one.
  if (tabButtons[0]) tabButtons[0]->sprite = ArtList::GetSprite(tabSprites[globalMode ? 1 : 0]);
  if (tabButtons[1]) tabButtons[1]->sprite = ArtList::GetSprite(tabSprites[globalMode ? 0 : 1]);
  if (eventRewardContainer) eventRewardContainer->game_object()->set_active(!globalMode);
  if (eventName) {
    const WorldTraits* world = IsEventAvailable() ? WorldRows::Of(GameEventSystem::GetCurrentEvent()) : nullptr;
    // The name shows on the event tab only, and only when an event is playable and its world has a
    // row.
    eventName->game_object()->set_active(!globalMode && world);
    if (world) eventName->set_text(Localizator::Translate(world->AnnouncementTitleKey));
  }
  // Comes last because it overrides the event tab's picture set above, whichever tab is chosen.
  if (!IsEventAvailable() && tabButtons[1]) tabButtons[1]->sprite = ArtList::GetSprite(tabSprites[2]);
}

// May be null while a board has no data yet; the callers check for that.
std::shared_ptr<ILeaderboardData> LeaderboardsPopup::GetCurrentLeaderboard() const {
  return globalMode ? globalLeaderboardData : eventLeaderboardData;
}

// Checks first and pauses afterwards, so a board that is already loaded appears at once. It ends
// after the board is shown once; a later tab switch starts it anew.
engine::Routine LeaderboardsPopup::WaitLoading() {
  while (true) {
    std::shared_ptr<ILeaderboardData> current = GetCurrentLeaderboard();
    if (current && current->GetLoadingStatus()) {
      engine::Log::info("Leaderboard: Players loaded");
      if (buttonsPanel) buttonsPanel->set_active(true);
      if (loadedPanel) loadedPanel->set_active(true);
      if (loadingPanel) loadingPanel->set_active(false);
      // The shown board is not null here, so at most one of these two checks finds a missing
      // board, and delayedLoading fills exactly that side.
      if (!eventLeaderboardData && delayedLoading) eventLeaderboardData = delayedLoading();
      if (!globalLeaderboardData && delayedLoading) globalLeaderboardData = delayedLoading();
      SetData();
      co_return;
    }
    co_await engine::WaitForSeconds{PollSeconds};
  }
}

// Builds the list to show: one row per player, highest score first, at most rows long. Take A 50,
// B 30, A 70 and a free position with 60, with own B 40: the loaded B row gives way to B 40, A
// keeps 70, and sorting gives A 70, free 60, B 40. With rows at 2, B is cut off.
std::vector<LeaderboardItemPtr> LeaderboardsPopup::PrepareData(std::vector<LeaderboardItemPtr> page,
                                                               const LeaderboardItemPtr& own, size_t rows) {
  // Null rows go first, since everything below reads through the pointers.
  std::erase_if(page, [](const LeaderboardItemPtr& row) { return !row; });
  if (own) {
    // The player's own item replaces any loaded row with the same id, even one with a higher
    // score.
    std::erase_if(page, [&](const LeaderboardItemPtr& row) { return row->ProfileID == own->ProfileID; });
    page.push_back(own);
  }
  // The best row of each player, in the order players first appear, then the free positions.
  std::vector<LeaderboardItemPtr> merged;
  // Maps a profile id to its place in merged, so a better row can replace an earlier one in that
  // place.
  std::map<std::string, size_t> slotOf;
  for (const auto& row : page) {
    // Rows without an id are not duplicates of each other, so they skip the merging and are added
    // afterwards.
    if (row->ProfileID.empty()) continue;
    auto found = slotOf.find(row->ProfileID);
    if (found == slotOf.end()) {
      slotOf[row->ProfileID] = merged.size();
      merged.push_back(row);
    } else if (row->Score > merged[found->second]->Score) {
      merged[found->second] = row;
    }
  }
  for (const auto& row : page)
    if (row->ProfileID.empty()) merged.push_back(row);
  // Stable, so equal scores keep their order: players in order of appearance, then free positions.
  // The own item was appended last and therefore comes after other players with the same score.
  std::stable_sort(merged.begin(), merged.end(),
                   [](const LeaderboardItemPtr& a, const LeaderboardItemPtr& b) { return a->Score > b->Score; });
  if (merged.size() > rows) merged.resize(rows);
  return merged;
}

// Reads players, so SetData fills that list first. An empty list also counts as the player being
// out.
bool LeaderboardsPopup::IsCurrentPlayerOut() const {
  return std::none_of(players.begin(), players.end(),
                      [](const LeaderboardItemPtr& row) { return row->IsCurrentPlayer; });
}

// Fills the popup from the shown board: first the merged list, then the reward area on the event
// tab, then the rows, and last the choice between the bottom row and the player's extra one.
void LeaderboardsPopup::SetData() {
  std::shared_ptr<ILeaderboardData> current = GetCurrentLeaderboard();
  if (!current) return;
  currentPlayer = current->GetCurrentPlayerScores();
  players = PrepareData(current->GetPlayersScores(), currentPlayer, leaderboardItems.size());
  if (!globalMode && eventLeaderboardData && eventLeaderboardData->GetLoadingStatus() && eventRewardContainer) {
    const LeaderboardItemPtr own = eventLeaderboardData->GetCurrentPlayerScores();
    // Without an own item the reward area shows a score of 0.
    eventRewardContainer->SetData(own ? own->Score : 0, GameEventSystem::GetCurrentEvent());
  }
  for (size_t i = 0; i < leaderboardItems.size(); ++i) {
    if (!leaderboardItems[i]) continue;
    // Rows beyond the end of the list are hidden: with 3 players, rows 0 to 2 show positions 1 to
    // 3 and the rest go dark.
    const bool filled = i < players.size();
    leaderboardItems[i]->game_object()->set_active(filled);
    if (filled) leaderboardItems[i]->SetLeaderboardItem(static_cast<int>(i) + 1, players[i]);
  }
  // The extra row also needs an own item marked as the current player, because the search alone
  // reports "out" when there is none.
  const bool playerOut = IsCurrentPlayerOut() && currentPlayer && currentPlayer->IsCurrentPlayer;
  if (playerOut) {
    // The bottom row makes way, since the extra row stands in the same place.
    if (!leaderboardItems.empty() && leaderboardItems.back()) leaderboardItems.back()->game_object()->set_active(false);
    if (playerOutItem) {
      // Position -1 makes the row show the item's own rank, as the player has no place in the
      // list.
      playerOutItem->SetLeaderboardItem(-1, currentPlayer);
      playerOutItem->game_object()->set_active(true);
    }
  } else {
    if (playerOutItem) playerOutItem->game_object()->set_active(false);
    // The bottom row comes back only if the list is long enough to have filled it.
    if (!leaderboardItems.empty() && leaderboardItems.back() && players.size() >= leaderboardItems.size())
      leaderboardItems.back()->game_object()->set_active(true);
  }
}
